// The background pictures of the Portrait and Landscape pages: their
// controls, Import (refused pictures, the "Show Images" hint, replacing),
// Remove, and the pictures a loading theme hands over.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "editor/picture_view.h"
#include "editor/scroll_box.h"
#include "tests/editor/editor_fixture.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"
#include "widgets/color_panel.h"

using namespace velmora;

namespace {

// Every multi-line message in these tests joins its lines with this one character, so each
// expected text is built from separate parts with kCr between them.
const QChar kCr(13);
// This is the information text raised once for each picture taken in while "Show Images" is off. A
// load that brings two pictures raises it twice.
const QString kHint = QStringLiteral("Please check the \"Show Images\" item at the View menu ") + kCr +
                      QStringLiteral("to see selected image on the display preview.");
// The pixel value a portrait picture holds after Remove, checked at (10,10). Its leading FF
// matches the leading FF of every other pixel value these tests compare.
constexpr std::uint32_t kThumbBackground = 0xFFEBF1FC;  // RGB(235,241,252)

// Plain substring search over a serialised description; true when part occurs anywhere in text.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// Each slot opens a new editor through the fixture base's Open(), and the checks go through its
// Control, Dialogs, Description and f_ helpers.
class BackgroundImagesTest : public QObject, private FreshEditor {
  Q_OBJECT

 private slots:
  // QtTest calls this after every test function; resetting f_ drops that test's editor so the next
  // test starts from a new one.
  void cleanup() { f_.reset(); }

  // Each picture control must sit on its page's scroll content at a fixed place, with a fixed size
  // and text. Import starts enabled and Remove starts disabled, since no picture is loaded yet.
  void pictureControlsSitAboveThePanels() {
    TMainForm& form = Open();
    // One row per control: the widget found by name, the scroll box content that must be its
    // parent, its expected rectangle and its expected text.
    const struct {
      QWidget* control;
      QWidget* box;
      QRect at;  // an empty size: only the position counts (labels)
      QString text;
    } controls[] = {
        {Control<QLabel>(form, "Label3"),
         Control<TScrollBox>(form, "sbPortrait")->Content(),
         {8, 8, 0, 0},
         QStringLiteral("MediaPlayer Portrait View (240x320)")},
        {Control<TPictureView>(form, "pImage"),
         Control<TScrollBox>(form, "sbPortrait")->Content(),
         {8, 26, 240, 320},
         {}},
        {Control<QLabel>(form, "lbPortraitFileName"),
         Control<TScrollBox>(form, "sbPortrait")->Content(),
         {8, 354, 0, 0},
         QStringLiteral("File: (No image)")},
        {Control<QPushButton>(form, "btnPortraitImport"),
         Control<TScrollBox>(form, "sbPortrait")->Content(),
         {8, 372, 100, 21},
         QStringLiteral("Import Image ...")},
        {Control<QPushButton>(form, "btnPortraitRemove"),
         Control<TScrollBox>(form, "sbPortrait")->Content(),
         {115, 372, 75, 21},
         QStringLiteral("Remove")},
        {Control<QLabel>(form, "Label5"),
         Control<TScrollBox>(form, "sbLandscape")->Content(),
         {8, 8, 0, 0},
         QStringLiteral("MediaPlayer Landscape View (320x240)")},
        {Control<TPictureView>(form, "lImage"),
         Control<TScrollBox>(form, "sbLandscape")->Content(),
         {8, 26, 320, 240},
         {}},
        {Control<QLabel>(form, "lbLandscapeFileName"),
         Control<TScrollBox>(form, "sbLandscape")->Content(),
         {8, 273, 0, 0},
         QStringLiteral("File: (No image)")},
        {Control<QPushButton>(form, "btnLandscapeImport"),
         Control<TScrollBox>(form, "sbLandscape")->Content(),
         {8, 291, 100, 21},
         QStringLiteral("Import Image ...")},
        {Control<QPushButton>(form, "btnLandscapeRemove"),
         Control<TScrollBox>(form, "sbLandscape")->Content(),
         {115, 291, 75, 21},
         QStringLiteral("Remove")},
    };
    // QVERIFY on the control comes first, so a name that finds nothing fails here rather than
    // being dereferenced.
    for (const auto& c : controls) {
      QVERIFY(c.control);
      QCOMPARE(c.control->parentWidget(), c.box);
      QCOMPARE(c.control->pos(), c.at.topLeft());
      // Labels carry a {0,0} size in the table, so only the picture views and buttons have their
      // size compared.
      if (!c.at.size().isEmpty()) QCOMPARE(c.control->size(), c.at.size());
      // Text is checked only when the cast to QLabel or QPushButton matches. The picture views
      // match neither cast, so their empty text field is never used.
      if (auto* label = qobject_cast<QLabel*>(c.control)) QCOMPARE(label->text(), c.text);
      if (auto* button = qobject_cast<QPushButton*>(c.control)) QCOMPARE(button->text(), c.text);
    }
    QVERIFY(Control<QPushButton>(form, "btnPortraitImport")->isEnabled() &&
            Control<QPushButton>(form, "btnLandscapeImport")->isEnabled());
    QVERIFY(!Control<QPushButton>(form, "btnPortraitRemove")->isEnabled() &&
            !Control<QPushButton>(form, "btnLandscapeRemove")->isEnabled());
    // The file lines end above the first panel.
    QVERIFY(Control<QPushButton>(form, "btnPortraitImport")->geometry().bottom() < 397);
    // Portrait Import spans y 372 to 392 (372+21-1), which is under 397, the y of the first
    // portrait colour panel. Landscape Import ends at 311 (291+21-1), which is under 316.
    QVERIFY(Control<QPushButton>(form, "btnLandscapeImport")->geometry().bottom() < 316);
  }

