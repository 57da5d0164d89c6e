#pragma once
// TColorPanel: edits the colour of one element, or the two colours of an
// element pair, as six-digit hexadecimal texts with a clickable swatch each.
//
// Layout (panel coordinates, 360 wide):
//   caption at 8,8; slot 2 (left): label ending at x 100, edit 102,25 50x21,
//   swatch 158,23 25x25; slot 1 (right): label ending at x 274, edit 276,25,
//   swatch 332,23; grey centred warning line at 8,52; separator lines at the
//   top and at the bottom (y 50, or 63 under a warning); a striped fade band
//   along the lower edge (SetGradient).
// Height: 56, +13 with a warning text, +2 with the bottom separator.
//
// Stacking: panels created in the same container sit one below the other. The
// container's running y (ContainerRunningY) gives a new panel its top; each
// height change of the panel sets the running y to its top plus its height.
// A panel does not move when a panel above it changes height later.
//
// The panel knows nothing of themes: each slot carries an item index chosen by
// the owner; ExternalColor (overridden by the owner's panels) is asked for the
// colour of an index when a slot's index is set, and colorChanged tells every
// new slot colour.
//
// Slot editing: only 0-9, A-F, a-f, Backspace, Tab, Escape and Enter are taken
// (other keys beep); Enter commits a complete text, leaving the edit commits
// its text (a blank one becomes 000000), Escape brings back the text held when
// the edit got the focus, and the swatch follows the text as it is typed. A
// paste of a colour in a common form ("#FF8800", "0xff8800", "#f80") replaces
// the whole value and commits it; any other paste beeps and changes nothing.
// A click on a swatch, or F4 or Alt+Down in its edit, opens ColorDlg (when
// set) on the slot's colour.
#include <array>

#include <QString>
#include <QWidget>

#include "base/color_value.h"

class QLabel;

namespace velmora {

class ColorSwatch;
class ColorTextEdit;
class Dialogs;
class MaskedEdit;
class TColorPanel;
class WarningMark;

using TColorsName = std::array<QString, 2>;

class TColorPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 360;

  // `owner` is the container the panel stacks in (it becomes the parent).
  // `dialogs` gives the beeps and messages of the slot edits; it must outlive
  // the panel. The panel starts 56 high with the defaults below.
  TColorPanel(QWidget* owner, Dialogs& dialogs);
  // As above, then sets Caption, Color1Index, Color2Index, Color1Name,
  // Color2Name and WarningText in that order. A derived panel's
  // ExternalColor is not in place yet at that point, so the slot colours stay
  // black until the owner sets them.
  TColorPanel(QWidget* owner, Dialogs& dialogs, const QString& caption, int color1Index, int color2Index,
              const QString& color1Name, const QString& color2Name, const QString& warningText);
  ~TColorPanel() override;

  // The running y of a container: where the next panel created in it goes.
  // Starts at 0; the owner may move it on to leave a gap.
  static int ContainerRunningY(const QWidget* container);
  static void SetContainerRunningY(QWidget* container, int y);

