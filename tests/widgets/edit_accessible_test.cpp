// What a screen reader gets from our line edits: character, word and line
// queries at every offset (Qt's own answer loops on words), and the designed
// name in place of a buddy label's text.
#include <memory>

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include "tests/support/fake_dialogs.h"
#include "widgets/color_text_edit.h"
#include "widgets/masked_edit.h"

using namespace velmora;

// Each test builds its own window and edit, so the window deletes the edit when the test returns.
class EditAccessibleTest : public QObject {
  Q_OBJECT

 private:
  // Handed to every edit these tests create; it is not cleared between tests.
  FakeDialogs dialogs;

 private slots:
  // The rows cover six hex digits, text with a doubled space, punctuation and a hyphen, and an
  // empty text for which the loop runs at offset 0 only.
  void AnswersEveryBoundaryAtEveryOffset_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("colour");
    QTest::newRow("colour edit") << QStringLiteral("FF8800") << true;
    QTest::newRow("words and signs") << QStringLiteral("Text  color: 1A, on-screen") << false;
    QTest::newRow("empty") << QString() << false;
  }
  void AnswersEveryBoundaryAtEveryOffset() {
    QFETCH(QString, text);
    QFETCH(bool, colour);
    QWidget window;
    // A ColorTextEdit is driven through its MaskedEdit base, so both widgets must give the same
    // answers.
    MaskedEdit* edit = colour ? new ColorTextEdit(dialogs, &window) : new MaskedEdit(dialogs, &window);
    edit->SetText(text);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(node);
    QAccessibleTextInterface* texts = node->textInterface();
    QVERIFY(texts);
    const int size = static_cast<int>(text.size());
    QCOMPARE(texts->characterCount(), size);
    QCOMPARE(texts->text(0, size), text);

    using B = QAccessible::TextBoundaryType;
    const B boundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                            QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                            QAccessible::LineBoundary};
    for (B boundary : boundaries) {
      for (int offset = 0; offset <= size; ++offset) {
        const QString where = QStringLiteral("boundary %1 offset %2").arg(boundary).arg(offset);
        // The -9 values catch a call that leaves start and end unset, because the start >= 0 check
        // then fails.
        int start = -9, end = -9;
        const QString at = texts->textAtOffset(offset, boundary, &start, &end);
        // At the end, a character query has nothing to return, and an empty text has nothing for
        // any boundary. Other boundaries return the last unit, e.g. the word "FF8800" (0..6) at
        // offset 6.
        if (offset == size && (boundary == QAccessible::CharBoundary || size == 0)) {
          QVERIFY2(at.isEmpty(), qPrintable(where));
        } else {
          QVERIFY2(start >= 0 && start <= offset && end <= size && start < end, qPrintable(where));
          // The unit must cover the offset, except at the end, where it is the last unit.
          QVERIFY2(offset < end || offset == size, qPrintable(where));
          QCOMPARE(at, text.mid(start, end - start));
        }
        if (boundary == QAccessible::CharBoundary && offset < size) QCOMPARE(at, QString(text[offset]));
        // A line edit holds one line, so every offset, the end included, gets the whole text.
        if (boundary == QAccessible::LineBoundary && size > 0) QCOMPARE(at, text);

        int bStart = -9, bEnd = -9;
        const QString before = texts->textBeforeOffset(offset, boundary, &bStart, &bEnd);
        // An empty answer means there is no unit before the offset. Only non-empty answers are
        // checked.
        if (!before.isEmpty()) {
          QVERIFY2(bEnd <= offset && bStart < bEnd, qPrintable(where));
          QCOMPARE(before, text.mid(bStart, bEnd - bStart));
        }
        int aStart = -9, aEnd = -9;
        const QString after = texts->textAfterOffset(offset, boundary, &aStart, &aEnd);
        if (!after.isEmpty()) {
          // The unit after must start past the offset, not merely at it.
          QVERIFY2(aStart > offset && aEnd <= size, qPrintable(where));
          QCOMPARE(after, text.mid(aStart, aEnd - aStart));
        }
      }
      // Offsets past either end answer nothing.
      int start = 0, end = 0;
      QVERIFY(texts->textAtOffset(size + 1, boundary, &start, &end).isEmpty());
      QVERIFY(texts->textAtOffset(-1, boundary, &start, &end).isEmpty());
    }
  }

  // Offsets in "Text color: 1A": "Text" 0..4, the space 4..5, "color" 5..10, "1A" 12..14. The
  // separator between words counts as a unit of its own, as both " " answers show.
  void WordsAreWholeWords() {
    QWidget window;
    auto* edit = new MaskedEdit(dialogs, &window);
    edit->SetText(QStringLiteral("Text color: 1A"));
    QAccessibleTextInterface* texts = QAccessible::queryAccessibleInterface(edit)->textInterface();
    int start = 0, end = 0;
    QCOMPARE(texts->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QStringLiteral("Text"));
    QCOMPARE(texts->textAfterOffset(2, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
    QCOMPARE(texts->textAtOffset(7, QAccessible::WordBoundary, &start, &end), QStringLiteral("color"));
    QCOMPARE(texts->textBeforeOffset(7, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
    QCOMPARE(texts->textAtOffset(14, QAccessible::WordBoundary, &start, &end), QStringLiteral("1A"));
    QCOMPARE(start, 12);
    // The caret, as AT-SPI asks for it.
    edit->setCursorPosition(6);
    // Caret 6 lies inside "color" (5..10).
    QCOMPARE(texts->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), QStringLiteral("color"));
  }

  // A buddy label would otherwise supply the name. The designed name must win, and the label must
  // not also be reported as a relation.
  void NameIsTheDesignedNameNotTheLabel() {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Color &#"), &window);
    auto* edit = new ColorTextEdit(dialogs, &window);
    label->setBuddy(edit);
    layout->addWidget(label);
    layout->addWidget(edit);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(edit);
    const QString designed = QStringLiteral(
        "Media player text color: Text, on the portrait, landscape and search screens, FFFFFF");
    edit->setAccessibleName(designed);
    QCOMPARE(node->text(QAccessible::Name), designed);
    QVERIFY(node->relations(QAccessible::Label).isEmpty());
    QCOMPARE(node->role(), QAccessible::EditableText);
    QVERIFY(node->state().editable);
    edit->SetText(QStringLiteral("12AB34"));
    // The accessible value follows the text set by code.
    QCOMPARE(node->text(QAccessible::Value), QStringLiteral("12AB34"));
  }
};

QTEST_MAIN(EditAccessibleTest)
#include "edit_accessible_test.moc"
