// The masked edit on its own: overwrite typing against the mask, the owner's
// key hook, the completeness check on Enter and on leaving, Escape.
#include <functional>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "tests/support/fake_dialogs.h"
#include "tests/support/masked_edit_input.h"
#include "widgets/masked_edit.h"

using velmora::FakeDialogs;
using velmora::MaskedEdit;
using velmora::MessageKind;

namespace {

// Six slots taking letters and digits, with a blank shown as a space. The rows below show '#' and
// '$' refused.
const QString kColorMask = QStringLiteral("AAAAAA;#; ");
// Three slots taking digits or a sign, each of which may stay blank, so an empty text is complete.
const QString kQualityMask = QStringLiteral("###;1; ");

// Keys as a string: '\b' Backspace, '\x7f' Delete, '\r' Enter, '\x1b' Escape,
// '<' and '>' caret left and right, anything else typed as itself.
void Type(QWidget* w, const QString& keys) {
  for (QChar c : keys) {
    switch (c.unicode()) {
      case '\b':
        QTest::keyClick(w, Qt::Key_Backspace);
        break;
      case 0x7f:
        QTest::keyClick(w, Qt::Key_Delete);
        break;
      case '\r':
        QTest::keyClick(w, Qt::Key_Return);
        break;
      case 0x1b:
        QTest::keyClick(w, Qt::Key_Escape);
        break;
      case '<':
        QTest::keyClick(w, Qt::Key_Left);
        break;
      case '>':
        QTest::keyClick(w, Qt::Key_Right);
        break;
      default:
        // Each other key is sent as its Latin-1 character.
        QTest::keyClick(w, c.toLatin1());
        break;
    }
  }
}

// An edit with key rules of its own, given by the test.
class HookedEdit : public MaskedEdit {
 public:
  using MaskedEdit::MaskedEdit;
  // When set, this decides in place of MaskedEdit::KeyDown, which is then not called.
  std::function<bool(QKeyEvent*)> down;
  // The hook may change the key or clear it to a null QChar, which refuses it. When unset, keys
  // pass through unchanged.
  std::function<void(QChar&)> press;

 protected:
  bool KeyDown(QKeyEvent* event) override { return down ? down(event) : MaskedEdit::KeyDown(event); }
  void KeyPress(QChar& key) override {
    if (press) press(key);
  }
};

}  // namespace

// Each test gets a fresh shown window holding the hooked edit and a plain line edit that takes the
// focus away from it.
class MaskedEditTest : public QObject {
  Q_OBJECT

 private:
  FakeDialogs dialogs;
  // The window owns both edit and other; cleanup deletes it, so those pointers are valid only
  // within one test.
  std::unique_ptr<QWidget> window;
  HookedEdit* edit = nullptr;
  QLineEdit* other = nullptr;
  // Counts the edit's exited signals, i.e. each time the focus has left it.
  int exits = 0;

  void EnterAt(int cursor) { velmora::EnterAt(edit, cursor); }

 private slots:
  // The window must be active before focus moves, otherwise the focus calls would not give focus
  // to the widgets. Each test then starts with other focused and the edit unvisited.
  void init() {
    dialogs.Clear();
    exits = 0;
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    edit = new HookedEdit(dialogs, window.get());
    other = new QLineEdit(window.get());
    layout->addWidget(edit);
    layout->addWidget(other);
    connect(edit, &MaskedEdit::exited, this, [this] { ++exits; });
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    other->setFocus();
    exits = 0;  // the edit had the focus first
  }
  void cleanup() { window.reset(); }

