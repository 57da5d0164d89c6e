// The All Elements page: the fifth view and its key, the grouped list and its
// filter, colour and picture edits of other elements as undo steps, saved in
// place and read back, a shared picture, an element twice, a file Velmora
// cannot show, and a description of 5,000 elements.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

#include "editor/all_elements_page.h"
#include "editor/element_list_model.h"
#include "editor/tool_bar.h"
#include "picture/image_io.h"
#include "tests/editor/editor_fixture.h"
#include "theme/theme_properties.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"

using namespace velmora;

namespace {

// Places, in document order.
constexpr int kStandby = 0;     // a picture of its own
// Places count only the elements this page lists: Media_text in kBody takes no place, and the list
// expected in the first test leaves it out too, so Desktop_background is place 1 and Popup_text
// places 2 and 3.
constexpr int kDesktop = 1;     // a colour
constexpr int kPopupFirst = 2;  // the same element twice
constexpr int kPopupSecond = 3;
constexpr int kTitle = 4;  // a picture shared with the next
// 5: Softkey_text, beside the shared picture.
constexpr int kAnimation = 6;  // a file Velmora cannot show

// A description body with one of each case the tests need: a picture of its own, colours, one
// element name twice, one picture file named by two elements, one element with both Source and
// Color, and a file that is no picture.
const char kBody[] =
    "  <Standby_background Source=\"standby.png\"/>\n"
    "  <Desktop_background Color=\"0xFF8800\"/>\n"
    "  <Media_text Color=\"0x123456\"/>\n"
    "  <Popup_text Color=\"0x00ff00\"/>\n"
    "  <Popup_text Color=\"0x11aa33\"/>\n"
    "  <Title_image Source=\"shared.png\"/>\n"
    "  <Softkey_image Source=\"shared.png\" Color=\"0x0000ff\"/>\n"
    "  <Standby_animation Source=\"anim.swf\"/>\n";

// The bytes of anim.swf; its 13 characters are what the size label reports as "13 bytes".
const char kFlash[] = "FWS animation";

// Builds a reference to the colour part of the element at a place; Picture below does the same for
// its picture part.
ElementRef Color(int place) { return {place, ElementPart::Color}; }
ElementRef Picture(int place) { return {place, ElementPart::Picture}; }

// True when part occurs anywhere in text, even at position 0; used to look for element lines in
// the saved description.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// Each test opens a fresh editor through FreshEditor, whose f_ the cleanup slot resets so that no
// test sees another's theme, undo steps or dialogs.
class AllElementsPageTest : public QObject, private FreshEditor {
  Q_OBJECT

  AllElementsPage& Page() { return f_->h.form->AllElements(); }
  ThemeSession& Session() { return f_->h.form->Session(); }
  // Every colour and picture edit below is checked through this stack: its count, its undo text,
  // and undo or redo of each step.
  QUndoStack& Undo() { return *Session().UndoStack(); }

  // Writes a theme with the description and its three files, loads it, and empties the record of
  // shown dialogs so that later checks see only those of the test itself.
  QString LoadSample() {
    const QString path =
        f_->WriteTheme(QStringLiteral("t.thm"), {{"Theme.xml", EditorFixture::Description(kBody)},
                                                 {"standby.png", EditorFixture::Png(24, 32)},
                                                 {"shared.png", EditorFixture::Png(20, 10)},
                                                 {"anim.swf", kFlash}});
    // QVERIFY returns from the function it is in, so it is wrapped in a void lambda; LoadSample
    // itself returns a QString.
    [&] { QVERIFY(Session().Load(QFile::encodeName(path).toStdString())); }();
    Dialogs().shown.clear();
    return path;
  }
  // Returns the bytes of the archive entry of that name, or an empty string when there is none, so
  // a missing entry and an empty one look alike; absence is checked with EntryNames instead.
  std::string Entry(const std::string& name) {
    for (const auto& [entry, data] : Archive())
      if (entry == name) return data;
    return {};
  }
  QStringList EntryNames() {
    QStringList names;
    for (const auto& entry : Archive()) names << QString::fromStdString(entry.first);
    return names;
  }
  // The rows the list shows: groups and their rows' names, as text.
  QStringList Shown() {
    // Reads the model the view shows, that is after filtering: each group's text, then its rows
    // indented by two spaces, two levels deep.
    const QAbstractItemModel& model = *Page().List()->model();
    QStringList rows;
    for (int g = 0; g < model.rowCount(); ++g) {
      const QModelIndex group = model.index(g, 0);
      rows << group.data().toString();
      for (int r = 0; r < model.rowCount(group); ++r)
        rows << QStringLiteral("  ") + model.index(r, 0, group).data().toString();
    }
    return rows;
  }

