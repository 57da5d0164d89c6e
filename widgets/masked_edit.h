#pragma once
// A one-line edit with a fixed input mask: every position of the text is either
// a literal or a slot for one character of a given class, the user types over
// the slots (never inserts or shifts), and a blank slot shows the mask's blank
// character.
//
// Mask text: "<positions>;<keep literals>;<blank>", e.g. "AAAAAA;#; " (six
// required letters or digits, blank shown as a space) or "###;1; " (three
// optional digits or signs). Position characters:
//   A required letter or digit    a optional letter or digit
//   L required letter             l optional letter
//   0 required digit              9 optional digit
//   # optional digit, + or -
//   C required character          c optional character
//   >  upper-cases what follows   <  lower-cases what follows   <> stops that
//   \x the literal x              _ a literal space
//   !  accepted and ignored       anything else: a literal
// The literals field is accepted for compatibility; Text() always keeps literals.
//
// Key handling, in order, for every key press (an edit with rules of its own
// overrides KeyDown and KeyPress):
//   1. KeyDown sees the raw key event; returning true consumes it.
//   2. A key that yields a character (printable, Backspace 8, Tab 9, Enter 13,
//      Escape 27, Ctrl+letter 2..26) goes to KeyPress first, which may change
//      it or discard it by setting it to a null QChar (the override beeps
//      itself when it refuses a key).
//   3. The edit then applies it: a character is typed over the next slot (or
//      beeps when it does not fit the slot or no slot is left), Backspace blanks
//      the slot before the caret, Enter runs the completeness check, Escape
//      restores the text held when the edit got the focus (or last set by
//      code since), Ctrl+C/X/V copy,
//      cut and paste (pasted text is typed character by character through
//      KeyPress, so it meets the same filter as typing).
//   Ctrl+A selects the whole text (whatever KeyPress would say to a
//   character); Delete blanks the slot at the caret; arrows, Home and End move the caret;
//   other keys (Up, Down, Page Up, ...) pass on to the parent.
//
// Completeness check (on Enter and when the focus moves to another control of
// the window): if the user changed the text and a required slot is still blank,
// the edit beeps, keeps the focus and shows "Invalid input value.  Use escape
// key to abandon changes" with the error icon. exited() is emitted only when
// the check passes. Losing the focus to another window or a popup runs no check.
#include <QLineEdit>
#include <QString>
#include <vector>

namespace velmora {

class Dialogs;

class MaskedEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit MaskedEdit(Dialogs& dialogs, QWidget* parent = nullptr);

  // Sets the mask and re-fits the current text to it. An empty mask makes the
  // edit a plain line edit (hooks still run).
  void SetEditMask(const QString& mask);
  QString EditMask() const { return mask_text_; }

  // The text, one character per mask position, blanks as spaces. Use these
  // rather than QLineEdit::text()/setText(): SetText fits the text to the mask
  // (characters a slot refuses become blanks, missing ones are padded).
  QString Text() const;
  void SetText(const QString& text);

  // True when every required slot holds a character.
  bool IsComplete() const;
  // True when the user has changed the text since it was last set, restored or
  // the edit got the focus.
  bool Modified() const { return modified_; }

  // The text Escape brings back: the text held when the edit got the focus, or
  // the text last set by code since then.
  QString RestoreText() const { return restore_text_; }

  // Runs the completeness check now (what Enter does). True when it passed.
  bool ValidateEdit();

  // Takes back what the user typed since the text was last set, as Escape
  // does; false when nothing was typed.
  bool RevertTyping();

  static const QString kInvalidInputMessage;

  // Every change of the text, by the user or by code, is QLineEdit's
  // textChanged.
 signals:
  // The focus moved on to another control of the window and the check passed.
  void exited();

 protected:
  // See the key handling order above; the defaults take every key.
  virtual bool KeyDown(QKeyEvent* event);
  virtual void KeyPress(QChar& key);
  // Every paste (keys, menu, middle button) is offered here first; an edit
  // that holds one whole value takes it and returns true. The default
  // returns false and the text is typed in through KeyPress.
  virtual bool PasteWhole(const QString& text);

  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  enum class Slot { Literal, AlphaNum, Letter, Digit, DigitSign, Any };
  struct Position {
    Slot slot = Slot::Literal;
    bool required = false;
    int caseMode = 0;  // 1 upper, -1 lower
    QChar literal;
  };

  bool Masked() const { return !positions_.empty(); }
  bool Accepts(const Position& p, QChar c) const;
  QString Fit(const QString& text) const;
  int NextSlot(int from) const;        // first slot at or after from, -1 when none
  int PreviousSlot(int before) const;  // last slot before `before`, -1 when none
  void Apply(const QString& text, int cursor, bool byUser);

  bool HandleCharacter(QChar c);
  bool TypeCharacter(QChar c);
  void Backspace();
  void DeleteForward();
  void BlankSelection();
  void CopySelection();
  void CutSelection();
  void PasteText(const QString& text);
  void RestoreOnEscape();

  Dialogs& dialogs_;
  QString mask_text_;
  std::vector<Position> positions_;
  QChar blank_ = QLatin1Char(' ');
  bool modified_ = false;
  bool entered_ = false;     // has the focus from this window's point of view
  bool validating_ = false;  // the check is moving the focus back
  QString restore_text_;
};

}  // namespace velmora
