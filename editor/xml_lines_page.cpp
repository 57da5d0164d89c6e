#include "editor/xml_lines_page.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "editor/theme_session.h"
#include "picture/image_io.h"
#include "shell/command_guard.h"
#include "shell/decoration.h"
#include "shell/fit_to_text.h"
#include "theme/theme_model.h"
#include "theme/xml_lines.h"

namespace velmora {

namespace {

// The copy buffer holds this many characters and a terminating zero.
constexpr int kSelectionCopyLimit = 10239;
constexpr int kMemoTop = 36;

}  // namespace

XmlLinesPage::XmlLinesPage(ThemeSession& session, Dialogs& dialogs, QWidget* page, QWidget* window)
    : QObject(window), session_(session), dialogs_(dialogs), tsXML(page) {
  //: menu: File
  mfExportXML = new QAction(tr("&Export XML Lines ..."), window);
  mfExportXML->setObjectName(QStringLiteral("mfExportXML"));
  connect(mfExportXML, &QAction::triggered, this, Guarded(dialogs_, [this] { mfExportXMLClick(); }));
  //: menu: Edit
  CBCopyXML = new QAction(tr("Copy &XML Lines"), window);
  CBCopyXML->setObjectName(QStringLiteral("CBCopyXML"));
  CBCopyXML->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F8));
  connect(CBCopyXML, &QAction::triggered, this, Guarded(dialogs_, [this] { btnCopyXMLClick(); }));

  btnExportXML = new QPushButton(tr("Save As XML File ..."), tsXML);
  btnExportXML->setObjectName(QStringLiteral("btnExportXML"));
  btnExportXML->setGeometry(5, 8, 120, 21);
  btnCopyXML = new QPushButton(tr("Copy to Clipboard"), tsXML);
  btnCopyXML->setObjectName(QStringLiteral("btnCopyXML"));
  btnCopyXML->setGeometry(135, 8, 120, 21);
  GrowToFit({btnExportXML, btnCopyXML});

  Memo1 = new QPlainTextEdit(tsXML);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(0, kMemoTop, 385, 518);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFrameShape(QFrame::Box);  // flat border
  Memo1->setFont(TahomaFont(11));
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  Memo1->installEventFilter(this);
  tsXML->installEventFilter(this);  // the memo follows the page's size

  // The menu item is the one export command; both buttons click it.
  connect(btnExportXML, &QPushButton::clicked, mfExportXML, &QAction::trigger);
  connect(btnCopyXML, &QPushButton::clicked, this, Guarded(dialogs_, [this] { btnCopyXMLClick(); }));

  PopupMenu1 = new QMenu(Memo1);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  //: menu: XML Lines Context
  SelectText = PopupMenu1->addAction(tr("Select &All"));
  SelectText->setObjectName(QStringLiteral("SelectText"));
  SelectText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
  CopyText = PopupMenu1->addAction(tr("Copy Selected to Clipboard"));
  CopyText->setObjectName(QStringLiteral("CopyText"));
  CopyText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  CopyText->setEnabled(false);
  CopyAllText = PopupMenu1->addAction(tr("Copy All to Clipboard"));
  CopyAllText->setObjectName(QStringLiteral("CopyAllText"));
  CopyAllText->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C));
  PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
  //: menu: XML Lines Context
  ExportXML = PopupMenu1->addAction(tr("Save to &XML"));
  ExportXML->setObjectName(QStringLiteral("ExportXML"));
  // The menu's shortcuts act while the memo has the focus, in place of the
  // memo's own copy and select-all.
  for (QAction* action : {SelectText, CopyText, CopyAllText}) {
    action->setShortcutContext(Qt::WidgetShortcut);
    Memo1->addAction(action);
  }
  connect(SelectText, &QAction::triggered, this, Guarded(dialogs_, [this] { SelectTextClick(); }));
  connect(CopyText, &QAction::triggered, this, Guarded(dialogs_, [this] { CopyTextClick(); }));
  connect(CopyAllText, &QAction::triggered, this, Guarded(dialogs_, [this] { CopyAllTextClick(); }));
  connect(ExportXML, &QAction::triggered, mfExportXML, &QAction::trigger);
  connect(PopupMenu1, &QMenu::aboutToShow, this, Guarded(dialogs_, [this] { PopupMenu1Popup(); }));
  connect(Memo1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });
  // The read-only lines take no drops, but would catch a theme dropped on
  // them before the window sees it.
  Memo1->setAcceptDrops(false);
  Memo1->viewport()->setAcceptDrops(false);
  Memo1->setAccessibleName(tr("XML lines"));
  Memo1->setAccessibleDescription(tr("One line for each media player colour, as it stands in the theme"));
  btnExportXML->setAccessibleDescription(tr("Saves the XML lines as a text file"));
  btnCopyXML->setAccessibleDescription(tr("Copies the XML lines to the clipboard"));
  connect(&session_, &ThemeSession::colorChanged, this, [this] { tsXMLShow(); });
  connect(&session_, &ThemeSession::documentReplaced, this, [this] { tsXMLShow(); });
  tsXMLShow();
}

