#include "widgets/color_text_edit.h"

#include <optional>
#include <string>

#include <QKeyEvent>

#include "shell/dialogs.h"
#include "widgets/qt_text.h"

namespace velmora {

ColorTextEdit::ColorTextEdit(Dialogs& dialogs, QWidget* parent)
    : MaskedEdit(dialogs, parent), dialogs_(dialogs) {
  SetEditMask(QStringLiteral("AAAAAA;#; "));
  SetText(QStringLiteral("000000"));
}

TColor ColorTextEdit::TextColor() const { return ColorTextToColor(Text().toLatin1().toStdString()); }

bool ColorTextEdit::KeyDown(QKeyEvent* event) {
  // The keys a combo box opens its list with: the dialog is this edit's list.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool opens = (event->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
                     (event->key() == Qt::Key_Down && mods == Qt::AltModifier);
  if (opens) emit colorDialogRequested();
  return opens;
}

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
