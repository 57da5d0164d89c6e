// The options column of the preview window: format, JPEG quality, PNG
// transparency and background colour, with the input rules of each control.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

#include "preview/preview_form.h"
#include "preview/preview_host.h"
#include "preview/preview_view.h"
#include "shell/dialogs.h"
#include "widgets/color_swatch.h"
#include "widgets/color_text_edit.h"
#include "widgets/masked_edit.h"
#include "widgets/qt_color.h"
#include "widgets/qt_text.h"

namespace velmora {

namespace {

const QString kQualityMask = QStringLiteral("###;1; ");
constexpr int kGroupLeft = 9;
constexpr int kGroupWidth = 206;
constexpr int kGroupGap = 8;

std::string Ascii(const QString& text) { return text.toStdString(); }

// The text without surrounding blanks read as a whole number; 0 when it is
// not one.
int QualityValue(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->adjustSize();
  label->move(x, y);
  return label;
}

QGroupBox* AddGroup(QWidget* parent, const char* name, const QString& title, int height) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QLatin1String(name));
  group->setGeometry(kGroupLeft, 0, kGroupWidth, height);
  // The frame line runs through the middle of the title, so the controls sit
  // where their places assume the frame to be.
  group->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid rgb(191,191,191); border-radius: 2px; margin-top: 6px; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 7px;"
                     " padding: 0 2px; top: -1px; }"));
  return group;
}

// An options edit whose keys meet the window's rules for that edit first.
class OptionEdit final : public MaskedEdit {
 public:
  using PressRule = void (TPreviewForm::*)(QChar&);
  using DownRule = bool (TPreviewForm::*)(const QKeyEvent*);

  OptionEdit(TPreviewForm& form, Dialogs& dialogs, QWidget* parent, PressRule press, DownRule down = nullptr)
      : MaskedEdit(dialogs, parent), form_(form), press_(press), down_(down) {}

 protected:
  bool KeyDown(QKeyEvent* event) override { return down_ && (form_.*down_)(event); }
  void KeyPress(QChar& key) override { (form_.*press_)(key); }

 private:
  TPreviewForm& form_;  // the window the edit lives in
  PressRule press_;
  DownRule down_;
};

}  // namespace

void TPreviewForm::CreateOptionsColumn(QWidget* column) {
  lbFormat = AddLabel(column, "lbFormat", tr("Image Format:"), 0, 20);
  // Ends where the combo box starts; a longer label starts at the groups'
  // edge and moves the combo box right instead of running off the column.
  const int formatLeft = std::max(kGroupLeft, 116 - lbFormat->width());
  lbFormat->move(formatLeft, 20);
  ftCombo = new QComboBox(column);
  ftCombo->setObjectName(QStringLiteral("ftCombo"));
  ftCombo->setEditable(false);
  ftCombo->setGeometry(formatLeft + lbFormat->width() + 1, 16, 60, 21);
  ftCombo->addItems({QStringLiteral("PNG"), QStringLiteral("JPEG")});
  ftCombo->setCurrentIndex(kPreviewFormatPng);

  gbJPEG = AddGroup(column, "gbJPEG", tr("JPEG Options"), 73);
  lbQuality = AddLabel(gbJPEG, "lbQuality", tr("JPEG Quality:"), 8, 20);
  Edit1 = new OptionEdit(*this, FDialogs, gbJPEG, &TPreviewForm::Edit1KeyPress, &TPreviewForm::Edit1KeyDown);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(155, 17, 27, 21);
  Edit1->setTextMargins(0, 0, 0, 0);
  Edit1->SetEditMask(kQualityMask);
  Edit1->setMaxLength(3);
  Edit1->SetText(QStringLiteral("   "));
  Label4 = AddLabel(gbJPEG, "Label4", QStringLiteral("%"), 185, 20);
  TrackBar1 = new QSlider(Qt::Horizontal, gbJPEG);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setGeometry(3, 38, 200, 33);
  TrackBar1->setRange(1, 100);
  TrackBar1->setPageStep(10);
  TrackBar1->setSingleStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBothSides);
  TrackBar1->setTickInterval(10);
  TrackBar1->setValue(75);
  gbJPEG->hide();

  gbPNG = AddGroup(column, "gbPNG", tr("PNG Options"), 49);
  cbTransparent = new QCheckBox(tr("Transparent Image"), gbPNG);
  cbTransparent->setObjectName(QStringLiteral("cbTransparent"));
  cbTransparent->setGeometry(8, 20, 193, 17);
  cbTransparent->setChecked(true);

  gbBackground = AddGroup(column, "gbBackground", tr("Background Color"), 57);
  lbColor = AddLabel(gbBackground, "lbColor", QStringLiteral("#"), 106, 26);
  QPalette grey = lbColor->palette();
  grey.setColor(QPalette::WindowText, ToQColor(clGrayText));
  lbColor->setPalette(grey);
  auto* colorEdit = new ColorTextEdit(FDialogs, gbBackground);
  // An incomplete text is no colour: the edit's own check reports it and the
  // background keeps its colour.
  connect(colorEdit, &ColorTextEdit::colorEntered, this,
          [this](TColor color) { Guard([this, color] { SetBGColor(color); }); });
  clEdit = colorEdit;
  clEdit->setObjectName(QStringLiteral("clEdit"));
  clEdit->setGeometry(116, 22, 48, 21);
  clEdit->setTextMargins(0, 0, 0, 0);
  clEdit->setMaxLength(6);
  clPanel = new ColorSwatch(gbBackground);
  clPanel->setObjectName(QStringLiteral("clPanel"));
  clPanel->setGeometry(169, 19, 25, 25);

  // Room for the tallest arrangement (JPEG: the background group at 126).
  column->setMinimumSize(kGroupLeft + kGroupWidth + 4, 126 + 57 + kGroupGap);
}

