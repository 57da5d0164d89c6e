/*
 * Supplies the accessibility interface for MaskedEdit widgets. A factory, registered once by
 * Install, creates an EditAccessible for each MaskedEdit, and that object answers both the widget
 * queries and the text interface from the edit's displayed text. Text queries cut the displayed
 * text into pieces through Piece and PieceAt: single characters, runs of word characters, runs of
 * spaces, lone other characters, or the whole text as one line. textAtOffset returns the piece
 * holding an offset, and textBeforeOffset and textAfterOffset step one piece back or forward from
 * that piece's edges.
 */
#include "widgets/edit_accessible.h"

#include <QLineEdit>

#include <algorithm>

#include "widgets/masked_edit.h"

namespace velmora {

namespace {

// Qt tries the factory with the object's class name and then with each base class name, so
// subclasses also reach the MaskedEdit branch; any other object gets null and keeps Qt's own
// interface.
QAccessibleInterface* EditFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(MaskedEdit::staticMetaObject.className()))
    if (auto* edit = qobject_cast<MaskedEdit*>(object)) return new EditAccessible(edit);
  return nullptr;
}

enum class Kind { Word, Space, Other };

Kind KindOf(QChar c) {
  if (c.isLetterOrNumber() || c == QLatin1Char('_')) return Kind::Word;
  if (c.isSpace()) return Kind::Space;
  return Kind::Other;
}

// The piece of `text` that holds `offset` (0 <= offset < size): a run of word
// characters, a run of spaces, or one other character.
void PieceAt(const QString& text, int offset, int* start, int* end) {
  // Example: in "ab  c" at offset 3 the kind is Space, s walks back to 2 and e forward to 4,
  // giving [2, 4); an Other character such as '-' stays a one-character piece.
  const Kind kind = KindOf(text[offset]);
  int s = offset, e = offset + 1;
  if (kind != Kind::Other) {
    while (s > 0 && KindOf(text[s - 1]) == kind) --s;
    while (e < text.size() && KindOf(text[e]) == kind) ++e;
  }
  *start = s;
  *end = e;
}

// The piece of the given boundary that holds `offset`; false when there is
// none (an empty text, or an offset at the end for characters).
bool Piece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) {
  const int size = static_cast<int>(text.size());
  switch (boundary) {
    case QAccessible::CharBoundary:
      // An offset equal to the size is the caret after the last character and holds no character.
      if (offset >= size) return false;
      *start = offset;
      *end = offset + 1;
      return true;
    case QAccessible::WordBoundary:
      if (size == 0) return false;
      // At the end a word query means the last word.
      PieceAt(text, offset < size ? offset : size - 1, start, end);
      return true;
    // Every other boundary covers the whole text, since a line edit holds a single line.
    default:  // one line: sentence, paragraph, line and the whole text alike
      if (size == 0) return false;
      *start = 0;
      *end = size;
      return true;
  }
}

// Both offsets at -1 mark an answer with no valid range.
QString Nothing(int* start, int* end) {
  *start = *end = -1;
  return {};
}

}  // namespace

EditAccessible::EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

void EditAccessible::Install() {
  // The function-local static runs the lambda only once, so the call made by every MaskedEdit
  // constructor registers the factory just one time.
  static const bool installed = [] {
    QAccessible::installFactory(EditFactory);
    return true;
  }();
  static_cast<void>(installed);
}

// The cast holds because the constructor only ever receives a QLineEdit.
QLineEdit* EditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

// displayText is what the user sees, so in password echo mode the offsets count the masking
// characters, not the hidden text.
QString EditAccessible::Shown() const { return Edit()->displayText(); }

void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The text interface is this object's own QAccessibleTextInterface base; every other interface
  // kind comes from the widget default.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString EditAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      // The designed name wins over a buddy label's text; an edit without one
      // still has its label's.
      return Edit()->accessibleName().isEmpty() ? QAccessibleWidget::text(t) : Edit()->accessibleName();
    case QAccessible::Value:
      // A password or no-echo edit reports an empty value, so its hidden text is never read out.
      return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : QString();
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessible::State EditAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  // editable and readOnly always take opposite values, both following the edit's read-only flag.
  s.editable = !Edit()->isReadOnly();
  s.readOnly = Edit()->isReadOnly();
  s.selectableText = true;
  return s;
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> EditAccessible::relations(
    QAccessible::Relation match) const {
  // A buddy label would be read in place of the name.
  const auto rest = QAccessible::Relation(match & ~QAccessible::Label);
  // With the Label bit cleared, a request for labels alone becomes zero and gets an empty list;
  // any other bits still get the base answer.
  return rest ? QAccessibleWidget::relations(rest)
              : QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>();
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // A line edit has at most one selection; any other index, or no selection, leaves both offsets
  // at 0.
  if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
  *startOffset = Edit()->selectionStart();
  *endOffset = Edit()->selectionEnd();
}

int EditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

// Since only one selection can exist, adding one replaces the current selection.
void EditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void EditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Edit()->deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const int size = characterCount();
  // Both offsets are clamped into the text; a start after the end gives a negative length, which
  // QLineEdit accepts.
  startOffset = std::clamp(startOffset, 0, size);
  endOffset = std::clamp(endOffset, 0, size);
  Edit()->setSelection(startOffset, endOffset - startOffset);
}

int EditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void EditAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString EditAccessible::text(int startOffset, int endOffset) const {
  const QString shown = Shown();
  const int size = static_cast<int>(shown.size());
  startOffset = std::clamp(startOffset, 0, size);
  // A negative end means the end of the text; otherwise the end is kept between start and size, so
  // text(3, 1) on "abcdef" returns an empty string.
  endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
  return shown.mid(startOffset, endOffset - startOffset);
}

QString EditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
  const QString shown = Shown();
  if (offset == -2) offset = cursorPosition();  // the caret, in AT-SPI's terms
  // An offset equal to the size is allowed: it is the caret after the last character, where a word
  // query gives the last word.
  if (offset < 0 || offset > shown.size()) return Nothing(startOffset, endOffset);
  // With no piece (an empty text, or a character query at the end), both offsets collapse onto the
  // offset and the text is empty.
  if (!Piece(shown, offset, boundaryType, startOffset, endOffset)) {
    *startOffset = *endOffset = offset;
    return {};
  }
  return shown.mid(*startOffset, *endOffset - *startOffset);
}

QString EditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  const QString shown = Shown();
  if (offset == -2) offset = cursorPosition();
  if (offset < 0 || offset > shown.size()) return Nothing(startOffset, endOffset);
  int start = offset, end = offset;
  // The piece before the one that holds the offset (or ends at the end).
  if (!Piece(shown, offset, boundaryType, &start, &end)) start = offset;
  // At the end, a character query has no piece, so start stays at the offset and the previous
  // character is returned; a piece that starts the text has nothing before it.
  if (start <= 0) return Nothing(startOffset, endOffset);
  // The piece holding the character just before the current piece's start is the previous piece.
  // Example: in "ab cd" at offset 4 with words, the current piece is [3, 5), so the answer is " "
  // at [2, 3).
  Piece(shown, start - 1, boundaryType, startOffset, endOffset);
  return shown.mid(*startOffset, *endOffset - *startOffset);
}

QString EditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
  const QString shown = Shown();
  if (offset == -2) offset = cursorPosition();
  // Unlike the other two queries, an offset at the end is rejected here, since nothing can follow
  // it.
  if (offset < 0 || offset >= shown.size()) return Nothing(startOffset, endOffset);
  int start = offset, end = offset;
  Piece(shown, offset, boundaryType, &start, &end);
  // When the current piece reaches the end of the text, there is no next piece.
  if (end >= shown.size()) return Nothing(startOffset, endOffset);
  Piece(shown, end, boundaryType, startOffset, endOffset);
  return shown.mid(*startOffset, *endOffset - *startOffset);
}

int EditAccessible::characterCount() const { return static_cast<int>(Shown().size()); }

QRect EditAccessible::characterRect(int offset) const {
  const QString shown = Shown();
  if (offset < 0 || offset >= shown.size()) return {};
  // Measured from the caret, which already counts margins and scrolling.
  const QFontMetrics metrics = Edit()->fontMetrics();
  const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int caretX = metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
  // Example: with the caret centre at x 40 and cursor 2, the first two characters 14 pixels wide
  // and the first five 35 wide, character 5 starts at 40 + 35 - 14 = 61.
  const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) - caretX;
  const QRect local(x, caret.top(), metrics.horizontalAdvance(shown[offset]), caret.height());
  // The rectangle is returned in screen coordinates, as the point in offsetAtPoint is read.
  return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Edit()->mapFromGlobal(point);
  // A point outside the edit's own rectangle maps to -1.
  return Edit()->rect().contains(local) ? Edit()->cursorPositionAt(local) : -1;
}

// Only the start is brought into view, by moving the caret there.
void EditAccessible::scrollToSubstring(int startIndex, int) { setCursorPosition(startIndex); }

QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // One run of text without attributes of its own.
  const int size = characterCount();
  // As in the other offset queries, an offset equal to the size is allowed; the whole text is one
  // run with no attributes.
  if (offset < 0 || offset > size) return Nothing(startOffset, endOffset);
  *startOffset = 0;
  *endOffset = size;
  return {};
}

}  // namespace velmora
