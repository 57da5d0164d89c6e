/*
 * Implements a line edit with a fixed input mask. SetEditMask parses the mask into one Position
 * per character, and in a masked edit every change overwrites slots in place, so the text length
 * stays equal to the number of positions. Key presses pass through keyPressEvent, the KeyDown and
 * KeyPress hooks, then HandleCharacter and TypeCharacter. Pastes from keys, the menu and the
 * middle button are offered to PasteWhole first and are otherwise typed one character at a time.
 * Masked changes go through Apply, which sets the text, the caret and the modified flag together.
 * The focus events mark when the user enters and leaves the edit: they keep the text Escape
 * restores and run the completeness check when the focus moves on.
 */
#include "widgets/masked_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "shell/dialogs.h"
#include "widgets/edit_accessible.h"

namespace velmora {

namespace {

// This is kept as the untranslated source text, so the same string feeds kInvalidInputMessage and
// the translated message ValidateEdit shows.
constexpr char kInvalidInput[] =
    QT_TRANSLATE_NOOP("velmora::MaskedEdit", "Invalid input value.  Use escape key to abandon changes");

// Splits "positions;literals;blank" at unescaped semicolons.
QStringList SplitMaskFields(const QString& mask) {
  // Backslash escapes keep their character only in the first field, where SetEditMask reads them
  // as literals, and a third or later semicolon stays part of the blank field. Example: "\;0;1;_"
  // splits into "\;0", "1" and "_".
  QStringList fields{QString()};
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (c == QLatin1Char('\\') && i + 1 < mask.size() && fields.size() == 1) {
      fields.back() += c;
      fields.back() += mask[++i];
    } else if (c == QLatin1Char(';') && fields.size() < 3) {
      fields.append(QString());
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The character a key press stands for, or a null QChar for keys that type
// nothing (arrows, Delete, function keys, Alt shortcuts).
QChar KeyCharacter(const QKeyEvent* e) {
  const int key = e->key();
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  switch (key) {
    case Qt::Key_Backspace:
      return QChar(8);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return QChar(9);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QChar(13);
    case Qt::Key_Escape:
      return QChar(27);
    default:
      break;
  }
  // Ctrl alone turns a letter into a control code: Ctrl+C gives 3, Ctrl+V gives 22 and Ctrl+X
  // gives 24, which HandleCharacter treats as copy, paste and cut. Every other Ctrl key types
  // nothing.
  if ((mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::MetaModifier))) {
    // Ctrl+A is the select-all command, not a character a filter may refuse.
    if (key > Qt::Key_A && key <= Qt::Key_Z) return QChar(key - Qt::Key_A + 1);
    return {};
  }
  // Alt and Meta combinations are shortcuts, not typing.
  if (mods & (Qt::AltModifier | Qt::MetaModifier)) return {};
  const QString text = e->text();
  if (text.isEmpty()) return {};
  const QChar c = text[0];
  // Only the first character of the event's text counts; remaining control characters and DEL give
  // a null character.
  return c.unicode() >= 32 && c.unicode() != 127 ? c : QChar();
}

}  // namespace

const QString MaskedEdit::kInvalidInputMessage = QString::fromLatin1(kInvalidInput);

MaskedEdit::MaskedEdit(Dialogs& dialogs, QWidget* parent) : QLineEdit(parent), dialogs_(dialogs) {
  // Install registers the accessibility factory only on its first call, so every construction may
  // call it.
  EditAccessible::Install();
  // Drops and input methods would bypass the mask; typing and pasting go
  // through it instead.
  setAcceptDrops(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool MaskedEdit::KeyDown(QKeyEvent*) { return false; }

void MaskedEdit::KeyPress(QChar&) {}

bool MaskedEdit::PasteWhole(const QString&) { return false; }

bool MaskedEdit::RevertTyping() {
  if (!modified_) return false;
  RestoreOnEscape();
  return true;
}

void MaskedEdit::SetEditMask(const QString& mask) {
  mask_text_ = mask;
  positions_.clear();
  const QStringList fields = SplitMaskFields(mask);
  // The blank is the first character of the third field; without one it falls back to an
  // underscore.
  blank_ = fields.size() > 2 && !fields[2].isEmpty() ? fields[2][0] : QLatin1Char('_');

  // The case mode in effect is stamped on each following position; the markers themselves take no
  // position.
  const QString& maskText = fields[0];
  int caseMode = 0;
  for (int i = 0; i < maskText.size(); ++i) {
    const QChar c = maskText[i];
    Position p;
    p.caseMode = caseMode;
    switch (c.unicode()) {
      case '>':
        caseMode = 1;
        continue;
      case '<':
        // The pair "<>" resets the case and consumes both characters; a lone "<" switches to lower
        // case.
        if (i + 1 < maskText.size() && maskText[i + 1] == QLatin1Char('>')) {
          caseMode = 0;
          ++i;
        } else {
          caseMode = -1;
        }
        continue;
      case '!':
        continue;
      case '\\':
        // A trailing backslash with nothing after it becomes a literal backslash.
        p.literal = i + 1 < maskText.size() ? maskText[++i] : c;
        break;
      case '_':
        p.literal = QLatin1Char(' ');
        break;
      case 'A':
        p.slot = Slot::AlphaNum;
        p.required = true;
        break;
      case 'a':
        p.slot = Slot::AlphaNum;
        break;
      case 'L':
        p.slot = Slot::Letter;
        p.required = true;
        break;
      case 'l':
        p.slot = Slot::Letter;
        break;
      case '0':
        p.slot = Slot::Digit;
        p.required = true;
        break;
      case '9':
        p.slot = Slot::Digit;
        break;
      case '#':
        p.slot = Slot::DigitSign;
        break;
      case 'C':
        p.slot = Slot::Any;
        p.required = true;
        break;
      case 'c':
        p.slot = Slot::Any;
        break;
      default:
        p.literal = c;
        break;
    }
    positions_.push_back(p);
  }
  // maxLength caps the text at one character per position; an unmasked edit keeps whatever limit
  // it had.
  if (Masked()) setMaxLength(static_cast<int>(positions_.size()));
  // Refitting keeps whatever of the current text still fits the new mask, counts as set by code,
  // and becomes the text Escape restores.
  Apply(Fit(text()), 0, false);
  restore_text_ = text();
}

bool MaskedEdit::Accepts(const Position& p, QChar c) const {
  const char16_t u = c.unicode();
  // Digit slots take only ASCII 0-9, while letter and alphanumeric slots use Qt's Unicode classes.
  const bool digit = u >= '0' && u <= '9';
  switch (p.slot) {
    case Slot::Literal:
      return false;
    case Slot::AlphaNum:
      return c.isLetterOrNumber();
    case Slot::Letter:
      return c.isLetter();
    case Slot::Digit:
      return digit;
    case Slot::DigitSign:
      return digit || u == '+' || u == '-';
    case Slot::Any:
      // Any takes every non-control character, a space included.
      return u >= 32;
  }
  return false;
}

QString MaskedEdit::Fit(const QString& text) const {
  if (!Masked()) return text;
  QString out;
  out.reserve(static_cast<int>(positions_.size()));
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    const Position& p = positions_[i];
    if (p.slot == Slot::Literal) {
      out += p.literal;
      continue;
    }
    QChar c = i < static_cast<std::size_t>(text.size()) ? text[static_cast<int>(i)] : blank_;
    // A space stands for a blank in Text() and SetText, so it becomes the mask's blank rather than
    // filling a slot. Example: with mask ">LL0" and blank '_', the text "a 5x" fits as "A_5".
    if (c == QLatin1Char(' ') || !Accepts(p, c))
      c = blank_;
    else if (p.caseMode > 0)
      c = c.toUpper();
    else if (p.caseMode < 0)
      c = c.toLower();
    out += c;
  }
  return out;
}

QString MaskedEdit::Text() const {
  if (!Masked()) return text();
  QString out = text();
  // Blanks are reported as spaces whatever blank the mask shows; literals stay as they are even
  // when they equal the blank.
  for (std::size_t i = 0; i < positions_.size() && i < static_cast<std::size_t>(out.size()); ++i)
    if (positions_[i].slot != Slot::Literal && out[static_cast<int>(i)] == blank_)
      out[static_cast<int>(i)] = QLatin1Char(' ');
  return out;
}

void MaskedEdit::SetText(const QString& value) {
  const QString fitted = Fit(value);
  Apply(fitted, 0, false);
  // A text set by code (a committed value) is what Escape should come back
  // to, not something older.
  restore_text_ = fitted;
}

bool MaskedEdit::IsComplete() const {
  // Both the blank and a space count as empty; an unmasked edit has no positions and is always
  // complete.
  const QString t = text();
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    if (!positions_[i].required) continue;
    if (i >= static_cast<std::size_t>(t.size()) || t[static_cast<int>(i)] == blank_ ||
        t[static_cast<int>(i)] == QLatin1Char(' '))
      return false;
  }
  return true;
}

int MaskedEdit::NextSlot(int from) const {
  for (int i = std::max(from, 0); i < static_cast<int>(positions_.size()); ++i)
    if (positions_[static_cast<std::size_t>(i)].slot != Slot::Literal) return i;
  return -1;
}

int MaskedEdit::PreviousSlot(int before) const {
  for (int i = std::min(before, static_cast<int>(positions_.size())) - 1; i >= 0; --i)
    if (positions_[static_cast<std::size_t>(i)].slot != Slot::Literal) return i;
  return -1;
}

void MaskedEdit::Apply(const QString& value, int cursor, bool byUser) {
  // The caret and the modified flag are updated even when the text itself is unchanged.
  if (value != text()) setText(value);
  setCursorPosition(cursor);
  modified_ = byUser;
}

bool MaskedEdit::ValidateEdit() {
  // The check passes silently for an unmasked edit, an untouched text or a complete one.
  if (!Masked() || !modified_ || IsComplete()) return true;
  // Taking the focus back keeps the user in the edit; entered_ stays set, so focusInEvent keeps
  // the restore text.
  if (isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
  const QString t = text();
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    if (positions_[i].required &&
        (i >= static_cast<std::size_t>(t.size()) || t[static_cast<int>(i)] == blank_)) {
      // The caret is put on the first required slot that still holds the blank.
      setCursorPosition(static_cast<int>(i));
      break;
    }
  }
  dialogs_.Beep();
  dialogs_.ShowMessage(MessageKind::Error, QCoreApplication::translate("velmora::MaskedEdit", kInvalidInput));
  return false;
}

void MaskedEdit::keyPressEvent(QKeyEvent* e) {
  // The hook runs before any other handling, so a subclass can claim keys the edit would otherwise
  // ignore.
  if (KeyDown(e)) {
    e->accept();
    return;
  }
  // Ctrl+V would otherwise meet the key filter as a character first.
  if (e->matches(QKeySequence::Paste) && !isReadOnly() && PasteWhole(QApplication::clipboard()->text())) {
    e->accept();
    return;
  }
  QChar c = KeyCharacter(e);
  if (!c.isNull()) {
    KeyPress(c);
    // KeyPress set the character to null, so the key is consumed without typing.
    if (c.isNull()) {
      e->accept();
      return;
    }
    // HandleCharacter returns false for Tab, and for Escape when there is nothing to abandon;
    // ignoring the event lets the parent use the key.
    if (HandleCharacter(c))
      e->accept();
    else
      e->ignore();
    return;
  }

  // Ctrl+C, V and X have already become characters, so these catch Ctrl+A and any other bindings
  // the platform has for cut, copy and paste.
  if (e->matches(QKeySequence::SelectAll)) return selectAll();
  if (e->matches(QKeySequence::Cut)) return CutSelection();
  if (e->matches(QKeySequence::Copy)) return CopySelection();
  if (e->matches(QKeySequence::Paste)) return PasteText(QApplication::clipboard()->text());
  switch (e->key()) {
    case Qt::Key_Delete:
      // Masked text is never shortened: Delete blanks a slot instead.
      if (Masked())
        DeleteForward();
      else
        QLineEdit::keyPressEvent(e);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      QLineEdit::keyPressEvent(e);
      return;
    default:
      // Every other key is ignored so the parent can use it.
      e->ignore();
      return;
  }
}

// Returns false for keys the edit leaves to its parent.
bool MaskedEdit::HandleCharacter(QChar c) {
  switch (c.unicode()) {
    case 8:
      Backspace();
      return true;
    case 9:
      return false;
    case 13:
      ValidateEdit();
      return true;
    case 27:
      if (!modified_) return false;  // nothing to abandon: let the window have it
      RestoreOnEscape();
      return true;
    case 3:
      CopySelection();
      return true;
    case 22:
      PasteText(QApplication::clipboard()->text());
      return true;
    case 24:
      CutSelection();
      return true;
    default:
      break;
  }
  if (c.unicode() < 32) return true;  // other control characters type nothing
  // A character a slot refuses, or one with no slot left, beeps but still counts as handled.
  if (!TypeCharacter(c)) dialogs_.Beep();
  return true;
}

bool MaskedEdit::TypeCharacter(QChar c) {
  if (isReadOnly()) return false;
  if (!Masked()) {
    insert(QString(c));
    modified_ = true;
    return true;
  }
  // Typing starts at the selection start or the caret and skips forward over literals. Example:
  // with mask "00-00" and the caret at 2, the character lands at 3 and the caret moves to 4.
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int pos = NextSlot(start);
  if (pos < 0) return false;
  const Position& p = positions_[static_cast<std::size_t>(pos)];
  if (!Accepts(p, c)) return false;
  if (p.caseMode > 0)
    c = c.toUpper();
  else if (p.caseMode < 0)
    c = c.toLower();

  // The selection is blanked before the character is written, so typing over a selection clears
  // all of it.
  if (hasSelectedText()) BlankSelection();
  QString t = text();
  t[pos] = c;
  const int next = NextSlot(pos + 1);
  // After the last slot the caret goes to the end of the text.
  Apply(t, next < 0 ? static_cast<int>(positions_.size()) : next, true);
  return true;
}

void MaskedEdit::BlankSelection() {
  const int start = selectionStart();
  const int end = start + static_cast<int>(selectedText().size());
  QString t = text();
  // Only slots are blanked; literals in the selection stay.
  for (int i = start; i < end && i < t.size(); ++i)
    if (positions_[static_cast<std::size_t>(i)].slot != Slot::Literal) t[i] = blank_;
  Apply(t, start, true);
}

void MaskedEdit::Backspace() {
  if (isReadOnly()) return;
  if (!Masked()) {
    backspace();
    modified_ = true;
    return;
  }
  if (hasSelectedText()) return BlankSelection();
  // Backspace steps back over literals to the previous slot, blanks it and leaves the caret on it.
  const int pos = PreviousSlot(cursorPosition());
  if (pos < 0) return;
  QString t = text();
  t[pos] = blank_;
  Apply(t, pos, true);
}

void MaskedEdit::DeleteForward() {
  if (isReadOnly()) return;
  if (hasSelectedText()) return BlankSelection();
  const int cursor = cursorPosition();
  const int pos = NextSlot(cursor);
  if (pos < 0) return;
  QString t = text();
  t[pos] = blank_;
  // Unlike Backspace, the caret stays where it was.
  Apply(t, cursor, true);
}

void MaskedEdit::CopySelection() {
  // Nothing is copied in password or hidden echo modes.
  if (hasSelectedText() && echoMode() == QLineEdit::Normal)
    QApplication::clipboard()->setText(selectedText());
}

void MaskedEdit::CutSelection() {
  if (!hasSelectedText() || isReadOnly()) return;
  CopySelection();
  // A masked cut blanks the slots instead of removing characters, so every position keeps its
  // place.
  if (Masked())
    BlankSelection();
  else
    del();
}

void MaskedEdit::PasteText(const QString& pasted) {
  if (isReadOnly() || PasteWhole(pasted)) return;
  // Typed character by character so the edit's key rule sees every one;
  // the first refused character ends the paste.
  for (QChar c : pasted) {
    // A control character such as a newline ends the paste, so only the first line of a multi-line
    // text is typed.
    if (c.unicode() < 32) break;
    KeyPress(c);
    if (c.isNull()) break;
    if (!TypeCharacter(c)) {
      dialogs_.Beep();
      break;
    }
  }
}

void MaskedEdit::RestoreOnEscape() {
  // The restored text is selected in full, so the next typed character replaces it.
  Apply(restore_text_, 0, false);
  selectAll();
}

void MaskedEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // Coming back from a message box or another window, or being pulled back by
  // a failed check, is not a new visit: keep the text Escape restores.
  if (entered_) return;
  entered_ = true;
  restore_text_ = text();
  modified_ = false;
}

void MaskedEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  const Qt::FocusReason reason = e->reason();
  // Moving to another window or a popup runs no check and keeps entered_, so returning is not a
  // new visit.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  // validating_ guards against the focus changes the check itself causes; with entered_ false
  // there is no visit to end.
  if (!entered_ || validating_) return;
  validating_ = true;
  const bool ok = ValidateEdit();
  validating_ = false;
  // A failed check leaves entered_ set, so the same visit goes on and the restore text is kept.
  if (!ok) return;
  entered_ = false;
  emit exited();
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent* e) {
  // The X11 middle-button paste would insert past the mask.
  if (e->button() == Qt::MiddleButton) {
    // Without a selection clipboard the middle click does nothing; it is accepted either way so
    // QLineEdit never inserts it.
    if (QApplication::clipboard()->supportsSelection())
      PasteText(QApplication::clipboard()->text(QClipboard::Selection));
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void MaskedEdit::contextMenuEvent(QContextMenuEvent* e) {
  // The standard menu's actions edit the text directly; these go through the mask.
  QMenu menu(this);
  const bool editable = !isReadOnly();
  // Cut, Paste and Delete are disabled on a read-only edit; Delete also needs a mask, because it
  // only blanks slots.
  menu.addAction(tr("Cu&t"), this, [this] { CutSelection(); })->setEnabled(editable && hasSelectedText());
  //: menu: Edit Context
  menu.addAction(tr("&Copy"), this, [this] { CopySelection(); })->setEnabled(hasSelectedText());
  //: menu: Edit Context
  menu.addAction(tr("&Paste"), this, [this] { PasteText(QApplication::clipboard()->text()); })
      ->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
  //: menu: Edit Context
  menu.addAction(tr("&Delete"), this, [this] { BlankSelection(); })
      ->setEnabled(editable && hasSelectedText() && Masked());
  menu.addSeparator();
  menu.addAction(tr("Select &All"), this, [this] { selectAll(); })->setEnabled(!text().isEmpty());
  // exec blocks until the menu closes, which is why the menu can live on the stack.
  menu.exec(e->globalPos());
}

}  // namespace velmora
