// Undo and Redo: colour changes and background imports and removals are
// steps; taking one back or doing it again puts the theme, the panels, the
// screens and the XML lines where the action had them, the modified flag
// follows the history, and New and Load start a fresh one.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "editor/session_changes.h"
#include "editor/tool_bar.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/masked_edit_input.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"
#include "widgets/color_panel.h"
#include "widgets/color_swatch.h"
#include "widgets/masked_edit.h"

using namespace velmora;

namespace {

// Substring test on the description text, used to look for single XML lines.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// A test class whose slots each drive a whole main form through its controls and actions.
class UndoRedoTest : public QObject, private FreshEditor {
  Q_OBJECT

 private slots:
  // QtTest calls cleanup after every test slot.
  void cleanup() { f_.reset(); }

  // The Edit menu begins with Undo, Redo and a separator before the copy items; both start
  // disabled, and Redo answers to two shortcuts.
  void editMenuStartsWithUndoAndRedo() {
    TMainForm& form = Open();
    const QList<QAction*> items = Control<QMenu>(form, "mEdit")->actions();
    QCOMPARE(items.value(0), Control<QAction>(form, "meUndo"));
    QCOMPARE(items.value(1), Control<QAction>(form, "meRedo"));
    QVERIFY(items.value(2)->isSeparator());
    QCOMPARE(items.value(3), Control<QAction>(form, "CBCopyPortrait"));
    QCOMPARE(Control<QAction>(form, "meUndo")->iconText(), QStringLiteral("Undo"));
    QCOMPARE(Control<QAction>(form, "meRedo")->iconText(), QStringLiteral("Redo"));
    QVERIFY(!Control<QAction>(form, "meUndo")->isEnabled() && !Control<QAction>(form, "meRedo")->isEnabled());
    QCOMPARE(Control<QAction>(form, "meUndo")->shortcuts(),
             QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QCOMPARE(Control<QAction>(form, "meRedo")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z)}));
    // Building the panels made no step.
    QCOMPARE(Control<QUndoStack>(form, "UndoStack")->count(), 0);
  }

  void colourStepIsTakenBackFromInsideTheColourEdit() {
    TMainForm& form = Open();
    QVERIFY(f_->h.Activate());
    // SlotEdit(2) on this panel is the Text slot, so typing into it changes element 3.
    TColorPanel* text = form.Colors().Panels()[3];  // "Media player text color": Shadow 4, Text 3
    MaskedEdit* edit = text->SlotEdit(2);
    // Three renders of the landscape screen: before the edit, after it, and after each undo or
    // redo, compared pixel for pixel.
    Bitmap32 before, edited, now;
    form.Screens().RenderLayers(ScreenId::Landscape, before);
    // The description text before the edit, to check that undo brings back exactly the same XML.
    const std::string original = Description();

    // The trailing carriage return commits the six hex digits; without it the typing stays
    // unfinished and makes no step, as ctrlZTakesBackUnfinishedTypingFirst shows.
    TypeInto(edit, "00ff00\r");
    QCOMPARE(GetElementColor(3), TColor{0x00FF00});
    // The action text is "Undo " followed by the step text from ColorStepText.
    QCOMPARE(Control<QAction>(form, "meUndo")->iconText(),
             QStringLiteral("Undo Text colour (Media player text color)"));
    QVERIFY(form.Session().Modified());
    form.Screens().RenderLayers(ScreenId::Landscape, edited);

    // Ctrl+Z with the focus still in the edit reaches the window's history.
    QVERIFY(edit->hasFocus());
    // The edit holds no unfinished typing, so Ctrl+Z passes to the window's undo stack instead of
    // being kept by the edit.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(GetElementColor(3), DefaultElementColor(3));
    QCOMPARE(text->Color2(), DefaultElementColor(3));
    QCOMPARE(edit->Text(), QStringLiteral("FFFFFF"));
    QCOMPARE(Description(), original);
    form.Screens().RenderLayers(ScreenId::Landscape, now);
    // Pixel equality shows undo re-rendered the screen, not just the stored colour.
    QVERIFY(now.Pixels() == before.Pixels());
    // Back where it was loaded: not modified.
    QVERIFY(!form.Session().Modified());
    // Save is disabled again because the history is back at its clean point.
    QVERIFY(!Control<QAction>(form, "mfSave")->isEnabled());
    // The unmodified title has no stars around the name.
    QCOMPARE(form.windowTitle(), QStringLiteral("(untitled) - Velmora"));
    QCOMPARE(Control<QAction>(form, "meRedo")->iconText(),
             QStringLiteral("Redo Text colour (Media player text color)"));

    // Both redo keys.
    for (const QKeyCombination redo : {QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
                                       QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_Z)}) {
      QTest::keyClick(edit, redo.key(), redo.keyboardModifiers());
      QCOMPARE(GetElementColor(3), TColor{0x00FF00});
      QCOMPARE(edit->Text(), QStringLiteral("00FF00"));
      // The XML line holds lowercase hex while the edit shows uppercase.
      QVERIFY(Contains(Description(), "<Media_text Color=\"0x00ff00\"/>"));
      form.Screens().RenderLayers(ScreenId::Landscape, now);
      QVERIFY(now.Pixels() == edited.Pixels());
      QVERIFY(form.Session().Modified());
      // A modified theme's name is framed by stars in the title.
      QCOMPARE(form.windowTitle(), QStringLiteral("* (untitled) * - Velmora"));
      QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
      QVERIFY(!form.Session().Modified());
    }
    // No key in this test beeped or raised a dialog.
    QCOMPARE(Dialogs().beeps, 0);
    QCOMPARE(Dialogs().shown.size(), std::size_t{0});
  }

  // Steps are named in the words on screen, not the XML names.
  void stepTextsUseTheLabelsOnScreen() {
    // Pairs of element index and the step text built from the panel labels.
    const struct {
      int index;
      const char* text;
    } colours[] = {
        {14, "Default gallery colour (Media line)"},
        {10, "All galleries colour (Media line)"},
        {0, "Media player background colour"},
        {9, "History bar colour"},
        {15, "Background colour (Progress bar)"},
        {16, "Progress bar colour"},
        {17, "Buffering colour (Progress bar)"},
        {5, "Selected item colour (Media galleries' icons color)"},
        {1, "Background colour (Multiletter search)"},
        {12, "Walkman icon colour"},
    };
    for (const auto& row : colours) QCOMPARE(ColorStepText(row.index), QString::fromUtf8(row.text));
    // Every element has a step text of its own.
    QSet<QString> texts;
    // A set holding one text per element can only reach kColorElementCount entries if no two
    // elements share a text.
    for (int i = 0; i < kColorElementCount; ++i) texts.insert(ColorStepText(i));
    QCOMPARE(texts.size(), kColorElementCount);

    // The first argument is the slot, 0 portrait and 1 landscape; the second picks import or
    // remove, and the third adds "and Fit".
    QCOMPARE(BackgroundStepText(0, true), QStringLiteral("Import Portrait Image"));
    QCOMPARE(BackgroundStepText(0, true, true), QStringLiteral("Import and Fit Portrait Image"));
    QCOMPARE(BackgroundStepText(1, true, true), QStringLiteral("Import and Fit Landscape Image"));
    QCOMPARE(BackgroundStepText(1, false), QStringLiteral("Remove Landscape Image"));
  }

  void ctrlZTakesBackUnfinishedTypingFirst() {
    TMainForm& form = Open();
    QVERIFY(f_->h.Activate());
    TColorPanel* text = form.Colors().Panels()[3];
    MaskedEdit* edit = text->SlotEdit(2);  // Media_text

    // With no history yet: the typing goes, nothing beeps.
    TypeInto(edit, "12");
    // With nothing committed, Ctrl+Z only clears the typing: the edit falls back to FFFFFF and the
    // swatch keeps the default colour.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->Text(), QStringLiteral("FFFFFF"));
    QCOMPARE(text->SlotSwatch(2)->Color(), DefaultElementColor(3));

    TypeInto(edit, "00ff00\r");
    // Typing over the committed value leaves the rest of the mask as spaces, giving "ab" plus four
    // spaces.
    TypeInto(edit, "ab");
    QCOMPARE(edit->Text(), QStringLiteral("ab    "));
    // The first Ctrl+Z drops only the unfinished typing: the committed step stays at index 1 and
    // the edit is no longer modified.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->Text(), QStringLiteral("00FF00"));
    QCOMPARE(GetElementColor(3), TColor{0x00FF00});  // the step is still there
    QCOMPARE(Control<QUndoStack>(form, "UndoStack")->index(), 1);
    QVERIFY(!edit->Modified());
    // The next one undoes the step.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(GetElementColor(3), DefaultElementColor(3));
    QCOMPARE(edit->Text(), QStringLiteral("FFFFFF"));
    QCOMPARE(Dialogs().beeps, 0);
  }

  void undoOnTheXmlViewRenewsTheLines() {
    TMainForm& form = Open();
    QVERIFY(f_->h.Activate());
    // The colour dialog answers 0x0000FF, which the XML shows as 0xff0000 because of the reversed
    // byte order.
    f_->h.dialogs.colorAnswers = {TColor{0x0000FF}};
    QTest::mouseClick(form.Colors().Panels()[0]->SlotSwatch(1), Qt::LeftButton);  // Media_background
    QCOMPARE(Control<QAction>(form, "meUndo")->iconText(),
             QStringLiteral("Undo Media player background colour"));
    // Switches to the XML view, whose text is in Memo1.
    Control<TToolButton>(form, "btnXML")->click();
    QVERIFY(Control<QPlainTextEdit>(form, "Memo1")
                ->toPlainText()
                .contains(QStringLiteral("<Media_background Color=\"0xff0000\"/>")));
    Control<QPlainTextEdit>(form, "Memo1")->setFocus();
    // Ctrl+Z from inside the XML text still undoes the colour step, and the lines are rewritten
    // with the old colour, not left stale.
    QTest::keyClick(Control<QPlainTextEdit>(form, "Memo1"), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Control<QPlainTextEdit>(form, "Memo1")
                ->toPlainText()
                .contains(QStringLiteral("<Media_background Color=\"0x000000\"/>")));
    QCOMPARE(form.Colors().Panels()[0]->Color1(), TColor{0});
  }

  void savedStateIsTheCleanPointAndNewOrLoadForget() {
    TMainForm& form = Open();
    // One colour answer for each swatch click in this test: the first before saving, the second
    // after undoing past the save.
    f_->h.dialogs.colorAnswers = {TColor{0x112233}, TColor{0x445566}};
    QTest::mouseClick(form.Colors().Panels()[1]->SlotSwatch(1), Qt::LeftButton);
    const QString path = f_->Path(QStringLiteral("Saved.thm"));
    Dialogs().fileAnswers = {path};
    // The file dialog answer gives Save As its path.
    Control<QAction>(form, "mfSaveAs")->trigger();
    QVERIFY(!form.Session().Modified());
    QVERIFY(Control<QAction>(form, "meUndo")->isEnabled());  // saving keeps the history

    // Undoing past the save leaves the clean point, so the title gets its stars again.
    Control<QAction>(form, "meUndo")->trigger();
    QVERIFY(form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("* Saved * - Velmora"));
    // Redo returns to the saved state and the stars go.
    Control<QAction>(form, "meRedo")->trigger();
    QVERIFY(!form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("Saved - Velmora"));

    // A new step after undoing past the save can never get back to it.
    Control<QAction>(form, "meUndo")->trigger();
    QTest::mouseClick(form.Colors().Panels()[1]->SlotSwatch(1), Qt::LeftButton);
    QVERIFY(form.Session().Modified());
    Control<QAction>(form, "meUndo")->trigger();
    QVERIFY(form.Session().Modified());

    // The yes answer confirms discarding the modified theme.
    Dialogs().yesNoAnswers = {true};
    Control<QAction>(form, "mfNew")->trigger();
    // New empties the history, so the action text falls back to plain Undo.
    QVERIFY(!Control<QAction>(form, "meUndo")->isEnabled() && !Control<QAction>(form, "meRedo")->isEnabled());
    QCOMPARE(Control<QAction>(form, "meUndo")->iconText(), QStringLiteral("Undo"));

    f_->h.dialogs.colorAnswers = {TColor{0x778899}};
    QTest::mouseClick(form.Colors().Panels()[1]->SlotSwatch(1), Qt::LeftButton);
    QVERIFY(Control<QAction>(form, "meUndo")->isEnabled());
    // Loading also asks first and also starts a fresh history, titled by the loaded file.
    Dialogs().yesNoAnswers = {true};
    Dialogs().fileAnswers = {path};
    Control<QAction>(form, "mfLoad")->trigger();
    QCOMPARE(form.windowTitle(), QStringLiteral("Saved - Velmora"));
    QVERIFY(!Control<QAction>(form, "meUndo")->isEnabled() && !Control<QAction>(form, "meRedo")->isEnabled());
  }

  void undoneImportBringsBackTheEarlierPictureAndEntry() {
    TMainForm& form = Open();
    // A 240 by 320 picture, the size the portrait slot accepts.
    const std::string old = EditorFixture::Png(240, 320, 0xFF112233);
    const QString theme = f_->WriteTheme(
        QStringLiteral("Pictures.thm"),
        {{"Theme.xml", EditorFixture::Description("<Media_portrait_background_image Source=\"old.png\"/>")},
         {"old.png", old}});
    Dialogs().fileAnswers = {theme};
    Control<QAction>(form, "mfLoad")->trigger();
    QCOMPARE(GetImageFileName(0), std::string("old.png"));
    // Snapshots of the loaded state: the archive, the file name label and the pixels.
    const auto loaded = Archive();
    const QString loadedLine = Control<QLabel>(form, "lbPortraitFileName")->text();
    const std::vector<std::uint32_t> loadedPixels = form.Session().Picture(0).Pixels();

    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("new.png"), EditorFixture::Png(240, 320, 0xFF445566))};
    // Importing new.png replaces old.png in slot 0 and changes the archive.
    Control<QPushButton>(form, "btnPortraitImport")->click();
    QCOMPARE(Control<QAction>(form, "meUndo")->iconText(), QStringLiteral("Undo Import Portrait Image"));
    const auto imported = Archive();
    const QString importedLine = Control<QLabel>(form, "lbPortraitFileName")->text();
    QVERIFY(imported != loaded);

    // Two rounds show that an undo and redo pair can be repeated with the same results.
    for (int round = 0; round < 2; ++round) {
      Control<QAction>(form, "meUndo")->trigger();
      QVERIFY(Archive() == loaded);
      QCOMPARE(GetImageFileName(0), std::string("old.png"));
      QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")->text(), loadedLine);
      QVERIFY(form.Session().Picture(0).Pixels() == loadedPixels);
      // The search screen shows the old picture after undo, and after redo the portrait screen
      // shows the new one.
      QCOMPARE(form.Screens().Stack(ScreenId::Search).Layer(0).Pixel(5, 5), 0xFF112233u);
      // Undoing the import reaches the loaded state, which is the clean point.
      QVERIFY(!form.Session().Modified());
      Control<QAction>(form, "meRedo")->trigger();
      QVERIFY(Archive() == imported);
      QCOMPARE(GetImageFileName(0), std::string("new.png"));
      QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")->text(), importedLine);
      QCOMPARE(form.Screens().Stack(ScreenId::Portrait).Layer(0).Pixel(5, 5), 0xFF445566u);
      QVERIFY(form.Session().Modified());
    }

    // After the removal the Remove button is disabled, since the slot is empty.
    form.Background(0).RemoveClick();
    QCOMPARE(Control<QAction>(form, "meUndo")->iconText(), QStringLiteral("Undo Remove Portrait Image"));
    QVERIFY(!Control<QPushButton>(form, "btnPortraitRemove")->isEnabled());
    // The first undo brings back the imported picture and enables Remove; the second brings back
    // the loaded one.
    Control<QAction>(form, "meUndo")->trigger();
    QVERIFY(Archive() == imported);
    QVERIFY(Control<QPushButton>(form, "btnPortraitRemove")->isEnabled());
    QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")->text(), importedLine);
    Control<QAction>(form, "meUndo")->trigger();
    QVERIFY(Archive() == loaded);
    // No step shows the "Show Images" hint or any other message.
    QCOMPARE(f_->Texts(), QStringList());
  }

  // A 320 by 240 picture sent to the portrait slot is refused with one message, pushes no step and
  // leaves the theme unmodified.
  void refusedImportIsNoStep() {
    TMainForm& form = Open();
    Dialogs().fileAnswers = {f_->WriteFile(QStringLiteral("wide.png"), EditorFixture::Png(320, 240))};
    Control<QPushButton>(form, "btnPortraitImport")->click();
    QCOMPARE(f_->Texts().size(), 1);  // the size message
    QVERIFY(!Control<QAction>(form, "meUndo")->isEnabled());
    QVERIFY(!form.Session().Modified());
  }
};

// QTEST_MAIN creates the application object that the main form's widgets need.
QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