  // Rows name the page (0 portrait, 1 landscape), the bytes of the file offered to Import, and the
  // exact message the import must raise.
  void refusedPictureChangesNothing_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // The picture's own size, and where a picture of any size goes.
    const QString fitHint = QStringLiteral(
        " pixels: Import and Fit Image ... scales and crops a picture of any size to fill the screen.");
    // A wrong size gives three parts: the size the page needs, a request for the right file, and
    // the picture's actual size followed by the fit hint.
    const QString portraitSize = QStringLiteral("ERROR! Image dimensions must be 240x320 pixels.") + kCr +
                                 QStringLiteral("Choose the correct file, please") + kCr +
                                 QStringLiteral("This picture is 320x240") + fitHint;
    QTest::newRow("landscape size for portrait")
        << 0 << QByteArray::fromStdString(EditorFixture::Png(320, 240)) << portraitSize;
    QTest::newRow("portrait size for landscape")
        << 1 << QByteArray::fromStdString(EditorFixture::Png(240, 320))
        << QStringLiteral("ERROR! Image dimensions must be 320x240 pixels.") + kCr +
               QStringLiteral("Choose the correct file, please") + kCr +
               QStringLiteral("This picture is 240x320") + fitHint;
    // Bytes that are not a picture give a different message, whose second line is the file name
    // written at the refused import.
    QTest::newRow("not a picture") << 0 << QByteArray("just some text")
                                   << QStringLiteral("ERROR. The file format is not supported") + kCr +
                                          QStringLiteral("picture.png");
  }

