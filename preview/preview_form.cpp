#include "preview/preview_form.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>

#include "preview/preview_host.h"
#include "preview/preview_view.h"
#include "shell/command_guard.h"
#include "shell/decoration.h"
#include "shell/fit_to_text.h"
#include "shell/locale_text.h"
#include "shell/settings_store.h"
#include "velmora_version.h"
#include "widgets/masked_edit.h"
#include "widgets/qt_color.h"
#include "widgets/qt_text.h"

namespace velmora {

namespace {

constexpr int kFormWidth = 783;
constexpr int kFormHeight = 662;
// Gaps the anchored controls keep to the right and bottom edges.
constexpr int kPanelBottomGap = kFormHeight - 588 - 30;
constexpr int kPanel3RightGap = kFormWidth - 521 - 248;
constexpr int kLabel2RightGap = kFormWidth - 771;
constexpr int kLabel2BottomGap = kFormHeight - 615;
// ActionsPanel's border, and the fixed parts of its column.
constexpr int kPanelBorder = 2;
constexpr int kOptionsTop = 72;
constexpr int kOptionsHeight = 496;
constexpr int kSizePanelHeight = 16;

QFrame* MakeBorderedPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(kPanelBorder);
  return panel;
}

}  // namespace

TPreviewForm::TPreviewForm(PreviewHost& host, const SettingsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      FHost(host),
      FStore(store),
      FDialogs(host.GetDialogs()) {
  setObjectName(QStringLiteral("PreviewForm"));
  setWindowTitle(tr("Velmora %1 - Skin Preview").arg(QString::fromLatin1(kShortVersion)));
  setMinimumSize(kMinWidth, kMinHeight);
  resize(kFormWidth, kFormHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(kWindowColor));
  setPalette(palette);
  setFont(TahomaFont(11));

  CreateControls();
  MakeRoomForAccents(this);
  CreatePopupMenu();
  ConnectOptions();
  NameControls();
  FormCreate();
}

TPreviewForm::~TPreviewForm() {
  Guard([this] { SavePreviewOptions(); });
}

void TPreviewForm::CreateControls() {
  Label1 = MakeDecorationLabel(this, "Label1", tr("Skin Preview"), TahomaFont(15, true));
  Label1->move(7, 8);
  Label2 = MakeDecorationLabel(this, "Label2", tr("What you see here is the file Save Preview writes."),
                               TahomaFont(11), kSubtitleTextColor);
  Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);

  ActionsPanel = MakeBorderedPanel(this, "ActionsPanel");
  btnSave = new QPushButton(tr("Save Preview..."), ActionsPanel);
  btnSave->setObjectName(QStringLiteral("btnSave"));
  btnSave->setGeometry(kPanelBorder + 8, kPanelBorder + 10, 215, 30);
  btnSave->setAutoDefault(false);
  cbImages = new QCheckBox(tr("Show Images (%1)").arg(KeyText(Qt::Key_F10)), ActionsPanel);
  cbImages->setObjectName(QStringLiteral("cbImages"));
  cbImages->setGeometry(kPanelBorder + 8, kPanelBorder + 48, 217, 17);

  sbPreview = new QScrollArea(ActionsPanel);
  sbPreview->setObjectName(QStringLiteral("sbPreview"));
  sbPreview->setFrameShape(QFrame::NoFrame);
  sbPreview->setWidgetResizable(true);
  sbPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("sbPreviewContent"));
  QPalette white = column->palette();
  white.setColor(QPalette::Window, ToQColor(clWindow));
  column->setPalette(white);
  column->setAutoFillBackground(true);
  CreateOptionsColumn(column);
  sbPreview->setWidget(column);

  SizePanel = new QLabel(ActionsPanel);
  SizePanel->setObjectName(QStringLiteral("SizePanel"));
  SizePanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SizePanel->setContentsMargins(0, 0, 3, 0);

  Panel3 = MakeBorderedPanel(this, "Panel3");
  PreviewImg = new TPreviewView(Panel3);
  PreviewImg->setObjectName(QStringLiteral("PreviewImg"));

  FormResize();
}

