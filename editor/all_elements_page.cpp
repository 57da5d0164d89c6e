/*
 * Builds the All Elements page on an existing widget: a filter edit above a tree of the theme's
 * other elements, with an editor panel under it that shows a colour panel or a picture panel for
 * the current row. Data flows from the session's theme into ElementListModel, through
 * ElementFilterModel, to the view. Choosing a row sets current_, and ShowCurrent reads that
 * element again from the theme. Edits go to session_, and the page refreshes only from the
 * session's otherElementChanged and documentReplaced signals. updating_ keeps the colour panel's
 * own colorChanged from being sent back while the page loads a colour into it.
 */
#include "editor/all_elements_page.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeView>

#include "editor/element_list_model.h"
#include "editor/message_sink_qt.h"
#include "editor/theme_session.h"
#include "picture/bitmap32.h"
#include "picture/image_io.h"
#include "shell/command_guard.h"
#include "shell/decoration.h"
#include "shell/fit_to_text.h"
#include "shell/locale_text.h"
#include "shell/screen_view.h"
#include "theme/element_catalogue.h"
#include "theme/element_pictures.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"
#include "widgets/qt_color.h"

namespace velmora {

namespace {

// y where the list starts, just under the filter edit, which sits at y 8 and is 21 high.
constexpr int kListTop = 36;
// The editor panel always keeps this height at the bottom of the page; the list takes what is
// left.
constexpr int kEditorHeight = 132;
// Side of the square thumbnail box; pictures larger than 94 (kThumbSize - 2) on either side are
// scaled down to fit inside it.
constexpr int kThumbSize = 96;

// Translated where used: a translator is installed after static set-up.
const char* const kPictureFilter =
    QT_TRANSLATE_NOOP("velmora::AllElementsPage",
                      "All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|"
                      "JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif");

// Makes a plain-text label at (x, y), grey in clGrayText when asked. It is not sized here: callers
// fix its size, call adjustSize after setting text, or let Place set its geometry.
QLabel* AddLabel(QWidget* parent, const char* name, int x, int y, bool grey) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setForegroundRole(QPalette::WindowText);
  if (grey) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(clGrayText));
    label->setPalette(palette);
  }
  label->move(x, y);
  return label;
}

// The geometry is fixed here; text that does not fit is widened later by the constructor's
// GrowToFit calls.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, const QRect& at) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(at);
  return button;
}

// The extension of name with its dot, lower-cased; empty without one.
QString Extension(const QString& name) {
  // Only the part after the last dot counts: "Pic.JPG" gives ".jpg", "a.tar.gz" gives ".gz", and
  // "readme" gives an empty string.
  const QString suffix = QFileInfo(name).suffix();
  return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toLower();
}

}  // namespace