  // First a good picture is imported and Modified is cleared. Then the label, pixels and
  // description are saved, and the refused file is imported. Every saved value must come through
  // unchanged.
  void refusedPictureChangesNothing() {
    QFETCH(int, index);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TMainForm& form = Open();
    // A picture already there stays.
    const QString good = f_->WriteFile(
        QStringLiteral("good.png"), index == 0 ? EditorFixture::Png(240, 320) : EditorFixture::Png(320, 240));
    QPushButton* import = index == 0 ? Control<QPushButton>(form, "btnPortraitImport")
                                     : Control<QPushButton>(form, "btnLandscapeImport");
    QPushButton* remove = index == 0 ? Control<QPushButton>(form, "btnPortraitRemove")
                                     : Control<QPushButton>(form, "btnLandscapeRemove");
    QLabel* line = index == 0 ? Control<QLabel>(form, "lbPortraitFileName")
                              : Control<QLabel>(form, "lbLandscapeFileName");
    // The fake file dialog answers the next Open request with this path, so clicking Import takes
    // good.png without user input.
    Dialogs().fileAnswers = {good};
    import->click();
    // Modified is cleared after the good import, so the final check can show that the refused
    // import did not set it again.
    form.Session().SetModified(false);
    const QString shown = line->text();
    const std::vector<std::uint32_t> pixels = form.Session().Picture(index).Pixels();
    const std::string description = Description();

    // Clear drops what the good import recorded before the refused import runs.
    Dialogs().Clear();
    Dialogs().fileAnswers = {f_->WriteFile(QStringLiteral("picture.png"), bytes.toStdString())};
    import->click();
    // Exactly one message, with the row's text, no more.
    QCOMPARE(f_->Texts(), QStringList{message});
    QCOMPARE(Dialogs().Last()->icon, MessageKind::Error);
    QCOMPARE(line->text(), shown);
    QVERIFY(remove->isEnabled());
    // Compares the whole pixel vectors, so any changed pixel fails.
    QVERIFY(form.Session().Picture(index).Pixels() == pixels);
    // The stored file name still belongs to the first, accepted picture.
    QCOMPARE(GetImageFileName(index), std::string("good.png"));
    QCOMPARE(Description(), description);
    QVERIFY(!form.Session().Modified());
  }

