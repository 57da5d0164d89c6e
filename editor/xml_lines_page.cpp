// The XML Lines page: one line per media colour element as it would stand in
// a theme description, to read, copy or save as a text file.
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

#include "editor/main_form.h"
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

void TMainForm::CreateXmlPage() {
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
  connect(btnCopyXML, &QPushButton::clicked, this, Guarded(FDialogs, [this] { btnCopyXMLClick(); }));

  PopupMenu1 = new QMenu(Memo1);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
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
  ExportXML = PopupMenu1->addAction(tr("Save to &XML"));
  ExportXML->setObjectName(QStringLiteral("ExportXML"));
  // The menu's shortcuts act while the memo has the focus, in place of the
  // memo's own copy and select-all.
  for (QAction* action : {SelectText, CopyText, CopyAllText}) {
    action->setShortcutContext(Qt::WidgetShortcut);
    Memo1->addAction(action);
  }
  connect(SelectText, &QAction::triggered, this, Guarded(FDialogs, [this] { SelectTextClick(); }));
  connect(CopyText, &QAction::triggered, this, Guarded(FDialogs, [this] { CopyTextClick(); }));
  connect(CopyAllText, &QAction::triggered, this, Guarded(FDialogs, [this] { CopyAllTextClick(); }));
  connect(ExportXML, &QAction::triggered, mfExportXML, &QAction::trigger);
  connect(PopupMenu1, &QMenu::aboutToShow, this, Guarded(FDialogs, [this] { PopupMenu1Popup(); }));
  connect(Memo1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });
}

bool TMainForm::XmlPageEvent(QObject* watched, QEvent* event) {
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
  return false;
}

void TMainForm::tsXMLShow() {
  QStringList lines;
  for (const std::string& line : ElementXmlLines()) lines << QString::fromStdString(line);
  Memo1->setPlainText(lines.join(QChar('\n')));
}

void TMainForm::btnCopyXMLClick() {
  tsXMLShow();
  QString text;
  const QTextDocument* document = Memo1->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    text += block.text() + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(text);
}

void TMainForm::CopyAllTextClick() { btnCopyXML->click(); }

void TMainForm::CopyTextClick() {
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

void TMainForm::SelectTextClick() { Memo1->selectAll(); }

void TMainForm::PopupMenu1Popup() { CopyText->setEnabled(Memo1->textCursor().hasSelection()); }

void TMainForm::mfExportXMLClick() {
  SaveDlg.filter = QStringLiteral("XML files (*.xml)|*.xml");
  SaveDlg.filterIndex = 1;
  SaveDlg.defaultExt = QStringLiteral(".xml");
  // The shared dialog keeps its folder, but the name it last held may be a
  // picture's: propose the theme's own name as an XML file.
  QString name;
  if (FTheme->HasFile()) name = QString::fromStdString(TTheme::ThemeBaseName(FTheme->GetFileName()));
  if (name.isEmpty()) name = tr("untitled");
  name += QStringLiteral(".xml");
  const QFileInfo last(SaveDlg.fileName);
  SaveDlg.fileName = last.isAbsolute() ? QDir(last.absolutePath()).filePath(name) : name;
  const std::optional<QString> chosen = FDialogs.SaveFile(SaveDlg);
  if (!chosen) return;
  SaveDlg.fileName = *chosen;
  tsXMLShow();
  const std::string text = ElementXmlLinesText();
  WriteFileReplacing(QFile::encodeName(*chosen).toStdString(),
                     std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace velmora