// Order matters: the models exist before the view takes filter_, every control exists before the
// signal lambdas that touch them, and Rebuild and Place run last.
AllElementsPage::AllElementsPage(ThemeSession& session, Dialogs& dialogs, HeldMessagesQt& messages,
                                 Dialogs& colorDlg, QWidget* page)
    : QObject(page), session_(session), dialogs_(dialogs), messages_(messages), tsElements(page) {
  model_ = new ElementListModel(this);
  filter_ = new ElementFilterModel(this);
  // The view shows filter_'s indices; every lookup in model_ maps them with mapToSource or
  // mapFromSource first.
  filter_->setSourceModel(model_);

  edElementFilter = new QLineEdit(tsElements);
  edElementFilter->setObjectName(QStringLiteral("edElementFilter"));
  edElementFilter->setPlaceholderText(tr("Filter"));
  // A theme dropped on it is for the window to load.
  edElementFilter->setAcceptDrops(false);
  edElementFilter->setAccessibleName(tr("Filter the elements"));
  edElementFilter->setAccessibleDescription(tr("Shows only the elements whose names hold this text"));

  tvElements = new QTreeView(tsElements);
  tvElements->setObjectName(QStringLiteral("tvElements"));
  tvElements->setModel(filter_);
  tvElements->setUniformRowHeights(true);  // thousands of rows lay out at once
  tvElements->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvElements->setSelectionMode(QAbstractItemView::SingleSelection);
  tvElements->setAllColumnsShowFocus(true);
  tvElements->setFrameShape(QFrame::Box);
  tvElements->header()->setStretchLastSection(true);
  tvElements->setColumnWidth(ElementListModel::kNameColumn, 220);
  tvElements->setAccessibleName(tr("Elements"));
  tvElements->setAccessibleDescription(
      tr("Every other colour and picture of the theme, grouped by the first word of the element's name"));

  pnElementEditor = new QWidget(tsElements);
  pnElementEditor->setObjectName(QStringLiteral("pnElementEditor"));
  lbElementNone = AddLabel(pnElementEditor, "lbElementNone", 8, 8, true);
  lbElementNone->setWordWrap(true);
  lbElementNone->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  {
    // updating_ is true only while the panel is constructed and goes back to false at the closing
    // brace.
    const QScopedValueRollback updating(updating_, true);
    pnElementColor =
        new TColorPanel(pnElementEditor, dialogs_, QString(), 0, -1, tr("Colour"), QString(), {});
  }
  pnElementColor->setObjectName(QStringLiteral("pnElementColor"));
  pnElementColor->move(0, 0);
  pnElementColor->SetColorDlg(&colorDlg);
  // A colour reaches the session only when the current element is a colour and the page is not
  // loading one itself. The ref is copied so the command works on a value and not on current_.
  connect(pnElementColor, &TColorPanel::colorChanged, this, [this](TColorPanel*, int, TColor color) {
    if (updating_ || !current_ || current_->part != ElementPart::Color) return;
    const ElementRef ref = *current_;
    RunCommand(dialogs_, [&] { session_.SetOtherColor(ref, color); });
  });

  pnElementPicture = new QWidget(pnElementEditor);
  pnElementPicture->setObjectName(QStringLiteral("pnElementPicture"));
  lbElementName = AddLabel(pnElementPicture, "lbElementName", 8, 4, false);
  lbElementName->setFont(TahomaFont(11, true));
  imElementPicture = AddLabel(pnElementPicture, "imElementPicture", 8, 24, false);
  imElementPicture->setFixedSize(kThumbSize, kThumbSize);
  imElementPicture->setAlignment(Qt::AlignCenter);
  imElementPicture->setFrameShape(QFrame::Box);
  // left = 8 + 96 + 8 = 112: the x of the file and size labels and of the buttons, right of the
  // thumbnail with 8-pixel gaps.
  const int left = 8 + kThumbSize + 8;
  lbElementFile = AddLabel(pnElementPicture, "lbElementFile", left, 24, false);
  lbElementSize = AddLabel(pnElementPicture, "lbElementSize", left, 42, true);
  btnElementImport = AddButton(pnElementPicture, "btnElementImport", tr("Import ..."), {left, 66, 120, 21});
  btnElementImportFit =
      AddButton(pnElementPicture, "btnElementImportFit", tr("Import and Fit ..."), {left + 128, 66, 130, 21});
  btnElementExport = AddButton(pnElementPicture, "btnElementExport", tr("Export ..."), {left, 94, 120, 21});
  btnElementRevert = AddButton(pnElementPicture, "btnElementRevert", tr("Revert"), {left + 128, 94, 130, 21});
  GrowToFit({btnElementImport, btnElementImportFit});
  GrowToFit({btnElementExport, btnElementRevert});
  btnElementImport->setAccessibleDescription(
      tr("Replaces the picture with a file of the same size, or of the same kind when Velmora cannot "
         "show it"));
  btnElementImportFit->setAccessibleDescription(
      tr("Scales and crops a picture of any size to the size of this one and puts it in its place"));
  btnElementExport->setAccessibleDescription(tr("Saves the element's file as it is in the theme"));
  btnElementRevert->setAccessibleDescription(tr("Brings back the file the theme was opened with"));
  connect(btnElementImport, &QPushButton::clicked, this, Guarded(dialogs_, [this] { ImportClick(); }));
  connect(btnElementImportFit, &QPushButton::clicked, this, Guarded(dialogs_, [this] { ImportFitClick(); }));
  connect(btnElementExport, &QPushButton::clicked, this, Guarded(dialogs_, [this] { ExportClick(); }));
  connect(btnElementRevert, &QPushButton::clicked, this, Guarded(dialogs_, [this] { RevertClick(); }));

  // expandAll runs after each filter change, so every group that still has rows stays open.
  connect(edElementFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
    filter_->SetFilterText(text);
    tvElements->expandAll();
    // The editor keeps the current element while its row is shown.
    if (current_) {
      // IndexOf gives a source index; mapping it gives an invalid index when the filter hides the
      // row, and then nothing is scrolled.
      const QModelIndex row = filter_->mapFromSource(model_->IndexOf(*current_));
      if (row.isValid()) tvElements->scrollTo(row);
    }
  });
  // currentRowChanged hands over a filter index; CurrentChanged maps it to the source model.
  connect(tvElements->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { CurrentChanged(current); });
  // The signal carries place and part as ints; the part is cast back to ElementPart to rebuild the
  // ElementRef.
  connect(&session_, &ThemeSession::otherElementChanged, this, [this](int place, int part) {
    RunCommand(dialogs_, [&] { ElementChanged({place, static_cast<ElementPart>(part)}); });
  });
  // A new document drops the whole list and the current element.
  connect(&session_, &ThemeSession::documentReplaced, this,
          [this] { RunCommand(dialogs_, [this] { Rebuild(); }); });
  tsElements->installEventFilter(this);  // the list follows the page's size
  Rebuild();
  Place();
}