  // A first import fills the portrait picture, a second replaces it, and Remove then empties it.
  // The label, buttons, Modified, screens, description and theme files are checked after each
  // step.
  void importReplacesAndRemoveEmpties() {
    TMainForm& form = Open();
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("back.png"), EditorFixture::Png(240, 320, 0xFF112233))};
    Control<QPushButton>(form, "btnPortraitImport")->click();
    // The first dialog recorded is the file dialog Import opened; its options hold the filter and
    // default extension.
    const FileDialogOptions& asked = Dialogs().shown.front().file;
    // The filter alternates description and pattern list, separated by '|', with patterns joined
    // by ';'.
    QCOMPARE(asked.filter,
             QStringLiteral("All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|"
                            "JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif"));
    QCOMPARE(asked.defaultExt, QStringLiteral(".png"));
    QCOMPARE(f_->Texts(), QStringList());  // "Show Images" is on: no hint
    // The label has the form "File: name (PNG, WxH, size kb)". The size part depends on the PNG
    // bytes, so only the start and end are compared.
    QVERIFY(Control<QLabel>(form, "lbPortraitFileName")
                ->text()
                .startsWith(QStringLiteral("File: back.png (PNG, 240x320, ")));
    QVERIFY(Control<QLabel>(form, "lbPortraitFileName")->text().endsWith(QStringLiteral(" kb)")));
    QVERIFY(Control<QPushButton>(form, "btnPortraitRemove")->isEnabled());
    QVERIFY(form.Session().Modified());
    // (120,160) is the centre of the 240x320 picture, filled with the colour passed to Png.
    QCOMPARE(form.Session().Picture(0).Pixel(120, 160), 0xFF112233u);
    // The picture is the bottom layer of the portrait and search screens.
    QCOMPARE(form.Screens().Stack(ScreenId::Portrait).Layer(0).Pixel(5, 5), 0xFF112233u);
    QCOMPARE(form.Screens().Stack(ScreenId::Search).Layer(0).Pixel(5, 5), 0xFF112233u);
    // The description gains the picture element, naming the imported file as its Source.
    QVERIFY(Contains(Description(), "<Media_portrait_background_image Source=\"back.png\"/>"));

    // A second import on the same page replaces the first picture rather than adding one.
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("other.png"), EditorFixture::Png(240, 320, 0xFF445566))};
    Control<QPushButton>(form, "btnPortraitImport")->click();
    QVERIFY(Control<QLabel>(form, "lbPortraitFileName")
                ->text()
                .startsWith(QStringLiteral("File: other.png (PNG")));
    QCOMPARE(form.Session().Picture(0).Pixel(0, 0), 0xFF445566u);
    QVERIFY(Contains(Description(), "Source=\"other.png\""));
    // After the replacement, the old file is no longer among the theme's files.
    QVERIFY(!form.Session().Theme().Files().FindByName("back.png"));

    // Modified is cleared so the check after Remove shows that Remove sets it itself.
    form.Session().SetModified(false);
    Control<QPushButton>(form, "btnPortraitRemove")->click();
    QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")->text(), QStringLiteral("File: (No image)"));
    QVERIFY(!Control<QPushButton>(form, "btnPortraitRemove")->isEnabled());
    QVERIFY(form.Session().Modified());
    // Remove leaves a 240-wide picture filled with kThumbBackground, not an empty one.
    QCOMPARE(form.Session().Picture(0).Width(), 240);
    QCOMPARE(form.Session().Picture(0).Pixel(10, 10), kThumbBackground);
    QCOMPARE(GetImageFileName(0), std::string());
    QVERIFY(!Contains(Description(), "Media_portrait_background_image"));
    QVERIFY(!form.Session().Theme().Files().FindByName("other.png"));
    // The portrait stack's bottom layer no longer shows the removed picture's colour.
    QVERIFY(form.Screens().Stack(ScreenId::Portrait).Layer(0).Pixel(5, 5) != 0xFF445566u);
  }

  // With "Show Images" unchecked, Import still takes the picture and updates the label, Remove and
  // Modified. It raises the hint as an Information message and leaves the rendered screen as it
  // was until the item is checked again.
  void importWithImagesHiddenHintsAndWaits() {
    TMainForm& form = Open();
    Control<QAction>(form, "mvShowImg")->setChecked(false);
    Bitmap32 before;
    // The landscape screen is rendered before the import so the check at 222 can compare against
    // it.
    form.Screens().RenderLayers(ScreenId::Landscape, before);
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("wide.png"), EditorFixture::Png(320, 240, 0xFF00FF00))};
    Control<QPushButton>(form, "btnLandscapeImport")->click();
    QCOMPARE(f_->Texts(), QStringList{kHint});
    QCOMPARE(Dialogs().Last()->icon, MessageKind::Information);
    QVERIFY(Control<QLabel>(form, "lbLandscapeFileName")
                ->text()
                .startsWith(QStringLiteral("File: wide.png (PNG, 320x240, ")));
    QVERIFY(Control<QPushButton>(form, "btnLandscapeRemove")->isEnabled());
    QVERIFY(form.Session().Modified());
    Bitmap32 after;
    form.Screens().RenderLayers(ScreenId::Landscape, after);
    // The rendered landscape screen is unchanged, since images are hidden.
    QVERIFY(after.Pixels() == before.Pixels());
    Control<QAction>(form, "mvShowImg")->setChecked(true);
    // Checking the item again shows the picture in the bottom layer at once, with no further
    // import.
    QCOMPARE(form.Screens().Stack(ScreenId::Landscape).Layer(0).Pixel(5, 5), 0xFF00FF00u);
  }

  // A theme with both pictures loads with images hidden. It raises one hint per picture, fills
  // both labels and leaves Modified clear; New then empties both pages.
  void loadedThemeHandsOverItsPictures() {
    TMainForm& form = Open();
    Control<QAction>(form, "mvShowImg")->setChecked(false);
    // WriteTheme packs the named entries into one theme file and returns its path.
    const QString path = f_->WriteTheme(
        QStringLiteral("Both.thm"),
        {{"Theme.xml",
          EditorFixture::Description("  <Media_portrait_background_image Source=\"p.png\"/>\n"
                                     "  <Media_landscape_background_image Source=\"l.png\"/>\n")},
         {"l.png", EditorFixture::Png(320, 240)},
         {"p.png", EditorFixture::Png(240, 320)}});
    Dialogs().fileAnswers = {path};
    Control<QAction>(form, "mfLoad")->trigger();
    // Two hints, one for each picture the theme handed over.
    QCOMPARE(f_->Texts(), (QStringList{kHint, kHint}));
    QVERIFY(Control<QLabel>(form, "lbPortraitFileName")
                ->text()
                .startsWith(QStringLiteral("File: p.png (PNG, 240x320, ")));
    QVERIFY(Control<QLabel>(form, "lbLandscapeFileName")
                ->text()
                .startsWith(QStringLiteral("File: l.png (PNG, 320x240, ")));
    // Loading a theme does not count as a change.
    QVERIFY(!form.Session().Modified());
    // New empties both again.
    Control<QAction>(form, "mfNew")->trigger();
    QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")->text(), QStringLiteral("File: (No image)"));
    QCOMPARE(Control<QLabel>(form, "lbLandscapeFileName")->text(), QStringLiteral("File: (No image)"));
    QVERIFY(!Control<QPushButton>(form, "btnPortraitRemove")->isEnabled() &&
            !Control<QPushButton>(form, "btnLandscapeRemove")->isEnabled());
  }

  // The theme file is cut short, and its portrait picture has the wrong size. The onMessage hook
  // records the window's state as each message is raised, proving the title, colours and labels of
  // the new theme are already shown.
  void messagesOfALoadWaitUntilTheWindowShowsTheTheme() {
    TMainForm& form = Open();
    Control<QAction>(form, "mvShowImg")->setChecked(false);
    // p.png is 320x240, the landscape size, so the portrait page refuses it; l.png fits the
    // landscape page.
    const std::string whole = EditorFixture::Archive(
        {{"Theme.xml",
          EditorFixture::Description("  <Media_background Color=\"0x0000ff\"/>\n"
                                     "  <Media_portrait_background_image Source=\"p.png\"/>\n"
                                     "  <Media_landscape_background_image Source=\"l.png\"/>\n")},
         {"l.png", EditorFixture::Png(320, 240)},
         {"p.png", EditorFixture::Png(320, 240)},
         {"z.png", EditorFixture::Png(240, 320)}});
    // Cut short inside z.png, the last file.
    const QString path =
        f_->WriteFile(QStringLiteral("Wrong.thm"), whole.substr(0, whole.rfind("z.png") + 600));
    // One snapshot per raised message: its text, plus the title, both file labels and the first
    // panel's colour at that moment.
    struct Seen {
      QString text, title, portrait, landscape;
      TColor panel;
    };
    std::vector<Seen> seen;
    // The fake dialogs call this hook each time a message is shown; it reads the form's state at
    // that moment.
    Dialogs().onMessage = [&](const FakeDialogs::Shown& shown) {
      seen.push_back({shown.text, form.windowTitle(), Control<QLabel>(form, "lbPortraitFileName")->text(),
                      Control<QLabel>(form, "lbLandscapeFileName")->text(),
                      form.Colors().Panels()[0]->Color1()});
    };
    Dialogs().fileAnswers = {path};
    Control<QAction>(form, "mfLoad")->trigger();
    // The hook is cleared once the load returns, so it is not called for any later message.
    Dialogs().onMessage = nullptr;

    // Same words and order as the load raised them: the refused portrait and
    // its hint, the landscape's hint, then the file the theme file lost.
    const QStringList want{QStringLiteral("ERROR! Image dimensions must be 240x320 pixels.") + kCr +
                               QStringLiteral("Choose the correct file, please"),
                           kHint, kHint,
                           QStringLiteral("The theme file Wrong.thm ends inside the file z.png.") + kCr +
                               QStringLiteral("That file could not be read and is missing from the theme.")};
    QCOMPARE(f_->Texts(), want);
    // One snapshot per expected message: four.
    QCOMPARE(seen.size(), std::size_t(4));
    for (const Seen& s : seen) {
      QCOMPARE(s.title, QStringLiteral("Wrong - Velmora"));
      // The theme wrote 0x0000ff, and the panel holds 0xFF0000; the byte order is reversed, as
      // with 0x102030 and 0x302010 in the colour panel tests.
      QCOMPARE(s.panel, TColor{0xFF0000});
      // The refused portrait leaves the label as "File: " with no name, not "(No image)".
      QCOMPARE(s.portrait, QStringLiteral("File: "));
      QVERIFY2(s.landscape.startsWith(QStringLiteral("File: l.png (PNG")), qPrintable(s.landscape));
    }
    // Only the final message, about the truncated file, is checked for its icon: a warning.
    QCOMPARE(Dialogs().shown.back().icon, MessageKind::Warning);
    // The theme keeps its file despite the truncation, and the load still leaves Modified clear.
    QVERIFY(form.Session().Theme().HasFile());
    QVERIFY(!form.Session().Modified());
  }

  // While the hint raised by an import is showing, the label already names the new picture and
  // Modified is already set.
  void messagesOfAnImportWaitUntilThePageShowsThePicture() {
    TMainForm& form = Open();
    Control<QAction>(form, "mvShowImg")->setChecked(false);
    QString label;
    bool modified = false;
    // The hook copies the label and Modified at the moment the message is shown.
    Dialogs().onMessage = [&](const FakeDialogs::Shown&) {
      label = Control<QLabel>(form, "lbPortraitFileName")->text();
      modified = form.Session().Modified();
    };
    Dialogs().fileAnswers = {f_->WriteFile(QStringLiteral("tall.png"), EditorFixture::Png(240, 320))};
    Control<QPushButton>(form, "btnPortraitImport")->click();
    Dialogs().onMessage = nullptr;
    QCOMPARE(f_->Texts(), QStringList{kHint});
    QVERIFY2(label.startsWith(QStringLiteral("File: tall.png (PNG")), qPrintable(label));
    // Modified was already true when the hint appeared.
    QVERIFY(modified);
  }

  // A loaded portrait of the wrong size is refused: the label reads "File: ", the picture is
  // empty, yet Remove is enabled. Remove then Save drops both the element and the file from the
  // saved theme.
  void loadedPictureOfTheWrongSizeCanBeRemoved() {
    TMainForm& form = Open();
    const QString path = f_->WriteTheme(
        QStringLiteral("Wrong.thm"),
        {{"Theme.xml", EditorFixture::Description("  <Media_portrait_background_image Source=\"p.png\"/>\n")},
         {"p.png", EditorFixture::Png(320, 240)}});
    Dialogs().fileAnswers = {path};
    Control<QAction>(form, "mfLoad")->trigger();
    QCOMPARE(f_->Texts(), QStringList{QStringLiteral("ERROR! Image dimensions must be 240x320 pixels.") +
                                      kCr + QStringLiteral("Choose the correct file, please")});
    // The label has an empty name rather than "(No image)", the text used when there is no picture
    // at all.
    QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")->text(), QStringLiteral("File: "));
    QVERIFY(Control<QPushButton>(form, "btnPortraitRemove")->isEnabled());
    QVERIFY(form.Session().Picture(0).Empty());
    QVERIFY(!form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("Wrong - Velmora"));
    Control<TPictureView>(form, "pImage")->grab();  // paints without a picture

    Control<QPushButton>(form, "btnPortraitRemove")->click();
    QVERIFY(form.Session().Modified());
    QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")->text(), QStringLiteral("File: (No image)"));
    Dialogs().Clear();
    // Saving a loaded theme raises no dialog at all: neither a file chooser nor a message.
    Control<QAction>(form, "mfSave")->trigger();
    QVERIFY(Dialogs().shown.empty());
    // Reads the description back from the file Save wrote.
    const std::string saved = EditorFixture::SavedDescription(path);
    QVERIFY(!Contains(saved, "Media_portrait_background_image"));
    // A new TTheme loads the saved file, to check that p.png is gone from its file list.
    TTheme reread;
    reread.LoadFromFile(QFile::encodeName(path).toStdString());
    QVERIFY(!reread.Files().FindByName("p.png"));
  }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(BackgroundImagesTest)
#include "background_images_test.moc"
