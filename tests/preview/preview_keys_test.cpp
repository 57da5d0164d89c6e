// The key rules of the preview window's quality and colour edits, the
// colour dialog behind the swatch, and the window without a mouse: the Tab
// order, the dialog from the keyboard, the focus on the picture.
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "preview/preview_form.h"
#include "preview/preview_view.h"
#include "tests/preview/preview_parts.h"
#include "tests/support/masked_edit_input.h"
#include "widgets/color_swatch.h"
#include "widgets/masked_edit.h"

using namespace velmora;

// Qt Test runs each private slot as one test, calling init before and cleanup after it, so every
// test gets a freshly built form and fake host; the form, host and helpers such as EnterAt and
// SelectFormat come from the privately inherited PreviewParts.
class PreviewKeysTest : public QObject, private PreviewParts {
  Q_OBJECT

 private:
  // Shortcut to the host's scripted dialogs, which count beeps, record every dialog shown and hand
  // out queued colour answers.
  FakeDialogs& dialogs() { return host->dialogs; }

  // JPEG selected (so both edits are on show), the window shown and active.
  void ShowJpeg() {
    SelectFormat(*form, kPreviewFormatJpeg);
    form->show();
    // Key clicks and focus checks below need the window to be active, not merely shown.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

 private slots:
  void init() {
    MakeParts();
    ShowJpeg();
    // Cleared after showing, so beeps or dialogs from building and showing the window never count
    // toward a test's expected numbers.
    dialogs().Clear();
  }
  void cleanup() { DropParts(); }

  void qualityTyping_data() {
    QTest::addColumn<QString>("start");  // set by code: the quality follows it when valid
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");  // the edit afterwards, blanks trimmed
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("beeps");

    // The caret sits after "10", so the 0 appends to make 100, the top of the quality range, which
    // is accepted without a beep.
    QTest::newRow("10 then 0 makes 100") << "10" << 2 << "0"
                                         << "100" << 100 << 0;
    // Any digit after 75 makes a three-digit number of 750 or more, above 100, so each is refused
    // with one beep and the quality stays 75.
    for (const char* d : {"0", "1", "5", "9"})
      QTest::newRow(qPrintable(QStringLiteral("75 then %1 refused").arg(QLatin1String(d))))
          << "75" << 2 << d << "75" << 75 << 1;
    // Each digit moves the slider, which must not move the caret back.
    QTest::newRow("100 typed into an empty edit") << "" << 0 << "100"
                                                  << "100" << 100 << 0;
    // The edit may show "0" while typing, but 0 is below the lowest quality of 1, so the quality
    // and slider keep their previous 75.
    QTest::newRow("0 into an empty edit") << "" << 0 << "0"
                                          << "0" << 75 << 0;
    // Typing at caret 0 replaces the digit there rather than inserting, so "75" becomes "15" and
    // the quality follows at once.
    QTest::newRow("over the first digit") << "75" << 0 << "1"
                                          << "15" << 15 << 0;
    // Replacing the 1 of "100" would give 200, above the top of the range, so the keystroke is
    // refused.
    QTest::newRow("2 over the 1 of 100 refused") << "100" << 0 << "2"
                                                 << "100" << 100 << 1;
    QTest::newRow("letters refused") << "50" << 2 << "a"
                                     << "50" << 50 << 1;
    QTest::newRow("signs refused") << "50" << 2 << "-"
                                   << "50" << 50 << 1;
  }

  void qualityTyping() {
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, quality);
    QFETCH(int, beeps);
    // SetText stands for a change made by code, not typing; the row comment on start says the
    // quality follows it only when the text is valid.
    form->Edit1->SetText(start);
    EnterAt(form->Edit1, caret);
    QTest::keyClicks(form->Edit1, typed);
    QCOMPARE(form->Edit1->Text().trimmed(), text);
    QCOMPARE(form->Quality(), quality);
    QCOMPARE(form->TrackBar1->value(), quality);
    QCOMPARE(dialogs().beeps, beeps);
  }