AllElementsPage::~AllElementsPage() = default;

// The colour panel's slot 1 edit is the same slot that ShowCurrent fills with SetColor1 and
// SetSlotSubject(1, ...).
QList<QWidget*> AllElementsPage::FocusChain() const {
  return {edElementFilter,  tvElements,          pnElementColor->SlotEdit(1),
          btnElementImport, btnElementImportFit, btnElementExport,
          btnElementRevert};
}

bool AllElementsPage::eventFilter(QObject* watched, QEvent* event) {
  // The event is passed on to QObject::eventFilter, which does not filter it, so the page still
  // gets its resize.
  if (watched == tsElements && event->type() == QEvent::Resize) Place();
  return QObject::eventFilter(watched, event);
}

// Example, a 400x300 page: the filter is at (5, 8, 390, 21), editorTop = max(36, 300 - 132) = 168,
// the list is 0,36 to 400x132, and the editor is 0,168 to 400x132. At a height under 168,
// editorTop stays 36, the list has height 0, and the editor runs past the bottom.
void AllElementsPage::Place() {
  const int width = tsElements->width(), height = tsElements->height();
  edElementFilter->setGeometry(5, 8, std::max(0, width - 10), 21);
  const int editorTop = std::max(kListTop, height - kEditorHeight);
  tvElements->setGeometry(0, kListTop, width, editorTop - kListTop);
  pnElementEditor->setGeometry(0, editorTop, width, kEditorHeight);
  pnElementPicture->setGeometry(0, 0, width, kEditorHeight);
  lbElementNone->setGeometry(8, 8, std::max(0, width - 16), kEditorHeight - 16);
}

// current_ is cleared before the model is refilled, so ShowCurrent then shows the no-element text.
void AllElementsPage::Rebuild() {
  current_.reset();
  model_->Reset(ListOtherElements(session_.Theme()));
  tvElements->expandAll();
  ShowCurrent();
}

// The row is updated only if the element is still in the theme. The editor is redrawn only when
// the changed element is the one it shows.
void AllElementsPage::ElementChanged(ElementRef ref) {
  if (const std::optional<OtherElement> element = FindOtherElement(session_.Theme(), ref))
    model_->Update(*element);
  if (current_ && *current_ == ref) ShowCurrent();
}

// Returns false when ref has no row in the model. Clearing the filter runs the textChanged lambda,
// which removes the filter, so the second mapping finds the row. setCurrentIndex then leads
// through currentRowChanged to CurrentChanged, which sets current_.
bool AllElementsPage::SelectElement(ElementRef ref) {
  const QModelIndex source = model_->IndexOf(ref);
  if (!source.isValid()) return false;
  QModelIndex row = filter_->mapFromSource(source);
  if (!row.isValid()) {
    edElementFilter->clear();
    row = filter_->mapFromSource(source);
  }
  tvElements->setCurrentIndex(row);
  tvElements->scrollTo(row);
  return true;
}

// A row for which ElementAt gives null clears current_, and the editor shows its no-element text.
void AllElementsPage::CurrentChanged(const QModelIndex& current) {
  const OtherElement* element = model_->ElementAt(filter_->mapToSource(current));
  current_ = element ? std::optional<ElementRef>(element->ref) : std::nullopt;
  ShowCurrent();
}

// Reads the element from the theme on each call, so callers see the latest colour or picture. It
// gives nullopt when nothing is current or the theme no longer has the element.
std::optional<OtherElement> AllElementsPage::CurrentElement() const {
  if (!current_) return std::nullopt;
  return FindOtherElement(session_.Theme(), *current_);
}