 private slots:
  // Dropping the fixture after each test closes the editor and its windows before the next test
  // opens its own.
  void cleanup() { f_.reset(); }

  void fifthViewListsTheOtherElementsGroupedWithTheirXmlNames() {
    TMainForm& form = Open();
    const std::vector<TToolButton*>& buttons = Control<TToolBar>(form, "ToolBar1")->Buttons();
    // The All Elements button is the fifth of five, after the four views of the main window.
    QCOMPARE(buttons.size(), std::size_t{5});
    QCOMPARE(buttons[4], Control<TToolButton>(form, "btnElements"));
    QCOMPARE(buttons[4]->text(), QStringLiteral("All Elements"));
    QAction* view = Control<QAction>(form, "mvElements");
    QCOMPARE(view->shortcut(), QKeySequence(Qt::Key_F9));
    view->trigger();
    QCOMPARE(Control<QStackedWidget>(form, "PageControl1")->currentWidget(),
             Control<QWidget>(form, "tsElements"));
    QCOMPARE(Control<QLabel>(form, "Label1")->text(), QStringLiteral("All Elements"));
    QCOMPARE(Page().FilterEdit()->placeholderText(), QStringLiteral("Filter"));
    // Back to a screen's view: the page with no screen left nothing behind.
    Control<QAction>(form, "mvPortrait")->trigger();
    QCOMPARE(Control<QStackedWidget>(form, "PageControl1")->currentWidget(),
             Control<QWidget>(form, "tsPortrait"));

    LoadSample();
    // Groups take the name before the first underscore, in order of first appearance, so
    // Standby_animation joins Standby_background although Desktop and Popup come between them. The
    // two Popup_text elements get [1] and [2]. The Softkey group counts two rows although kBody
    // has one Softkey_image, which carries both a Source and a Color.
    QCOMPARE(Shown(), (QStringList{"Standby (2)", "  Standby background", "  Standby animation",
                                   "Desktop (1)", "  Desktop background", "Popup (2)", "  Popup text [1]",
                                   "  Popup text [2]", "Title (1)", "  Title image", "Softkey (2)",
                                   "  Softkey image", "  Softkey image"}));
    // The tooltip gives the XML name; the second column gives the file name of a picture or the
    // colour as RRGGBB.
    const QModelIndex animation = Page().Model().IndexOf(Picture(kAnimation));
    QCOMPARE(animation.data(Qt::ToolTipRole).toString(), QStringLiteral("Standby_animation"));
    QCOMPARE(animation.siblingAtColumn(1).data().toString(), QStringLiteral("anim.swf"));
    QCOMPARE(Page().Model().IndexOf(Color(kDesktop)).siblingAtColumn(1).data().toString(),
             QStringLiteral("FF8800"));
  }

