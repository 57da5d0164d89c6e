#include "widgets/color_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QLabel>
#include <QPainter>
#include <QVariant>

#include "shell/dialogs.h"
#include "shell/fit_to_text.h"
#include "widgets/color_swatch.h"
#include "widgets/color_text_edit.h"
#include "widgets/masked_edit.h"
#include "widgets/qt_color.h"
#include "widgets/qt_text.h"
#include "widgets/warning_mark.h"

namespace velmora {

namespace {

constexpr const char* kRunningYProperty = "velmoraRunningY";
const QString kBlackText = QStringLiteral("000000");

constexpr int kBaseHeight = 56;
constexpr int kWarningHeight = 13;
constexpr int kBottomBorderHeight = 2;
constexpr int kBorderLeft = 8;
constexpr int kBorderWidth = 353;  // one pixel past the panel, as laid out
constexpr int kBorderHeight = 2;   // the line's two rows: the control covers nothing else
constexpr int kBottomBorderTop = 56;
constexpr int kBottomBorderTopWarned = 69;
constexpr int kSlotLabelTop = 29;
constexpr int kMarkGap = 3;  // between a warning mark and its slot's label
// The warning line is centred on the panel and may use all of it but 2
// pixels at each side, so an English line of 353 pixels is not wrapped.
constexpr int kWarningLeft = 2;

// A lowered separator line drawn along the top or bottom edge of its box.
class BevelLine : public QWidget {
 public:
  BevelLine(bool atBottom, QWidget* parent) : QWidget(parent), atBottom_(atBottom) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int y = atBottom_ ? height() - 2 : 0;
    p.setPen(ToQColor(clBtnShadow));
    p.drawLine(0, y, width() - 1, y);
    p.setPen(ToQColor(clBtnHighlight));
    p.drawLine(0, y + 1, width() - 1, y + 1);
  }

 private:
  bool atBottom_;
};

QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  // On a container drawn in the Base colour (the colour pages) a label would
  // otherwise take the Text role and ignore its grey WindowText.
  label->setForegroundRole(QPalette::WindowText);
  label->move(x, y);
  return label;
}

std::string Ascii(const QString& s) { return s.toLatin1().toStdString(); }

}  // namespace

TColorPanel::TColorPanel(QWidget* owner, Dialogs& dialogs) : QWidget(owner), FDialogs(dialogs) {
  // Tahoma where the system has it; otherwise a sans font of similar width, so
  // the longest warning line still fits the fixed 352 pixels.
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("DejaVu Sans Condensed")});
  font.setPointSize(8);
  font.setStyleHint(QFont::SansSerif);
  setFont(font);
  setAutoFillBackground(true);  // in the container's colour, which the palette inherits
  FColorsName = {tr("Color"), tr("Color")};

  FTopBorderLine = new BevelLine(false, this);
  FTopBorderLine->setObjectName(QStringLiteral("topBorder"));
  FTopBorderLine->setGeometry(kBorderLeft, 0, kBorderWidth, kBorderHeight);
  FBottomBorderLine = new BevelLine(true, this);
  FBottomBorderLine->setObjectName(QStringLiteral("bottomBorder"));
  FBottomBorderLine->setGeometry(kBorderLeft, kBottomBorderTop, kBorderWidth, kBorderHeight);
  FBottomBorderLine->hide();

  FCaptionLabel = MakeLabel(this, "captionLabel", 8, 8);

  QPalette grey = palette();
  grey.setColor(QPalette::WindowText, ToQColor(clGrayText));

  // Slot 2 first: the tab order runs left to right.
  struct Place {
    int s, labelRight, editLeft, swatchLeft;
    const char *label, *edit, *swatch;
  };
  const Place places[] = {{1, 100, 102, 158, "slot2Label", "slot2Edit", "slot2Swatch"},
                          {0, 274, 276, 332, "slot1Label", "slot1Edit", "slot1Swatch"}};
  for (const Place& p : places) {
    Slot& slot = FSlots[static_cast<std::size_t>(p.s)];
    slot.labelRight = p.labelRight;
    slot.label = MakeLabel(this, p.label, 0, kSlotLabelTop);
    slot.label->setPalette(grey);

    slot.edit = new ColorTextEdit(FDialogs, this);
    slot.edit->setObjectName(QLatin1String(p.edit));
    slot.edit->setGeometry(p.editLeft, 25, 50, 21);
    slot.edit->setFocusPolicy(Qt::StrongFocus);
    slot.label->setBuddy(slot.edit);

    slot.swatch = new ColorSwatch(this);
    slot.swatch->setObjectName(QLatin1String(p.swatch));
    slot.swatch->setGeometry(p.swatchLeft, 23, 25, 25);

    const int s = p.s;
    connect(slot.edit, &QLineEdit::textChanged, this, [this, s] { EditChange(s); });
    connect(slot.edit, &MaskedEdit::exited, this, [this, s] { EditExit(s); });
    // An incomplete text is not a colour: the edit's own check reports it and
    // the slot keeps its colour.
    connect(slot.edit, &ColorTextEdit::colorEntered, this,
            [this, s](TColor color) { SetSlotColor(s, color); });
    connect(slot.swatch, &ColorSwatch::clicked, this, [this, s] { SwatchClick(s); });
    connect(slot.edit, &ColorTextEdit::colorDialogRequested, this, [this, s] { SwatchClick(s); });
    PlaceLabel(s);
  }
  setTabOrder(FSlots[1].edit, FSlots[0].edit);

  FWarningLabel = MakeLabel(this, "warningLabel", kWarningLeft, 52);
  FWarningLabel->setPalette(grey);
  FWarningLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  FWarningLabel->setWordWrap(true);
  FWarningLabel->resize(kWidth - 2 * kWarningLeft, FWarningLabel->fontMetrics().height());
  FWarningLabel->hide();

  MakeRoomForAccents(this);
  const int top = owner ? ContainerRunningY(owner) : 0;
  setGeometry(0, top, kWidth, kBaseHeight);
  ApplyStacking();
}