void TPreviewForm::CreatePopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  auto add = [this](const char* name, const QString& text, const QKeySequence& key) {
    auto* item = PopupMenu1->addAction(text);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(key);
    addAction(item);  // the shortcut works while the menu is closed
    return item;
  };
  Showimages1 = add("Showimages1", tr("Show Images"), QKeySequence(Qt::Key_F10));
  Showimages1->setCheckable(true);
  PopupMenu1->addSeparator();
  Savepreview1 = add("Savepreview1", tr("Save Preview ..."), QKeySequence(Qt::CTRL | Qt::Key_S));
  PopupMenu1->addSeparator();
  Close1 = add("Close1", tr("Close Preview"), QKeySequence(Qt::CTRL | Qt::Key_X));

  connect(Showimages1, &QAction::triggered, this, [this] { Showimages1Click(); });
  connect(Savepreview1, &QAction::triggered, this, [this] { Guard([this] { btnSaveClick(); }); });
  connect(Close1, &QAction::triggered, this, [this] { btnCloseClick(); });
  connect(btnSave, &QPushButton::clicked, this, [this] { Guard([this] { btnSaveClick(); }); });
  connect(cbImages, &QCheckBox::toggled, this, [this] { Guard([this] { cbImagesClick(); }); });
}

void TPreviewForm::FormCreate() {
  FPngTransparent = true;
  PreviewImg->SetBaseSize(QSize(kPreviewWidth, kPreviewHeight));
  // The window must come up even when the stored options cannot be read or
  // written; what failed has been shown by then.
  const QScopedValueRollback creating(FCreating, true);
  Guard([this] { LoadPreviewOptions(); });
}

void TPreviewForm::Guard(const std::function<void()>& handler) { RunCommand(FDialogs, handler); }

// --- drawing -------------------------------------------------------------------

void TPreviewForm::RunBatch(const std::function<void()>& body) {
  ++FBatch;
  try {
    body();
  } catch (...) {
    --FBatch;
    throw;
  }
  if (--FBatch == 0 && FDrawPending) {
    FDrawPending = false;
    DrawBitmap();
  }
}

void TPreviewForm::DrawBitmap() {
  if (FBatch > 0) {
    FDrawPending = true;
    return;
  }
  if (FCreating) {
    FDrawDue = true;
    return;
  }
  FDrawDue = false;
  TPreviewOptions options;
  options.FormatIndex = FormatIndex();
  options.Transparent = FTransparent;
  options.Quality = FQuality;
  options.BGColor = ResolveColor(FBGColor);
  try {
    FPicture.DrawBitmap(FHost.Screen(ScreenId::Portrait), FHost.Screen(ScreenId::Search),
                        FHost.Screen(ScreenId::Landscape), options);
  } catch (...) {
    // Show nothing rather than a picture the options no longer make.
    PreviewImg->SetImage(Bitmap32());
    SizePanel->clear();
    throw;
  }
  PreviewImg->SetImage(FPicture.Decoded());
  // The core's line in the language's numbers and units; none for a format
  // it does not know.
  const bool known = !FPicture.SizeLine().empty();
  SizePanel->setText(known ? tr("%1, %2x%3, %4")
                                 .arg(options.FormatIndex == kPreviewFormatPng ? QStringLiteral("PNG")
                                                                               : QStringLiteral("JPG"))
                                 .arg(FPicture.Decoded().Width())
                                 .arg(FPicture.Decoded().Height())
                                 .arg(DataSizeText(FPicture.Encoded().Size()))
                           : QString());
}

void TPreviewForm::DrawIfDue() {
  if (FDrawDue) DrawBitmap();
}

const TPreviewPicture& TPreviewForm::Picture() {
  DrawIfDue();
  return FPicture;
}

QString TPreviewForm::SizeText() {
  DrawIfDue();
  return SizePanel->text();
}

// --- show images, opening, closing -----------------------------------------------

void TPreviewForm::cbImagesClick() {
  const bool on = cbImages->isChecked();
  FHost.SetShowImages(on);
  Showimages1->setChecked(on);
  DrawBitmap();
}