  void theFilterNarrowsAsOneTypes() {
    Open();
    LoadSample();
    const struct {
      const char* text;
      QStringList rows;
    } cases[] = {
        {"popup", {"Popup (2)", "  Popup text [1]", "  Popup text [2]"}},
        {"standby_ANIM", {"Standby (2)", "  Standby animation"}},
        // A group's name keeps all its rows.
        {"Title", {"Title (1)", "  Title image"}},
        {"image", {"Title (1)", "  Title image", "Softkey (2)", "  Softkey image", "  Softkey image"}},
        {"nothing like it", {}},
    };
    for (const auto& c : cases) {
      Page().FilterEdit()->setText(QString::fromLatin1(c.text));
      QCOMPARE(Shown(), c.rows);
    }
    Page().FilterEdit()->clear();
    // With no filter every row is back: 5 groups and 8 element rows make 13.
    QCOMPARE(Shown().size(), 13);
    // Choosing a row the filter hides clears the filter.
    Page().FilterEdit()->setText(QStringLiteral("popup"));
    // Selecting the title picture while "popup" hides it must clear the filter, so that the chosen
    // row can be shown.
    QVERIFY(Page().SelectElement(Picture(kTitle)));
    QVERIFY(Page().FilterEdit()->text().isEmpty());
    QCOMPARE(Page().Current(), std::optional<ElementRef>(Picture(kTitle)));
  }

  void coloursAreUndoableStepsWrittenInTheirOwnForm() {
    TMainForm& form = Open();
    const QString path = LoadSample();
    const auto before = Archive();
    QVERIFY(Page().SelectElement(Color(kDesktop)));
    TColorPanel* panel = Page().ColorPanel();
    QVERIFY(panel->isVisibleTo(Control<QWidget>(form, "tsElements")));
    QCOMPARE(panel->Caption(), QStringLiteral("Desktop background"));
    MaskedEdit* edit = panel->SlotEdit(1);
    QCOMPARE(edit->text(), QStringLiteral("FF8800"));
    edit->setFocus();
    edit->selectAll();
    // The text is selected first so that the six typed characters replace FF8800 rather than add
    // to it.
    QTest::keyClicks(edit, QStringLiteral("abcdef"));
    QTest::keyClick(edit, Qt::Key_Return);

    // Return commits the typed colour as exactly one undo step.
    QCOMPARE(Undo().count(), 1);
    QCOMPARE(Undo().undoText(), QStringLiteral("Colour: Desktop background"));
    QVERIFY(form.windowTitle().startsWith(QStringLiteral("* t *")));
    // Desktop's value was written 0xFF8800 and is now written 0xABCDEF; the test expects only the
    // value to change.
    QVERIFY(Contains(Description(), "<Desktop_background Color=\"0xABCDEF\"/>"));
    QCOMPARE(Page().Model().IndexOf(Color(kDesktop)).siblingAtColumn(1).data().toString(),
             QStringLiteral("ABCDEF"));

    // The second of two elements of one name is changed in its own place.
    QVERIFY(Page().SelectElement(Color(kPopupSecond)));
    // SetColor1 takes a TColor, whose bytes run the other way from RRGGBB: 0x563412 is written as
    // 0x123456.
    panel->SetColor1(0x563412);  // as a paste or the colour dialog gives it
    QCOMPARE(Undo().undoText(), QStringLiteral("Colour: Popup text"));
    // The expected text spans both Popup_text lines, joined by the \r\n that the description
    // holds, so it shows that the first kept 0x00ff00 while only the second changed.
    QVERIFY(
        Contains(Description(), "<Popup_text Color=\"0x00ff00\"/>\r\n  <Popup_text Color=\"0x123456\"/>"));

    // Undo takes both back to the bytes loaded; the document is unmodified.
    Undo().undo();
    // The first undo takes back only the second Popup_text, and its edit shows the loaded 11AA33
    // again.
    QCOMPARE(panel->SlotEdit(1)->text(), QStringLiteral("11AA33"));
    Undo().undo();
    // After both undos the archive equals the loaded one byte for byte, and the session counts as
    // unmodified.
    QCOMPARE(Archive(), before);
    QVERIFY(!Session().Modified());
    QVERIFY(!form.windowTitle().startsWith(QStringLiteral("*")));
    // Both steps are redone so that the save below holds both new colours.
    Undo().redo();
    Undo().redo();

    // Saved and read back, the list shows the new colours and nothing else
    // of the theme changed.
    Session().Save();
    QVERIFY(Session().Load(QFile::encodeName(path).toStdString()));
    // Loading starts a new undo history.
    QCOMPARE(Undo().count(), 0);
    QCOMPARE(Page().Model().IndexOf(Color(kDesktop)).siblingAtColumn(1).data().toString(),
             QStringLiteral("ABCDEF"));
    QCOMPARE(Page().Model().IndexOf(Color(kPopupFirst)).siblingAtColumn(1).data().toString(),
             QStringLiteral("00FF00"));
    // Expected is the loaded archive with just the two values replaced in place, eight characters
    // each, so any other byte or entry that changed would fail the comparison.
    auto expected = before;
    for (auto& [name, data] : expected) {
      if (name != "Theme.xml") continue;
      data.replace(data.find("0xFF8800"), 8, "0xABCDEF");
      data.replace(data.find("0x11aa33"), 8, "0x123456");
    }
    QCOMPARE(Archive(), expected);
  }