  // Text set by code is padded with blanks or cut to the mask, and refused characters become
  // blanks. For example, "12" becomes "12    ", which is incomplete, while "-7" becomes "-7 ",
  // which is complete because the quality slots may stay blank.
  void fitsTextToMask_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complete");
    QTest::newRow("colour padded") << kColorMask << "12"
                                   << "12    " << false;
    QTest::newRow("colour cut to six") << kColorMask << "12345678"
                                       << "123456" << true;
    QTest::newRow("colour refused chars blank") << kColorMask << "1#3$56"
                                                << "1 3 56" << false;
    QTest::newRow("quality empty") << kQualityMask << ""
                                   << "   " << true;
    QTest::newRow("quality sign") << kQualityMask << "-7"
                                  << "-7 " << true;
    QTest::newRow("quality letters") << kQualityMask << "7a"
                                     << "7  " << true;
    QTest::newRow("literals and case") << ">LL-00;1;_"
                                       << "ab-12"
                                       << "AB-12" << true;
    // '>' upper-cases and the '-' literal keeps its place, so "a" fills only the first slot: "A -
    // ".
    QTest::newRow("literal kept, blank as space") << ">LL-00;1;_"
                                                  << "a"
                                                  << "A -  " << false;
    // The backslash makes the A a literal, so "A5" fits the two positions as given.
    QTest::newRow("escaped literal") << "\\A0;1; "
                                     << "A5"
                                     << "A5" << true;
  }
  void fitsTextToMask() {
    QFETCH(QString, mask);
    QFETCH(QString, given);
    QFETCH(QString, text);
    QFETCH(bool, complete);
    edit->SetEditMask(mask);
    edit->SetText(given);
    QCOMPARE(edit->Text(), text);
    QCOMPARE(edit->IsComplete(), complete);
    // Text set by code never counts as the user's change.
    QVERIFY(!edit->Modified());
  }

  // Typing overwrites and never shifts. For example, "fA" at caret 2 of "000000" gives "00fA00"
  // with the caret at 4. At caret 6 there is no slot left, so the key only beeps. Backspace at 3
  // blanks slot 2 and leaves "456" in place.
  void typesOverSlots_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("beeps");
    QTest::newRow("overwrite in the middle") << kColorMask << "000000" << 2 << "fA"
                                             << "00fA00" << 4 << 0;
    QTest::newRow("full text: no room at the end") << kColorMask << "000000" << 6 << "1"
                                                   << "000000" << 6 << 1;
    QTest::newRow("char the slot refuses") << kColorMask << "000000" << 0 << "#"
                                           << "000000" << 0 << 1;
    QTest::newRow("backspace blanks, no shift") << kColorMask << "123456" << 3 << "\b"
                                                << "12 456" << 2 << 0;
    QTest::newRow("backspace at start") << kColorMask << "123456" << 0 << "\b"
                                        << "123456" << 0 << 0;
    QTest::newRow("delete blanks at caret") << kColorMask << "123456" << 1 << "\x7f"
                                            << "1 3456" << 1 << 0;
    QTest::newRow("caret keys then type") << kColorMask << "123456" << 0 << ">>9"
                                          << "129456" << 3 << 0;
    QTest::newRow("quality digits and sign") << kQualityMask << "" << 0 << "-5x"
                                             << "-5 " << 2 << 1;
    // After "AB" the caret skips the '-' literal, so '1' lands at 3 and the caret ends at 4.
    QTest::newRow("literal skipped") << ">LL-00;1;_"
                                     << "" << 0 << "ab1"
                                     << "AB-1 " << 4 << 0;
  }
  void typesOverSlots() {
    QFETCH(QString, mask);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, beeps);
    edit->SetEditMask(mask);
    edit->SetText(start);
    EnterAt(cursor);
    Type(edit, keys);
    QCOMPARE(edit->Text(), text);
    QCOMPARE(edit->cursorPosition(), caret);
    QCOMPARE(dialogs.beeps, beeps);
    // Refused keys only beep; typing never brings up a message.
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 0);
  }

  // Focus by Tab selects all, and typing '1' fills slot 0 and blanks the rest of the selection.
  // Backspace over already blank slots changes nothing, and Modified stays set from the first key.
  void typingOverSelectionBlanksIt() {
    edit->SetEditMask(kColorMask);
    edit->SetText(QStringLiteral("ABCDEF"));
    edit->setFocus(Qt::TabFocusReason);  // selects everything
    QVERIFY(edit->hasSelectedText());
    Type(edit, QStringLiteral("1"));
    QCOMPARE(edit->Text(), QStringLiteral("1     "));
    edit->setSelection(1, 2);
    Type(edit, QStringLiteral("\b"));
    QCOMPARE(edit->Text(), QStringLiteral("1     "));
    QVERIFY(edit->Modified());
  }

  // seen records each key as the hook received it, before any change. A key the hook refuses makes
  // the edit neither beep nor type.
  void hookFiltersTypedAndPastedKeys() {
    edit->SetEditMask(kColorMask);
    edit->SetText(QStringLiteral("000000"));
    QString seen;
    edit->press = [&](QChar& key) {
      seen += key;
      if (key == QLatin1Char('g'))
        key = QChar();  // refused by the owner
      else if (key == QLatin1Char('x'))
        key = QLatin1Char('E');  // the owner may change a key
    };
    EnterAt(0);
    Type(edit, QStringLiteral("1gx"));
    QCOMPARE(edit->Text(), QStringLiteral("1E0000"));
    QCOMPARE(dialogs.beeps, 0);  // the hook beeps for its own refusals
    QCOMPARE(seen, QStringLiteral("1gx"));

    // Paste types through the hook and stops at the first refusal.
    QApplication::clipboard()->setText(QStringLiteral("23g45"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->Text(), QStringLiteral("1E2300"));
    // Ctrl+V itself reaches the hook as character 22. The paste then types "23", stops at the
    // refused 'g', and "45" never arrives.
    QCOMPARE(seen, QString(QStringLiteral("1gx") + QChar(22) + QStringLiteral("23g")));
  }

  // Two Backspaces from the end blank slots 5 and 4. Enter then beeps, shows the error message,
  // and moves the caret to slot 4.
  void enterWithBlankSlotReportsAndKeepsFocus() {
    edit->SetEditMask(kColorMask);
    edit->SetText(QStringLiteral("123456"));
    EnterAt(6);
    Type(edit, QStringLiteral("\b\b\r"));
    QCOMPARE(dialogs.beeps, 1);
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 1);
    QCOMPARE(dialogs.Last()->icon, MessageKind::Error);
    QCOMPARE(dialogs.Last()->text, QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->cursorPosition(), 4);  // at the first blank slot
    QCOMPARE(edit->Text(), QStringLiteral("1234  "));
  }

  // Delete blanks slot 0, so the move to other is undone: no exited signal, one beep and one
  // message.
  void leavingWithBlankSlotIsRefusedUntilEscape() {
    edit->SetEditMask(kColorMask);
    edit->SetText(QStringLiteral("ABCDEF"));
    EnterAt(0);
    Type(edit, QStringLiteral("\x7f"));
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(edit->hasFocus());
    QCOMPARE(exits, 0);
    QCOMPARE(dialogs.beeps, 1);
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 1);

    // Pulled back by the check is not a new visit: Escape still knows ABCDEF.
    Type(edit, QStringLiteral("9\b\x1b"));
    QCOMPARE(edit->Text(), QStringLiteral("ABCDEF"));
    QVERIFY(!edit->Modified());
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(other->hasFocus());
    QCOMPARE(exits, 1);
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 1);
  }

  // The check runs only after the user has changed the text during the visit.
  void noCheckWithoutUserChangeOrForOtherWindows() {
    edit->SetEditMask(kColorMask);
    edit->SetText(QStringLiteral("12"));  // incomplete, but not the user's doing
    EnterAt(0);
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(exits, 1);
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 0);

    // Another window taking the focus is not leaving the edit.
    EnterAt(0);
    Type(edit, QStringLiteral("\x7f"));
    // A focus-out with ActiveWindowFocusReason is ignored here, even with a blank slot typed in.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &out);
    QCOMPARE(exits, 1);
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 0);
  }

  // Escape goes back to the text held when the visit began, or to the last text set by code during
  // the visit. Typed "22" is therefore lost, and so is "44".
  void escapeRestoresTextOfThisVisit() {
    edit->SetEditMask(kColorMask);
    edit->SetText(QStringLiteral("111111"));
    EnterAt(0);
    Type(edit, QStringLiteral("22"));
    // A value committed by code meanwhile becomes the one to come back to.
    edit->SetText(QStringLiteral("333333"));
    Type(edit, QStringLiteral("44\x1b"));
    QCOMPARE(edit->Text(), QStringLiteral("333333"));

    // Escape with nothing to abandon is left to the window.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit, &esc);
    // The event is left unaccepted, so the window may use Escape itself.
    QVERIFY(!esc.isAccepted());

    // A new visit records "333333" again, so Escape after '5' restores it.
    other->setFocus(Qt::TabFocusReason);
    EnterAt(0);
    Type(edit, QStringLiteral("5\x1b"));
    QCOMPARE(edit->Text(), QStringLiteral("333333"));
  }

  // "1" at slot 0 gives "100000", then Backspace blanks slot 0, giving " 00000". SetText with the
  // same text emits nothing.
  void changeHookSeesEveryTextChange() {
    edit->SetEditMask(kColorMask);
    edit->SetText(QStringLiteral("000000"));
    QStringList texts;
    connect(edit, &QLineEdit::textChanged, this, [&] { texts << edit->Text(); });
    EnterAt(0);
    Type(edit, QStringLiteral("1\b"));
    edit->SetText(QStringLiteral("ABCDEF"));
    edit->SetText(QStringLiteral("ABCDEF"));  // unchanged: no call
    QCOMPARE(texts, (QStringList{"100000", " 00000", "ABCDEF"}));
  }

  // The hook ignores modifiers, so Ctrl+PageUp also counts. Returning true leaves the text as
  // SetText padded it, "75 ".
  void keyDownHookSeesNonCharacterKeys() {
    edit->SetEditMask(kQualityMask);
    edit->SetText(QStringLiteral("75"));
    int pageUps = 0;
    edit->down = [&](QKeyEvent* e) {
      if (e->key() != Qt::Key_PageUp) return false;
      ++pageUps;
      return true;
    };
    EnterAt(0);
    QTest::keyClick(edit, Qt::Key_PageUp);
    QTest::keyClick(edit, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(pageUps, 2);
    QCOMPARE(edit->Text(), QStringLiteral("75 "));
  }
};

QTEST_MAIN(MaskedEditTest)
#include "masked_edit_test.moc"