TColorPanel::TColorPanel(QWidget* owner, Dialogs& dialogs, const QString& caption, int color1Index,
                         int color2Index, const QString& color1Name, const QString& color2Name,
                         const QString& warningText)
    : TColorPanel(owner, dialogs) {
  SetCaption(caption);
  SetColor1Index(color1Index);
  SetColor2Index(color2Index);
  SetColor1Name(color1Name);
  SetColor2Name(color2Name);
  SetWarningText(warningText);
  ApplyStacking();
}

TColorPanel::~TColorPanel() = default;

TColor TColorPanel::ExternalColor(int) { return 0; }

int TColorPanel::ContainerRunningY(const QWidget* container) {
  return container ? container->property(kRunningYProperty).toInt() : 0;
}

void TColorPanel::SetContainerRunningY(QWidget* container, int y) {
  if (container) container->setProperty(kRunningYProperty, y);
}

void TColorPanel::ApplyStacking() {
  int height = kBaseHeight;
  if (!FWarningLabel->text().isEmpty()) height += kWarningHeight + WarningExtra();
  if (FBottomBorder) height += kBottomBorderHeight;
  resize(kWidth, height);
  SetContainerRunningY(parentWidget(), y() + height);
}

void TColorPanel::SetCaption(const QString& caption) {
  FCaption = caption;
  FCaptionLabel->setText(caption);
  FCaptionLabel->adjustSize();
  DescribeSlot(0);
  DescribeSlot(1);
}

void TColorPanel::SetWarningText(const QString& text) {
  FWarningText = text;
  // A translation longer than the panel wraps, and the panel grows by the
  // lines it adds.
  FWarningLabel->setText(text);
  FWarningLabel->resize(kWidth - 2 * kWarningLeft, FWarningLabel->heightForWidth(kWidth - 2 * kWarningLeft));
  FWarningLabel->setVisible(!text.isEmpty());
  FBottomBorderLine->move(kBorderLeft,
                          text.isEmpty() ? kBottomBorderTop : kBottomBorderTopWarned + WarningExtra());
  ApplyStacking();
}

int TColorPanel::WarningExtra() const { return std::max(0, FWarningLabel->height() - kWarningHeight); }

void TColorPanel::SetSlotColor(int s, TColor color) {
  const auto i = static_cast<std::size_t>(s);
  if (color == FColors[i]) return;
  FColors[i] = color;
  FSlots[i].edit->SetText(QString::fromStdString(ColorToColorText(color)));
  FSlots[i].swatch->SetColor(color);
  DescribeSlot(s);
  // Receivers get their own copy: nothing they do to it reaches the panel.
  emit colorChanged(this, FColorIndex[i], color);
}