  void aSharedPictureIsReplacedForOneElementOnlyAndRevertBringsItBack() {
    Open();
    LoadSample();
    const auto before = Archive();
    QVERIFY(Page().SelectElement(Picture(kTitle)));
    QCOMPARE(Page().FileLabel()->text(), QStringLiteral("File: shared.png"));
    QVERIFY(Page().SizeLabel()->text().startsWith(QStringLiteral("20x10 pixels, ")));
    // Revert is enabled only once the element's picture differs from the one loaded.
    QVERIFY(!Page().RevertButton()->isEnabled());
    QVERIFY(Page().ImportFitButton()->isEnabled());

    // The wrong size is refused with the size message, changing nothing.
    QVERIFY(!Page().Import(f_->WriteFile(QStringLiteral("big.png"), EditorFixture::Png(30, 30))));
    QCOMPARE(f_->Texts().size(), 1);
    QVERIFY(f_->Texts()[0].contains(QStringLiteral("Image dimensions must be 20x10 pixels")));
    QCOMPARE(Undo().count(), 0);
    QCOMPARE(Archive(), before);

    const std::string fresh = EditorFixture::Png(20, 10, 0xFF00FF00);
    QVERIFY(Page().Import(f_->WriteFile(QStringLiteral("new.png"), fresh)));
    QCOMPARE(Undo().undoText(), QStringLiteral("Import Picture: Title image"));
    QCOMPARE(Page().FileLabel()->text(), QStringLiteral("File: new.png"));
    QVERIFY(Page().RevertButton()->isEnabled());
    QVERIFY(Contains(Description(), "<Title_image Source=\"new.png\"/>"));
    // Only Title_image is renamed; Softkey_image still names shared.png, so that file and its
    // bytes stay.
    QVERIFY(Contains(Description(), "<Softkey_image Source=\"shared.png\""));
    QCOMPARE(Entry("new.png"), fresh);
    QCOMPARE(Entry("shared.png"), EditorFixture::Png(20, 10));
    // Properties tell which element names which file now.
    for (const ThemeEntryProperties& e : GetThemeProperties(Session().Theme()).entries) {
      if (e.name == "new.png") QCOMPARE(e.usedBy, std::vector<std::string>{"Title_image"});
      if (e.name == "shared.png") QCOMPARE(e.usedBy, std::vector<std::string>{"Softkey_image"});
    }

    // Export writes the file as the theme holds it, under its own name.
    const QString exported = f_->Path(QStringLiteral("out.png"));
    // The dialog stub answers the file dialog with this path; the name it offers is the picture's
    // own, new.png.
    Dialogs().fileAnswers = {exported};
    Page().ExportClick();
    QVERIFY(Dialogs().shown.back().file.fileName.endsWith(QStringLiteral("new.png")));
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), fresh);

    // Revert: the file as loaded; new.png, named by no element, goes.
    Page().RevertClick();
    QCOMPARE(Undo().undoText(), QStringLiteral("Revert Picture: Title image"));
    // Reverting removes new.png, which no element names any more, and gives back the archive as
    // loaded.
    QCOMPARE(Archive(), before);
    QVERIFY(!Page().RevertButton()->isEnabled());
    Undo().undo();
    QCOMPARE(Page().FileLabel()->text(), QStringLiteral("File: new.png"));
    // Undoing revert and then import returns to the loaded archive, unmodified.
    Undo().undo();
    QCOMPARE(Archive(), before);
    QVERIFY(!Session().Modified());