void TPreviewForm::Showimages1Click() { cbImages->setChecked(!cbImages->isChecked()); }

void TPreviewForm::PrepareOpen() {
  const bool on = FHost.ShowImages();
  if (cbImages->isChecked() != on)
    cbImages->setChecked(on);  // the switch draws
  else
    Guard([this] { DrawBitmap(); });
  // Beside the main window where the screen has room, not over it.
  const PlacementAdjust beside = parentWidget() ? BesideOf(*parentWidget()->window()) : PlacementAdjust();
  Guard([&] { RestoreFormPlacement(FStore, *this, QString::fromLatin1(kPreviewFormPos), false, beside); });
}

void TPreviewForm::mvPreviewClick() {
  PrepareOpen();
  exec();
}

void TPreviewForm::btnCloseClick() { close(); }

void TPreviewForm::done(int result) {
  // Closing takes the activation away; store the place while it is still known.
  FormDeactivate();
  QDialog::done(result);
}

void TPreviewForm::FormDeactivate() {
  if (!isVisible()) return;
  Guard([this] { SaveFormPlacement(FStore, *this, QString::fromLatin1(kPreviewFormPos)); });
}

void TPreviewForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) FormDeactivate();
}

void TPreviewForm::keyPressEvent(QKeyEvent* event) {
  // Enter belongs to the edits and never closes the window. Escape reaches
  // here only when no edit had typing of its own to take back: it closes.
  switch (event->key()) {
    case Qt::Key_Escape:
      event->accept();
      btnCloseClick();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    case Qt::Key_F10:
      // The menu from the keyboard, where the focus is.
      if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        event->accept();
        QWidget* at = focusWidget() ? focusWidget() : this;
        PopupMenu1->exec(at->mapToGlobal(at->rect().center()));
        return;
      }
      QDialog::keyPressEvent(event);
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

bool TPreviewForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && (watched == Edit1 || watched == clEdit)) {
    // The window's own shortcuts win over the edits' keys: Ctrl+X closes the
    // window from these edits too, rather than being a refused cut.
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : {Showimages1, Savepreview1, Close1})
      if (action->shortcut() == pressed) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TPreviewForm::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->exec(event->globalPos()); }

// --- layout and decoration ---------------------------------------------------------

void TPreviewForm::showEvent(QShowEvent* event) {
  Guard([this] { DrawIfDue(); });
  QDialog::showEvent(event);
}

void TPreviewForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void TPreviewForm::FormResize() {
  const int w = width();
  const int h = height();
  // The note sits whole between the panels and the bottom band, whatever
  // height its font gives it: the panels give up what it needs.
  Label2->adjustSize();
  const int noteTop = std::min(h - kLabel2BottomGap, h - kBandHeight - 1 - Label2->height());
  Label2->move(std::max(0, w - kLabel2RightGap - Label2->width()), noteTop);
  const int panelHeight = std::max(0, std::min(h - 30 - kPanelBottomGap, noteTop - 1 - 30));
  ActionsPanel->setGeometry(8, 30, 233, panelHeight);
  Panel3->setGeometry(248, 30, std::max(0, w - 248 - kPanel3RightGap), panelHeight);
  PreviewImg->setGeometry(Panel3->contentsRect());

  // The column keeps its height at the bottom of the panel; when the panel is
  // too short for it, it gives up height (and scrolls) rather than covering
  // the button and the check box above it.
  const QRect client = ActionsPanel->contentsRect();
  const int sizeTop = client.bottom() + 1 - kSizePanelHeight;
  SizePanel->setGeometry(client.left(), sizeTop, client.width(), kSizePanelHeight);
  const int optionsTop = std::max(client.top() + kOptionsTop, sizeTop - kOptionsHeight);
  sbPreview->setGeometry(client.left(), optionsTop, client.width(), std::max(0, sizeTop - optionsTop));
  update();
}

void TPreviewForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintDecoration(painter, size(), 0);
  PaintTitleEffect(painter, *this, *Label1, true);
  PaintTitleEffect(painter, *this, *Label2, false);
}

}  // namespace velmora