void TColorPanel::SetSlotIndex(int s, int index) {
  const auto i = static_cast<std::size_t>(s);
  if (index == FColorIndex[i]) return;
  FColorIndex[i] = index;
  const bool shown = index >= 0;
  FSlots[i].label->setVisible(shown);
  FSlots[i].edit->setVisible(shown);
  FSlots[i].swatch->setVisible(shown);
  PlaceMark(s);
  if (s == 1) PlaceLabel(0);  // the right slot's label may use the room a hidden left slot leaves
  if (!shown) return;
  SetSlotColor(s, ExternalColor(index));
}

void TColorPanel::SetSlotName(int s, const QString& name) {
  const auto i = static_cast<std::size_t>(s);
  if (name == FColorsName[i]) return;
  FColorsName[i] = name;
  PlaceLabel(s);
}

void TColorPanel::PlaceLabel(int s) {
  Slot& slot = FSlots[static_cast<std::size_t>(s)];
  slot.label->setText(FColorsName[static_cast<std::size_t>(s)] + QStringLiteral(" #"));
  slot.label->setWordWrap(false);
  slot.label->adjustSize();
  // The label may use the row up to the swatch of the slot to its left (or
  // the panel's margin), less a warning mark's room when it has one.
  const Slot& left = FSlots[1];
  int leftEdge =
      s == 0 && FColorIndex[1] >= 0 ? left.swatch->x() + left.swatch->width() + kMarkGap : kBorderLeft;
  if (!slot.warning.isEmpty()) leftEdge += WarningMark::kSize + kMarkGap;
  const int room = slot.labelRight - leftEdge;
  if (slot.label->width() <= room) {
    slot.label->move(slot.labelRight - slot.label->width(), kSlotLabelTop);
  } else {
    // A longer name (a translation) takes two lines beside its edit rather
    // than running into its neighbour.
    slot.label->setWordWrap(true);
    slot.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int height = slot.label->heightForWidth(room);
    slot.label->setGeometry(leftEdge, slot.edit->y() + (slot.edit->height() - height) / 2, room, height);
  }
  PlaceMark(s);
  DescribeSlot(s);
}

void TColorPanel::PlaceMark(int s) {
  const Slot& slot = FSlots[static_cast<std::size_t>(s)];
  if (!slot.mark) return;
  // Centred on the edit's row, in the free space before the label.
  slot.mark->move(slot.label->x() - kMarkGap - WarningMark::kSize,
                  slot.edit->y() + (slot.edit->height() - WarningMark::kSize) / 2);
  slot.mark->setVisible(!slot.warning.isEmpty() && FColorIndex[static_cast<std::size_t>(s)] >= 0);
}

void TColorPanel::SetSlotWarning(int slot, const QString& text) {
  if (slot != 1 && slot != 2) return;
  const int s = slot - 1;
  Slot& held = FSlots[static_cast<std::size_t>(s)];
  if (text == held.warning) return;
  held.warning = text;
  if (!held.mark) {
    if (text.isEmpty()) return;
    held.mark = new WarningMark(this);
    held.mark->setObjectName(QLatin1String(s == 0 ? "slot1Warning" : "slot2Warning"));
  }
  held.mark->SetText(text);
  PlaceLabel(s);
}

void TColorPanel::SetSlotSubject(int slot, const QString& subject, const QString& description) {
  if (slot != 1 && slot != 2) return;
  Slot& held = FSlots[static_cast<std::size_t>(slot - 1)];
  held.subject = subject;
  held.description = description;
  DescribeSlot(slot - 1);
}

void TColorPanel::DescribeSlot(int s) {
  const auto i = static_cast<std::size_t>(s);
  const Slot& slot = FSlots[i];
  const QString subject = slot.subject.isEmpty() ? tr("%1: %2").arg(FCaption, FColorsName[i]) : slot.subject;
  const QString name = tr("%1, %2").arg(subject, QString::fromStdString(ColorToColorText(FColors[i])));
  // Each change is announced: only real ones, so a redraw says nothing.
  if (slot.edit->accessibleName() != name) slot.edit->setAccessibleName(name);
  const QString swatchName = tr("Colour dialog for %1").arg(subject);
  if (slot.swatch->accessibleName() != swatchName) slot.swatch->setAccessibleName(swatchName);
  QStringList description;
  if (!slot.description.isEmpty()) description << slot.description;
  if (!slot.warning.isEmpty()) description << slot.warning;
  const QString text = description.join(QLatin1Char('\n'));
  if (slot.edit->accessibleDescription() != text) slot.edit->setAccessibleDescription(text);
}

