#pragma once
// ColorTextEdit: a colour as six hexadecimal digits, with the key rule every
// colour edit of the program follows: 0-9, A-F, a-f, Backspace, Tab and
// Escape are taken, every other character beeps and is dropped, and Enter on
// a complete text enters its colour (colorEntered). On an incomplete text
// Enter is left to the edit's own check, which reports it. A paste of a
// colour in a common form ("#FF8800", "0xff8800", "#f80") replaces the whole
// text and enters its colour; any other paste beeps and changes nothing.
// F4 and Alt+Down ask for the colour dialog (colorDialogRequested), as a
// click on the swatch beside the edit does.
#include "base/color_value.h"
#include "widgets/masked_edit.h"

namespace velmora {

class ColorTextEdit : public MaskedEdit {
  Q_OBJECT

 public:
  // Starts as "000000". `dialogs` gives the beeps; it must outlive the edit.
  ColorTextEdit(Dialogs& dialogs, QWidget* parent);

  // The colour the text reads as; meaningful for a complete text.
  TColor TextColor() const;

 signals:
  void colorEntered(TColor color);
  void colorDialogRequested();

 protected:
  bool KeyDown(QKeyEvent* event) override;
  void KeyPress(QChar& key) override;
  bool PasteWhole(const QString& text) override;

 private:
  Dialogs& dialogs_;
};

}  // namespace velmora