void TPreviewForm::ConnectOptions() {
  connect(ftCombo, qOverload<int>(&QComboBox::activated), this,
          [this] { Guard([this] { ftComboChange(); }); });
  connect(cbTransparent, &QCheckBox::toggled, this, [this] { Guard([this] { cbTransparentClick(); }); });
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { Guard([this] { TrackBar1Change(); }); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Guard([this] { Edit1Change(); }); });
  connect(Edit1, &MaskedEdit::exited, this, [this] { Guard([this] { Edit1Exit(); }); });
  connect(clEdit, &QLineEdit::textChanged, this, [this] { clEditChange(); });
  connect(clEdit, &MaskedEdit::exited, this, [this] { Guard([this] { clEditExit(); }); });
  Edit1->installEventFilter(this);
  clEdit->installEventFilter(this);
  connect(clPanel, &ColorSwatch::clicked, this, [this] { Guard([this] { clPanelClick(); }); });
}

// --- format and transparency -------------------------------------------------------

void TPreviewForm::ftComboChange() {
  RunBatch([this] {
    const int groupTop = ftCombo->y() + ftCombo->height() + kGroupGap;
    if (FormatIndex() == kPreviewFormatJpeg) {
      gbPNG->hide();
      gbJPEG->move(kGroupLeft, groupTop);
      gbBackground->move(kGroupLeft, gbJPEG->y() + gbJPEG->height() + kGroupGap);
      gbJPEG->show();
      SetBGtrans(false);  // a JPEG has no transparency; the PNG choice is kept
    } else {
      gbJPEG->hide();
      gbPNG->move(kGroupLeft, groupTop);
      gbBackground->move(kGroupLeft, gbPNG->y() + gbPNG->height() + kGroupGap);
      gbPNG->show();
      SetBGtrans(FPngTransparent);
    }
    DrawBitmap();
  });
}

void TPreviewForm::SetBGtrans(bool transparent) {
  RunBatch([this, transparent] {
    FTransparent = transparent;
    gbBackground->setVisible(!transparent);
    if (cbTransparent->isChecked() != transparent) {
      // The click handler would only apply the same value again.
      const QSignalBlocker quiet(cbTransparent);
      cbTransparent->setChecked(transparent);
    }
    PreviewImg->SetBackdropVisible(transparent);
    if (FormatIndex() == kPreviewFormatPng) FPngTransparent = transparent;
    DrawBitmap();
  });
}

