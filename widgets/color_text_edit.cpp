#include "widgets/color_text_edit.h"

#include <optional>
#include <string>

#include "shell/dialogs.h"
#include "widgets/qt_text.h"

namespace velmora {

ColorTextEdit::ColorTextEdit(Dialogs& dialogs, QWidget* parent)
    : MaskedEdit(dialogs, parent), dialogs_(dialogs) {
  SetEditMask(QStringLiteral("AAAAAA;#; "));
  SetText(QStringLiteral("000000"));
}

TColor ColorTextEdit::TextColor() const { return ColorTextToColor(Text().toLatin1().toStdString()); }

void ColorTextEdit::KeyPress(QChar& key) {
  switch (key.unicode()) {
    case 8:
    case 9:
    case 27:
      return;
    case 13:
      if (IsComplete()) emit colorEntered(TextColor());
      return;
    default:
      break;
  }
  if (IsHexDigit(key)) return;
  key = QChar();
  dialogs_.Beep();
}

bool ColorTextEdit::PasteWhole(const QString& text) {
  const std::optional<TColor> color = ParseColorText(text.toStdString());
  if (!color) {
    dialogs_.Beep();
    return true;
  }
  // The text first: a colour the slot already holds commits nothing, but the
  // edit must show it all the same.
  SetText(QString::fromStdString(ColorToColorText(*color)));
  emit colorEntered(*color);
  return true;
}

}  // namespace velmora