QList<QWidget*> XmlLinesPage::FocusChain() const { return {btnExportXML, btnCopyXML, Memo1}; }

bool XmlLinesPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tsXML && event->type() == QEvent::Resize) {
    Memo1->setGeometry(0, kMemoTop, tsXML->width(), std::max(0, tsXML->height() - kMemoTop));
  } else if (watched == Memo1 && event->type() == QEvent::ShortcutOverride) {
    // Leave the memo's own handling of these keys to the menu's shortcuts,
    // so the copy keeps its cap and its collapsed selection.
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : {SelectText, CopyText, CopyAllText})
      if (action->isEnabled() && action->shortcut() == pressed) return true;
  }
  return QObject::eventFilter(watched, event);
}

void XmlLinesPage::tsXMLShow() {
  QStringList lines;
  for (const std::string& line : ElementXmlLines()) lines << QString::fromStdString(line);
  Memo1->setPlainText(lines.join(QChar('\n')));
}

void XmlLinesPage::btnCopyXMLClick() {
  tsXMLShow();
  QString text;
  const QTextDocument* document = Memo1->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    text += block.text() + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(text);
}

void XmlLinesPage::CopyAllTextClick() { btnCopyXML->click(); }

void XmlLinesPage::CopyTextClick() {
  QTextCursor cursor = Memo1->textCursor();
  if (!cursor.hasSelection()) return;
  // Line breaks of a selection come as paragraph separators; the clipboard
  // gets the CR LF pairs the lines are written with.
  QString text = cursor.selectedText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.truncate(kSelectionCopyLimit);
  cursor.clearSelection();
  Memo1->setTextCursor(cursor);
  QGuiApplication::clipboard()->setText(text);
}

void XmlLinesPage::SelectTextClick() { Memo1->selectAll(); }

void XmlLinesPage::PopupMenu1Popup() { CopyText->setEnabled(Memo1->textCursor().hasSelection()); }

void XmlLinesPage::mfExportXMLClick() {
  session_.saveDlg.filter = QStringLiteral("XML files (*.xml)|*.xml");
  session_.saveDlg.filterIndex = 1;
  session_.saveDlg.defaultExt = QStringLiteral(".xml");
  // The shared dialog keeps its folder, but the name it last held may be a
  // picture's: propose the theme's own name as an XML file.
  QString name = session_.BaseName();
  if (name.isEmpty()) name = tr("untitled");
  name += QStringLiteral(".xml");
  const QFileInfo last(session_.saveDlg.fileName);
  session_.saveDlg.fileName = last.isAbsolute() ? QDir(last.absolutePath()).filePath(name) : name;
  const std::optional<QString> chosen = dialogs_.SaveFile(session_.saveDlg);
  if (!chosen) return;
  session_.saveDlg.fileName = *chosen;
  tsXMLShow();
  const std::string text = ElementXmlLinesText();
  WriteFileReplacing(QFile::encodeName(*chosen).toStdString(),
                     std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace velmora