QString TColorPanel::SlotWarning(int slot) const {
  return slot == 1 || slot == 2 ? FSlots[static_cast<std::size_t>(slot - 1)].warning : QString();
}

WarningMark* TColorPanel::SlotWarningMark(int slot) const {
  return slot == 1 || slot == 2 ? FSlots[static_cast<std::size_t>(slot - 1)].mark : nullptr;
}

void TColorPanel::SetTopBorder(bool show) {
  if (show == FTopBorder) return;
  FTopBorder = show;
  FTopBorderLine->setVisible(show);
}

void TColorPanel::SetBottomBorder(bool show) {
  if (show == FBottomBorder) return;
  FBottomBorder = show;
  FBottomBorderLine->setVisible(show);
  ApplyStacking();
  update();  // the fade band moves with the bottom line
}

void TColorPanel::SetGradientColor1(TColor color) {
  if (color == FGradientColor1) return;
  FGradientColor1 = color;
  update();
}

void TColorPanel::SetGradientColor2(TColor color) {
  if (color == FGradientColor2) return;
  FGradientColor2 = color;
  update();
}

void TColorPanel::SetGradientSize(int size) {
  if (size == FGradientSize) return;
  FGradientSize = size;
  update();
}

void TColorPanel::SetGradient(int size, TColor color1, TColor color2) {
  FGradientSize = size;
  FGradientColor1 = color1;
  FGradientColor2 = color2;
  update();
}

MaskedEdit* TColorPanel::SlotEdit(int slot) const {
  return slot == 1 || slot == 2 ? FSlots[static_cast<std::size_t>(slot - 1)].edit : nullptr;
}

ColorSwatch* TColorPanel::SlotSwatch(int slot) const {
  return slot == 1 || slot == 2 ? FSlots[static_cast<std::size_t>(slot - 1)].swatch : nullptr;
}

TColor TColorPanel::GradientRowColor(TColor color1, TColor color2, int size, int row) {
  const TColor a = ResolveColor(color1), b = ResolveColor(color2);
  const double t = size > 0 ? static_cast<double>(row) / size : 0.0;
  TColor out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    // nearbyint rounds halves to the even neighbour in the default mode.
    const auto c = static_cast<TColor>(std::nearbyint(ca + t * (cb - ca)));
    out |= (c & 0xFF) << shift;
  }
  return out;
}

void TColorPanel::paintEvent(QPaintEvent*) {
  if (FGradientSize <= 0) return;
  QPainter p(this);
  const int y0 = height() - FGradientSize - (FBottomBorder ? 2 : 0);
  for (int i = 0; i <= FGradientSize; ++i) {
    if (!GradientRowDrawn(i)) continue;
    p.setPen(ToQColor(GradientRowColor(FGradientColor1, FGradientColor2, FGradientSize, i)));
    p.drawLine(8, y0 + i, width() - 1, y0 + i);
  }
}

void TColorPanel::EditChange(int s) {
  const Slot& slot = FSlots[static_cast<std::size_t>(s)];
  const QString text = slot.edit->Text();
  if (text.size() == 6) slot.swatch->SetColor(ColorTextToColor(Ascii(text)));
}

void TColorPanel::EditExit(int s) {
  MaskedEdit* edit = FSlots[static_cast<std::size_t>(s)].edit;
  if (!edit->IsComplete()) edit->SetText(kBlackText);
  SetSlotColor(s, ColorTextToColor(Ascii(edit->Text())));
}

void TColorPanel::SwatchClick(int s) {
  if (!FColorDlg) return;
  const auto i = static_cast<std::size_t>(s);
  if (const auto chosen = FColorDlg->ChooseColor(FColors[i])) SetSlotColor(s, *chosen);
  FSlots[i].edit->setFocus(Qt::OtherFocusReason);
}

}  // namespace velmora