// lbElementNone shows only without an element; the colour panel or the picture panel shows
// according to the element's part.
void AllElementsPage::ShowCurrent() {
  const std::optional<OtherElement> element = CurrentElement();
  const bool color = element && element->ref.part == ElementPart::Color;
  const bool picture = element && element->ref.part == ElementPart::Picture;
  lbElementNone->setVisible(!element);
  pnElementColor->setVisible(color);
  pnElementPicture->setVisible(picture);
  if (!element) {
    // rowCount() counts the model's top-level rows, so zero means the theme has no other elements
    // at all.
    lbElementNone->setText(model_->rowCount() == 0
                               ? tr("This theme has no other elements with a colour or a picture.")
                               : tr("Choose an element in the list to change its colour or picture."));
    return;
  }
  const QString name = ElementListModel::RowName(*element);
  const QString xmlName = QString::fromStdString(element->xmlName);
  if (color) {
    // While updating_ is true, the colorChanged that SetColor1 may raise is dropped by the lambda
    // in the constructor instead of becoming an edit.
    const QScopedValueRollback updating(updating_, true);
    pnElementColor->SetCaption(name);
    pnElementColor->SetColor1(element->color);
    pnElementColor->SetSlotSubject(1, tr("%1 colour").arg(name), xmlName);
    pnElementColor->setToolTip(xmlName);
    return;
  }
  const ElementPicture& p = element->picture;
  lbElementName->setText(name);
  lbElementName->setToolTip(xmlName);
  lbElementName->adjustSize();
  lbElementFile->setText(tr("File: %1").arg(QString::fromStdString(p.fileName)));
  lbElementFile->adjustSize();
  const QString bytes = DataSizeText(static_cast<std::int64_t>(p.size));
  // Example: a readable 240x320 picture reads "240x320 pixels, " followed by its size text; an
  // unreadable one gives only the size and the note.
  lbElementSize->setText(p.decodable ? tr("%1x%2 pixels, %3").arg(p.width).arg(p.height).arg(bytes)
                                     : tr("%1, a file Velmora cannot show").arg(bytes));
  lbElementSize->adjustSize();
  Bitmap32 bitmap;
  // A thumbnail is shown only when the picture is readable and decodes. Otherwise the old pixmap
  // is cleared and the extension is shown instead: "clip.gif" gives ".gif", then "gif", then
  // "GIF". A name without a dot shows nothing.
  if (p.decodable && DecodeElementPicture(session_.Theme(), element->ref, bitmap)) {
    QImage image = BitmapView(bitmap).copy();
    // Pictures are only scaled down, keeping their shape: 200x100 becomes 94x47, while 50x40 is
    // shown as it is.
    if (image.width() > kThumbSize - 2 || image.height() > kThumbSize - 2)
      image = image.scaled(kThumbSize - 2, kThumbSize - 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imElementPicture->setPixmap(QPixmap::fromImage(image));
  } else {
    imElementPicture->setPixmap({});
    imElementPicture->setText(Extension(QString::fromStdString(p.fileName)).mid(1).toUpper());
  }
  imElementPicture->setAccessibleName(tr("%1 picture").arg(name));
  // A screen reader hears the file line and the size line together as the picture's description.
  imElementPicture->setAccessibleDescription(lbElementFile->text() + QLatin1Char('\n') +
                                             lbElementSize->text());
  // A file Velmora cannot read has no size to fit to.
  btnElementImportFit->setEnabled(p.decodable);
  btnElementRevert->setEnabled(session_.CanRevertOtherPicture(element->ref));
}

// openDlg is shared with the other pages, so the filter, extension, folder and name are all set
// again on each call. Example: an unreadable "x.bin" gets the filter "Files of the same kind
// (*.bin)|*.bin". The picture folder changes only when a file is chosen.
std::optional<QString> AllElementsPage::ChooseFile(const OtherElement& element) {
  FileDialogOptions& dialog = session_.openDlg;
  if (element.picture.decodable) {
    dialog.filter = tr(kPictureFilter);
    dialog.defaultExt = QStringLiteral(".png");
  } else {
    // Only a file of the same kind can take its place.
    const QString ext = Extension(QString::fromStdString(element.picture.fileName));
    dialog.filter = ext.isEmpty() ? tr("All files|*") : tr("Files of the same kind (*%1)|*%1").arg(ext);
    dialog.defaultExt = ext;
  }
  dialog.initialDir = session_.pictureFolder;
  dialog.fileName.clear();
  std::optional<QString> chosen = dialogs_.OpenFile(dialog);
  if (chosen) session_.pictureFolder = QFileInfo(*chosen).absolutePath();
  return chosen;
}

void AllElementsPage::ImportClick() {
  const std::optional<OtherElement> element = CurrentElement();
  // Does nothing unless the current element is a picture.
  if (!element || element->ref.part != ElementPart::Picture) return;
  if (const std::optional<QString> chosen = ChooseFile(*element)) Import(*chosen);
}

void AllElementsPage::ImportFitClick() {
  const std::optional<OtherElement> element = CurrentElement();
  if (!element || element->ref.part != ElementPart::Picture) return;
  if (const std::optional<QString> chosen = ChooseFile(*element)) ImportFitted(*chosen);
}

// Uses current_ as it stands when called. The path is passed in the file system's encoding from
// QFile::encodeName. A success clears the status note.
bool AllElementsPage::Import(const QString& path) {
  if (!current_) return false;
  const ElementRef ref = *current_;
  bool imported = false;
  messages_.Run([&] { imported = session_.ImportOtherPicture(ref, QFile::encodeName(path).toStdString()); });
  if (imported) emit statusNote(QString());
  return imported;
}

bool AllElementsPage::ImportFitted(const QString& path) {
  const std::optional<OtherElement> element = CurrentElement();
  if (!element || element->ref.part != ElementPart::Picture) return false;
  const ElementPicture& p = element->picture;
  std::optional<PictureArea> area;
  // The area chooser is offered only when one is set and the picture is readable. If
  // FitDisplayPicture gives nothing, area stays empty and the import goes on without a chosen
  // area. If the chooser returns none, nothing is imported.
  if (chooser_ && p.decodable) {
    const PictureSize size{p.width, p.height};
    if (const std::optional<DisplayPicture> display =
            FitDisplayPicture(path, size, GetElementColor(0), btnElementImportFit)) {
      area = chooser_(*display, size, btnElementImportFit->window());
      if (!area) return false;
    }
  }
  std::string note;
  bool imported = false;
  messages_.Run([&] {
    imported =
        session_.ImportFittedOtherPicture(element->ref, QFile::encodeName(path).toStdString(), note, area);
  });
  // The note is emitted when there is one, even on failure; a success without a note clears the
  // status bar.
  if (!note.empty() || imported) emit statusNote(QString::fromStdString(note));
  return imported;
}

void AllElementsPage::ExportClick() {
  const std::optional<OtherElement> element = CurrentElement();
  if (!element || element->ref.part != ElementPart::Picture) return;
  const QString fileName = QString::fromStdString(element->picture.fileName);
  const QString ext = Extension(fileName);
  // Export saves the file as it is, so only its own extension is offered; filterIndex 1 selects
  // that single filter.
  session_.saveDlg.filter =
      ext.isEmpty() ? tr("All files|*") : tr("Files of the same kind (*%1)|*%1").arg(ext);
  session_.saveDlg.filterIndex = 1;
  session_.saveDlg.defaultExt = ext;
  // The file's own name, in the folder the dialog last saved to.
  const QFileInfo last(session_.saveDlg.fileName);
  const QString name = QFileInfo(fileName).fileName();
  // If the last saved name was absolute, its folder is joined with the element file's own name
  // (any folder in the stored name is dropped); otherwise the bare name is used.
  session_.saveDlg.fileName = last.isAbsolute() ? QDir(last.absolutePath()).filePath(name) : name;
  const std::optional<QString> chosen = dialogs_.SaveFile(session_.saveDlg);
  if (!chosen) return;
  // Keeping the chosen path makes the next export start in the same folder.
  session_.saveDlg.fileName = *chosen;
  WriteFileReplacing(QFile::encodeName(*chosen).toStdString(),
                     ElementPictureBytes(session_.Theme(), element->ref));
}

// The session decides what is reverted. The button is enabled only when CanRevertOtherPicture
// allowed it at the last ShowCurrent.
void AllElementsPage::RevertClick() {
  if (!current_) return;
  const ElementRef ref = *current_;
  messages_.Run([&] { session_.RevertOtherPicture(ref); });
}

}  // namespace velmora