void TPreviewForm::cbTransparentClick() { SetBGtrans(cbTransparent->isChecked()); }

// --- background colour -------------------------------------------------------------

void TPreviewForm::SetBGColor(TColor color) {
  clEdit->SetText(QString::fromStdString(ColorToColorText(color)));
  clPanel->SetColor(color);
  FBGColor = color;
  DescribeBGColor();
  DrawBitmap();
}

void TPreviewForm::clEditChange() {
  const QString text = clEdit->Text();
  if (text.size() == 6) clPanel->SetColor(ColorTextToColor(Ascii(text)));
}

void TPreviewForm::clEditExit() {
  if (!clEdit->IsComplete()) clEdit->SetText(QStringLiteral("000000"));
  SetBGColor(ColorTextToColor(Ascii(clEdit->Text())));
}

void TPreviewForm::clPanelClick() {
  const std::optional<std::uint32_t> chosen = FDialogs.ChooseColor(FBGColor);
  // Back to the edit whatever happens, so the colour can be typed next.
  struct Refocus {
    MaskedEdit* edit;
    ~Refocus() { edit->setFocus(Qt::OtherFocusReason); }
  } refocus{clEdit};
  if (chosen) SetBGColor(*chosen);
}

// --- JPEG quality --------------------------------------------------------------------

void TPreviewForm::TrackBar1Change() {
  const int position = TrackBar1->value();
  // While the user types, the edit already reads this number; rewriting it
  // would move the caret under the user's fingers.
  if (QualityValue(Edit1->Text()) != position) Edit1->SetText(QString::number(position));
  FQuality = position;
  DrawBitmap();
}

void TPreviewForm::Edit1Change() {
  const int value = QualityValue(Edit1->Text());
  if (value < 1 || value > 100) return;
  FQuality = value;
  TrackBar1->setValue(value);
}

void TPreviewForm::Edit1KeyPress(QChar& key) {
  const char16_t u = key.unicode();
  if (u == 8 || u == 9 || u == 13 || u == 27) return;
  if (u >= '0' && u <= '9') {
    QString candidate = Edit1->Text();
    if (candidate.trimmed().isEmpty()) return;
    // The edit types over the character at the caret (or at the start of a
    // selection, which it blanks first).
    const int at = Edit1->hasSelectedText() ? Edit1->selectionStart() : Edit1->cursorPosition();
    if (Edit1->hasSelectedText())
      for (int i = at; i < at + Edit1->selectedText().size() && i < candidate.size(); ++i)
        candidate[i] = u' ';
    if (at >= candidate.size()) return;  // no room left: the edit refuses it itself
    candidate[at] = key;
    if (QualityValue(candidate) <= 100) return;
  }
  key = QChar();
  FDialogs.Beep();
}

bool TPreviewForm::Edit1KeyDown(const QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_PageUp && key != Qt::Key_PageDown && key != Qt::Key_Up && key != Qt::Key_Down)
    return false;
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  int step = 0;
  if (mods == Qt::NoModifier) {
    step = (key == Qt::Key_PageUp || key == Qt::Key_PageDown) ? TrackBar1->pageStep() : 1;
  } else if (mods == Qt::ControlModifier) {
    step = (key == Qt::Key_PageUp || key == Qt::Key_PageDown) ? TrackBar1->maximum() / 2 : 10;
  }
  // Up raises the quality, as it does in the slider.
  if (key == Qt::Key_PageDown || key == Qt::Key_Down) step = -step;
  // The slider holds itself to 1..100 and reports the move.
  if (step != 0) TrackBar1->setValue(TrackBar1->value() + step);
  // Consumed even when nothing moved, so the column does not scroll instead.
  return true;
}

void TPreviewForm::Edit1Exit() {
  RunBatch([this] {
    Edit1->SetText(QString::number(FQuality));
    TrackBar1->setValue(FQuality);
    DrawBitmap();
  });
}

}  // namespace velmora