  // Text of the caption label (empty by default).
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& caption);
  // Grey centred line under the slots; empty (the default) hides it.
  QString WarningText() const { return FWarningText; }
  void SetWarningText(const QString& text);

  // Slot 1 is the right-hand slot, slot 2 the left-hand one. Setting a colour
  // that differs from the held one updates the edit and swatch and emits
  // colorChanged; setting the held colour does nothing.
  TColor Color1() const { return FColors[0]; }
  void SetColor1(TColor color) { SetSlotColor(0, color); }
  TColor Color2() const { return FColors[1]; }
  void SetColor2(TColor color) { SetSlotColor(1, color); }
  // A negative index hides the slot (it keeps its colour); a new index of 0 or
  // more shows it and takes the colour ExternalColor gives. Default 0.
  int Color1Index() const { return FColorIndex[0]; }
  void SetColor1Index(int index) { SetSlotIndex(0, index); }
  int Color2Index() const { return FColorIndex[1]; }
  void SetColor2Index(int index) { SetSlotIndex(1, index); }
  // The label shows the name followed by " #". Default "Color".
  QString Color1Name() const { return FColorsName[0]; }
  void SetColor1Name(const QString& name) { SetSlotName(0, name); }
  QString Color2Name() const { return FColorsName[1]; }
  void SetColor2Name(const QString& name) { SetSlotName(1, name); }

  // Separator lines; the top one is shown by default, the bottom one not.
  bool TopBorder() const { return FTopBorder; }
  void SetTopBorder(bool show);
  bool BottomBorder() const { return FBottomBorder; }
  void SetBottomBorder(bool show);

  // The colour dialog a swatch click opens; null (the default) disables the click.
  Dialogs* ColorDlg() const { return FColorDlg; }
  void SetColorDlg(Dialogs* dialog) { FColorDlg = dialog; }

  // The striped fade along the lower edge: GradientColor1 at its top row,
  // GradientColor2 at its bottom row, over GradientSize + 1 rows (every other
  // one drawn). A size of 0 or less draws nothing.
  TColor GradientColor1() const { return FGradientColor1; }
  void SetGradientColor1(TColor color);
  TColor GradientColor2() const { return FGradientColor2; }
  void SetGradientColor2(TColor color);
  int GradientSize() const { return FGradientSize; }
  void SetGradientSize(int size);
  void SetGradient(int size, TColor color1, TColor color2);

  // The slot's controls (slot 1 or 2), for focusing and tests.
  MaskedEdit* SlotEdit(int slot) const;
  ColorSwatch* SlotSwatch(int slot) const;

  // A warning mark just left of the slot's label, `text` its tool tip; an
  // empty text takes it away. Shown only while the slot is; nothing moves.
  void SetSlotWarning(int slot, const QString& text);
  QString SlotWarning(int slot) const;
  // The slot's mark; null until the slot is first warned.
  WarningMark* SlotWarningMark(int slot) const;

  // What the slot sets, in words, for assistive technology: the edit's
  // accessible name is `subject` and the slot's colour ("Media player text
  // color: Text, on the portrait screen, FFFFFF"), its description
  // `description` and then the slot's warning. Until it is set, the subject
  // is the caption and the label.
  void SetSlotSubject(int slot, const QString& subject, const QString& description);

  // The colour of fade row `row` (0 at the top of the band), and whether it is
  // drawn; exposed so the band can be checked without reading pixels.
  static bool GradientRowDrawn(int row) { return row % 2 == 1; }
  static TColor GradientRowColor(TColor color1, TColor color2, int size, int row);

 signals:
  // A slot took a new colour; `index` is the slot's item index.
  void colorChanged(TColorPanel* sender, int index, TColor color);

 protected:
  // The current colour of item `index`, asked when a slot's index is set.
  // Black unless the owner's panels say otherwise. (Not asked while the
  // second constructor runs: the owner's override is not in place yet.)
  virtual TColor ExternalColor(int index);
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Slot {
    QLabel* label = nullptr;
    ColorTextEdit* edit = nullptr;
    ColorSwatch* swatch = nullptr;
    int labelRight = 0;
    WarningMark* mark = nullptr;  // made when first needed
    QString warning;
    QString subject;
    QString description;
  };

  void SetSlotColor(int s, TColor color);
  void SetSlotIndex(int s, int index);
  void SetSlotName(int s, const QString& name);
  void PlaceLabel(int s);
  // What a warning of more than one line adds to the panel's height.
  int WarningExtra() const;
  void PlaceMark(int s);
  // The accessible name and description of the slot's edit and swatch.
  void DescribeSlot(int s);
  void ApplyStacking();

  void EditChange(int s);
  void EditExit(int s);
  void SwatchClick(int s);

  Dialogs& FDialogs;
  QString FCaption;
  QString FWarningText;
  std::array<TColor, 2> FColors{0, 0};
  std::array<int, 2> FColorIndex{0, 0};
  TColorsName FColorsName;
  bool FTopBorder = true;
  bool FBottomBorder = false;
  TColor FGradientColor1 = 0;
  TColor FGradientColor2 = 0;
  int FGradientSize = 0;
  Dialogs* FColorDlg = nullptr;

  QLabel* FCaptionLabel = nullptr;
  QLabel* FWarningLabel = nullptr;
  QWidget* FTopBorderLine = nullptr;
  QWidget* FBottomBorderLine = nullptr;
  std::array<Slot, 2> FSlots;
};

}  // namespace velmora