  // Typing 0 leaves text that is no valid quality; moving the focus away must put back 42, the
  // last valid value, which came from the slider.
  void leavingTheQualityEditRestoresTheLastValidQuality() {
    form->TrackBar1->setValue(42);
    form->Edit1->SetText(QString());
    EnterAt(form->Edit1, 0);
    QTest::keyClick(form->Edit1, '0');
    QCOMPARE(form->Edit1->Text().trimmed(), QStringLiteral("0"));
    form->clEdit->setFocus(Qt::TabFocusReason);
    QCOMPARE(form->Edit1->Text().trimmed(), QStringLiteral("42"));
    QCOMPARE(form->Quality(), 42);
    QCOMPARE(form->TrackBar1->value(), 42);
  }

  void qualityKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("quality");

    // Modifiers are passed as int because the data column is int. Steps traced from the rows:
    // arrows move 1, Page keys 10, Ctrl+arrows 10, Ctrl+Page keys 50 (75 down to 25), all clamped
    // to 1 to 100.
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    // As in the slider: Up and Page Up raise the quality.
    QTest::newRow("Page Up") << 75 << int(Qt::Key_PageUp) << none << 85;
    QTest::newRow("Page Down") << 75 << int(Qt::Key_PageDown) << none << 65;
    QTest::newRow("Up raises") << 75 << int(Qt::Key_Up) << none << 76;
    QTest::newRow("Down lowers") << 75 << int(Qt::Key_Down) << none << 74;
    QTest::newRow("Ctrl+Page Down") << 75 << int(Qt::Key_PageDown) << ctrl << 25;
    QTest::newRow("Ctrl+Page Up at 75 stops at 100") << 75 << int(Qt::Key_PageUp) << ctrl << 100;
    QTest::newRow("Ctrl+Down at 5 stops at 1") << 5 << int(Qt::Key_Down) << ctrl << 1;
    QTest::newRow("Ctrl+Up") << 75 << int(Qt::Key_Up) << ctrl << 85;
    QTest::newRow("Down at 1 stays") << 1 << int(Qt::Key_Down) << none << 1;
    QTest::newRow("keypad Up") << 75 << int(Qt::Key_Up) << int(Qt::KeypadModifier) << 76;
    QTest::newRow("Shift+Up does nothing") << 75 << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 75;
    QTest::newRow("Ctrl+Shift+Page Down does nothing")
        << 75 << int(Qt::Key_PageDown) << int(Qt::ControlModifier | Qt::ShiftModifier) << 75;
    QTest::newRow("Alt+Down does nothing") << 75 << int(Qt::Key_Down) << int(Qt::AltModifier) << 75;
  }

  // After the key, slider, Quality() and edit text must all agree, so a key handled in the edit
  // also moves the slider and the reverse.
  void qualityKeys() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, quality);
    form->TrackBar1->setValue(start);
    QCOMPARE(form->Quality(), start);
    EnterAt(form->Edit1, 0);
    QTest::keyClick(form->Edit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form->TrackBar1->value(), quality);
    QCOMPARE(form->Quality(), quality);
    QCOMPARE(form->Edit1->Text().trimmed(), QString::number(quality));
  }

  // Moving the slider re-encodes the picture: at quality 95 the encoded JPEG is more than twice
  // its size at quality 1.
  void sliderRedrawsAtItsQuality() {
    form->TrackBar1->setValue(1);
    const auto q1 = form->Picture().Encoded().Size();
    QCOMPARE(form->Edit1->Text().trimmed(), QStringLiteral("1"));
    form->TrackBar1->setValue(95);
    QVERIFY(form->Picture().Encoded().Size() > 2 * q1);
  }

  // Until Return, BGColor() keeps the 4F4F4F the form starts with, while the swatch already shows
  // the typed colour; after Return the text is upper-cased and the preview point (400, 500) shows
  // the colour with full alpha.
  void enterInTheColourEditAppliesIt() {
    form->clEdit->SetText(QString());
    EnterAt(form->clEdit, 0);
    QTest::keyClicks(form->clEdit, QStringLiteral("ff00ff"));
    QCOMPARE(form->BGColor(), TColor(0x4F4F4F));         // not before Enter
    QCOMPARE(form->clPanel->Color(), TColor(0xFF00FF));  // the swatch follows the text at once
    QTest::keyClick(form->clEdit, Qt::Key_Return);
    QCOMPARE(form->BGColor(), TColor(0xFF00FF));
    QCOMPARE(form->clEdit->Text(), QStringLiteral("FF00FF"));
    QCOMPARE(form->Picture().Preview().Pixel(400, 500), 0xFFFF00FFu);  // redrawn on it
    QVERIFY(form->isVisible());                                        // Enter does not close the window
    QCOMPARE(dialogs().shown.size(), 0u);
  }

  // Each of the three typed characters, g, space and #, is refused with its own beep, and the text
  // stays as it was.
  void colourEditRefusesWhatIsNoHexDigit() {
    EnterAt(form->clEdit, 0);
    QTest::keyClicks(form->clEdit, QStringLiteral("g #"));
    QCOMPARE(dialogs().beeps, 3);
    QCOMPARE(form->clEdit->Text(), QStringLiteral("4F4F4F"));
  }

  // Delete at caret 0 leaves the colour text incomplete, so Return reports the edit's
  // invalid-input message, keeps the old colour and leaves the focus in the edit.
  void incompleteColourIsReportedNotApplied() {
    form->SetBGColor(0x00FF00);
    EnterAt(form->clEdit, 0);
    QTest::keyClick(form->clEdit, Qt::Key_Delete);
    QTest::keyClick(form->clEdit, Qt::Key_Return);
    QCOMPARE(form->BGColor(), TColor(0x00FF00));
    QCOMPARE(dialogs().Count(FakeDialogs::Kind::Message), 1);
    QCOMPARE(dialogs().Last()->text, MaskedEdit::kInvalidInputMessage);
    QVERIFY(form->clEdit->hasFocus());
    // Escape first brings the last colour back and leaves the window open;
    // with nothing left to take back, the next one closes it.
    QTest::keyClick(form->clEdit, Qt::Key_Escape);
    QCOMPARE(form->clEdit->Text(), QStringLiteral("00FF00"));
    QVERIFY(form->isVisible());
    QTest::keyClick(form->clEdit, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
  }

  // Controls are looked up by object name; the Escape test reuses this same list through its own
  // data function.
  void ctrlXClosesTheWindowFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"Edit1", "clEdit", "ftCombo", "TrackBar1", "btnSave", "cbImages"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }

  void escapeClosesTheWindowFromEveryControl_data() { ctrlXClosesTheWindowFromEveryControl_data(); }
  void escapeClosesTheWindowFromEveryControl() {
    QFETCH(QString, control);
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget && widget->isVisible());
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    QCOMPARE(dialogs().beeps, 0);
  }

  void ctrlXClosesTheWindowFromEveryControl() {
    QFETCH(QString, control);
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget && widget->isVisible());
    // Masked edits get a full selection so that Ctrl+X could cut; the text check below proves the
    // key closed the window instead of cutting.
    if (auto* edit = qobject_cast<MaskedEdit*>(widget)) {
      EnterAt(edit, 1);
      edit->selectAll();  // a selection the edit could cut
    } else {
      widget->setFocus(Qt::TabFocusReason);
    }
    const QString before = widget->property("text").toString();
    QTest::keyClick(widget, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
    QCOMPARE(dialogs().beeps, 0);
    QCOMPARE(widget->property("text").toString(), before);
  }

  void swatchOpensTheSharedColourDialog() {
    form->SetBGColor(0x102030);
    // Answers are used in order: nullopt stands for a cancelled dialog, then 0x00FF80 is picked.
    // The dialog opens on the current colour, and the edit writes the lowest byte first, so
    // 0x00FF80 reads "80FF00". The focus lands on the colour edit even when the click came while
    // the slider had it.
    dialogs().colorAnswers = {std::nullopt, 0x00FF80u};
    form->clPanelClick();  // cancelled
    QCOMPARE(form->BGColor(), TColor(0x102030));
    QVERIFY(form->clEdit->hasFocus());
    form->TrackBar1->setFocus();
    form->clPanelClick();
    QCOMPARE(dialogs().Count(FakeDialogs::Kind::Color), 2);
    QCOMPARE(dialogs().Last()->color, 0x102030u);
    QCOMPARE(form->BGColor(), TColor(0x00FF80));
    QCOMPARE(form->clEdit->Text(), QStringLiteral("80FF00"));
    QVERIFY(form->clEdit->hasFocus());
  }

  // The first three controls come in every case; JPEG adds the quality edit, slider and colour
  // edit, while a transparent PNG leaves out the colour edit because no background colour applies.
  void tabRunsDownTheOptionsToThePicture_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QStringList>("order");
    const QStringList top = {QStringLiteral("btnSave"), QStringLiteral("cbImages"),
                             QStringLiteral("ftCombo")};
    QTest::newRow("JPEG") << int(kPreviewFormatJpeg) << false
                          << top + QStringList{"Edit1", "TrackBar1", "clEdit", "PreviewImg"};
    QTest::newRow("PNG, transparent")
        << int(kPreviewFormatPng) << true << top + QStringList{"cbTransparent", "PreviewImg"};
    QTest::newRow("PNG on a colour") << int(kPreviewFormatPng) << false
                                     << top + QStringList{"cbTransparent", "clEdit", "PreviewImg"};
  }

  void tabRunsDownTheOptionsToThePicture() {
    QFETCH(int, format);
    QFETCH(bool, transparent);
    QFETCH(QStringList, order);
    SelectFormat(*form, format);
    form->SetBGtrans(transparent);
    form->btnSave->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // At most 20 Tabs, so an order that never returns to btnSave ends the loop; visited lists the
    // controls from btnSave up to the one before focus comes back to it.
    for (int i = 0; i < 20; ++i) {
      visited << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (form->btnSave->hasFocus()) break;
    }
    QCOMPARE(visited, order);
  }

  void colourEditOpensTheDialogFromTheKeyboard() {
    form->SetBGColor(0x102030);
    form->clEdit->setFocus(Qt::TabFocusReason);
    dialogs().colorAnswers = {0x00FF80u};
    // Both F4 and Alt+Down open the colour dialog from the edit, each adding one dialog to the
    // count.
    QTest::keyClick(form->clEdit, Qt::Key_F4);
    QCOMPARE(dialogs().Count(FakeDialogs::Kind::Color), 1);
    QCOMPARE(dialogs().Last()->color, 0x102030u);
    QCOMPARE(form->BGColor(), TColor(0x00FF80));
    QVERIFY(form->clEdit->hasFocus());
    // Its name says the colour it now holds.
    QCOMPARE(form->clEdit->accessibleName(), QStringLiteral("Background colour, 80FF00"));
    QTest::keyClick(form->clEdit, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(dialogs().Count(FakeDialogs::Kind::Color), 2);
  }

  // The window opens on its picture, whose focus frame shows at once (a
  // button's focus may show only after a key).
  void windowOpensWithTheFocusOnThePicture() {
    // init has already shown the window; the check is that focus starts on the picture, not on the
    // first control in the Tab order.
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->PreviewImg));
  }

  void pictureShowsTheFocus() {
    form->btnSave->setFocus(Qt::TabFocusReason);
    // Comparing grabs with and without focus shows the picture draws a visible focus frame as soon
    // as it gets the focus.
    const QImage without = form->PreviewImg->grab().toImage();
    form->PreviewImg->setFocus(Qt::TabFocusReason);
    QVERIFY(form->PreviewImg->hasFocus());
    QVERIFY(form->PreviewImg->grab().toImage() != without);
  }
};

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(PreviewKeysTest)
#include "preview_keys_test.moc"