    // A picture of its own is dropped once no element names it.
    QVERIFY(Page().SelectElement(Picture(kStandby)));
    QVERIFY(
        Page().Import(f_->WriteFile(QStringLiteral("stand.png"), EditorFixture::Png(24, 32, 0xFF0000FF))));
    // standby.png was named by Standby_background alone, so the import drops it from the archive.
    QVERIFY(!EntryNames().contains(QStringLiteral("standby.png")));
    QVERIFY(EntryNames().contains(QStringLiteral("stand.png")));
  }

  // The file as loaded outlives saves that dropped it from the theme file:
  // undo and Revert bring back its bytes, and they are saved again.
  void undoAndRevertAfterASaveBringBackTheFileAsLoaded() {
    Open();
    const QString path = LoadSample();
    const std::string loaded = EditorFixture::Png(24, 32);
    QVERIFY(Page().SelectElement(Picture(kStandby)));
    QVERIFY(
        Page().Import(f_->WriteFile(QStringLiteral("stand.png"), EditorFixture::Png(24, 32, 0xFF0000FF))));
    // This save leaves standby.png out of the theme file on disk.
    Session().Save();
    QVERIFY(!EntryNames().contains(QStringLiteral("standby.png")));
    // Undo restores the loaded bytes although the file on disk no longer holds them.
    Undo().undo();
    QCOMPARE(Entry("standby.png"), loaded);
    Undo().redo();
    Session().Save();
    // Revert, after two saves, still finds the picture as loaded.
    Page().RevertClick();
    QCOMPARE(Undo().undoText(), QStringLiteral("Revert Picture: Standby background"));
    Session().Save();
    // Reading back from disk shows that the restored bytes were saved and that stand.png is gone.
    QVERIFY(Session().Load(QFile::encodeName(path).toStdString()));
    QCOMPARE(Entry("standby.png"), loaded);
    QVERIFY(!EntryNames().contains(QStringLiteral("stand.png")));
  }

  void aFileVelmoraCannotShowIsReplacedOnlyByOneOfItsKind() {
    Open();
    LoadSample();
    QVERIFY(Page().SelectElement(Picture(kAnimation)));
    QCOMPARE(Page().FileLabel()->text(), QStringLiteral("File: anim.swf"));
    QCOMPARE(Page().SizeLabel()->text(), QStringLiteral("13 bytes, a file Velmora cannot show"));
    // Fitting needs a picture Velmora can read, so the button is off for the swf file.
    QVERIFY(!Page().ImportFitButton()->isEnabled());

    // A PNG cannot replace a file of another kind; the message names the current file.
    QVERIFY(!Page().Import(f_->WriteFile(QStringLiteral("pic.png"), EditorFixture::Png(20, 10))));
    QVERIFY(f_->Texts().value(0).contains(QStringLiteral("Velmora cannot read anim.swf")));
    QCOMPARE(Undo().count(), 0);

    // The file dialog offers files of the same kind.
    const QString other = f_->WriteFile(QStringLiteral("other.swf"), "CWS other");
    Dialogs().fileAnswers = {other};
    Page().ImportClick();
    // The dialog filter offers only the current file's extension.
    QCOMPARE(Dialogs().shown.back().file.filter, QStringLiteral("Files of the same kind (*.swf)|*.swf"));
    QCOMPARE(Undo().undoText(), QStringLiteral("Import Picture: Standby animation"));
    QCOMPARE(Entry("other.swf"), std::string("CWS other"));
    QVERIFY(!EntryNames().contains(QStringLiteral("anim.swf")));
    // "CWS other" is 9 bytes, and anim.swf, now named by no element, has left the archive.
    QCOMPARE(Page().SizeLabel()->text(), QStringLiteral("9 bytes, a file Velmora cannot show"));
  }

  void importAndFitTakesTheChosenPartAtTheCurrentPicturesSize() {
    TMainForm& form = Open();
    LoadSample();
    Bitmap32 halves(80, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 80; ++x) halves.SetPixel(x, y, x < 40 ? 0xFFE01010u : 0xFF1010E0u);
    const QString path = f_->Path(QStringLiteral("halves.png"));
    SavePNGToFile(halves, QFile::encodeName(path).toStdString(), false);

    std::optional<PictureSize> asked;
    std::optional<PictureArea> answer;
    // The chooser stub records the size it is asked to fit and returns answer, which is empty at
    // first and so stands for a cancelled crop.
    form.SetFitAreaChooser([&](const DisplayPicture& display, PictureSize screen, QWidget*) {
      // Wrapped in a void lambda because QCOMPARE returns from the function it is in, and the
      // chooser must return a value.
      [&] { QCOMPARE(display.size.width, 80); }();
      asked = screen;
      return answer;
    });
    QVERIFY(Page().SelectElement(Picture(kTitle)));
    // Cancelled in the crop step: nothing happens.
    QVERIFY(!Page().ImportFitted(path));
    QCOMPARE(Undo().count(), 0);
    // The size asked for is the current Title_image picture's, 20x10, not the 80x20 of the file.
    QVERIFY(asked && asked->width == 20 && asked->height == 10);

    // A 40x20 area scaled to 20x10 halves each side; pixels at x 2 and x 17 both having the right
    // half's colour show that nothing of the left half came in.
    answer = PictureArea{40, 0, 40, 20};  // the blue half
    QVERIFY(Page().ImportFitted(path));
    QCOMPARE(Undo().undoText(), QStringLiteral("Import and Fit Picture: Title image"));
    // The fitted picture is stored under the imported file's name.
    const std::string stored = Entry("halves.png");
    Bitmap32 b;
    TMemoryStream s(stored.data(), stored.size());
    bool transparent = false;
    QCOMPARE(LoadImageFromStream(b, s, transparent), std::uint8_t{liPNG});
    QCOMPARE(b.Width(), 20);
    QCOMPARE(b.Height(), 10);
    QCOMPARE(b.Pixel(2, 5), 0xFF1010E0u);
    QCOMPARE(b.Pixel(17, 5), 0xFF1010E0u);
  }

  void fiveThousandElementsListAndFilter() {
    Open();
    std::string body;
    for (int i = 0; i < 5000; ++i)
      body += "  <Group" + std::to_string(i % 10) + "_item_" + std::to_string(i) + " Color=\"0x" +
              std::to_string(100000 + i) + "\"/>\n";
    const QString path =
        f_->WriteTheme(QStringLiteral("many.thm"), {{"Theme.xml", EditorFixture::Description(body)}});
    QVERIFY(Session().Load(QFile::encodeName(path).toStdString()));
    const QAbstractItemModel& shown = *Page().List()->model();
    QCOMPARE(shown.rowCount(), 10);
    QCOMPARE(shown.rowCount(shown.index(3, 0)), 500);
    Page().FilterEdit()->setText(QStringLiteral("item_4999"));
    // The filter matches the XML name item_4999, while the row shows it with spaces; the group's
    // count stays at 500 and does not fall to the rows shown.
    QCOMPARE(Shown(), (QStringList{"Group9 (500)", "  Group9 item 4999"}));
    Page().FilterEdit()->setText(QStringLiteral("group3"));
    QCOMPARE(shown.rowCount(), 1);
    QCOMPARE(shown.rowCount(shown.index(0, 0)), 500);

    // The last one is edited like any other.
    QVERIFY(Page().SelectElement(Color(4999)));
    Page().ColorPanel()->SetColor1(0x0000FF);
    // TColor 0x0000FF is written as 0xff0000, in RRGGBB order.
    QVERIFY(Contains(Description(), "<Group9_item_4999 Color=\"0xff0000\"/>"));
  }
};

// Runs every private slot of the test class as a test, with cleanup after each one.
QTEST_MAIN(AllElementsPageTest)
#include "all_elements_page_test.moc"
