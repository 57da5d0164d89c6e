// The colour dialog a panel opens offers the main colours of the theme's
// background pictures as its custom colours, and leaves the user's custom
// colours alone when the theme has no picture.
#include <QPushButton>
#include <QtTest>
#include <array>

#include "picture/png_codec.h"
#include "tests/editor/editor_fixture.h"
#include "theme/element_catalogue.h"
#include "widgets/color_panel.h"
#include "widgets/color_swatch.h"

using namespace velmora;

namespace {

// 240x320: the top 200 rows one colour, the 120 below another (0xAARRGGBB).
std::string TwoBlockPortrait(std::uint32_t top, std::uint32_t bottom) {
  Bitmap32 b(240, 320);
  b.Fill(bottom);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 240; ++x) b.SetPixel(x, y, top);
  TMemoryStream s;
  SavePNGToStream(b, s, false);
  return std::string(s.Bytes().begin(), s.Bytes().end());
}

}  // namespace

class PictureColorsTest : public QObject, private FreshEditor {
  Q_OBJECT

  // Opens and cancels the colour dialog of a panel's swatch; the two rows of
  // custom colours it showed, blanks (white) dropped.
  std::array<std::vector<std::uint32_t>, 2> OpenPanelDialog(int panel) {
    Dialogs().colorAnswers = {std::nullopt};
    QTest::mouseClick(f_->h.form->Colors().Panels()[panel]->SlotSwatch(1), Qt::LeftButton);
    if (!Dialogs().Last() || Dialogs().Last()->kind != FakeDialogs::Kind::Color) return {{{0xDEAD}, {}}};
    const std::vector<std::uint32_t>& all = Dialogs().Last()->customColors;
    std::array<std::vector<std::uint32_t>, 2> rows;
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] != 0x00FFFFFFu) rows[i < 8 ? 0 : 1].push_back(all[i]);
    return rows;
  }
  std::vector<std::uint32_t> FirstRow(int panel) { return OpenPanelDialog(panel)[0]; }

 private slots:
  void cleanup() { f_.reset(); }

  void panelDialogOffersThePicturesMainColours() {
    TMainForm& form = Open();
    using Colors = std::vector<std::uint32_t>;
    // Without pictures the first row is empty.
    QVERIFY(FirstRow(0).empty());

    const QString theme = f_->WriteTheme(
        QStringLiteral("Blocks.thm"),
        {{"Theme.xml",
          EditorFixture::Description("<Media_portrait_background_image Source=\"blocks.png\"/>")},
         {"blocks.png", TwoBlockPortrait(0xFF102030, 0xFFC0A080)}});
    Dialogs().fileAnswers = {theme};
    Control<QAction>(form, "mfLoad")->trigger();
    QCOMPARE(GetImageFileName(0), std::string("blocks.png"));
    // Colour values, red in the lowest byte; the larger block first.
    QVERIFY(FirstRow(0) == (Colors{0x302010, 0x80A0C0}));

    // The landscape picture counts too, by its number of pixels; any panel's
    // dialog offers them.
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("land.png"), EditorFixture::Png(320, 240, 0xFF00FF00))};
    Control<QPushButton>(form, "btnLandscapeImport")->click();
    QVERIFY(FirstRow(10) == (Colors{0x00FF00, 0x302010, 0x80A0C0}));

    // A removed picture no longer counts, nor does the page's empty look.
    Control<QPushButton>(form, "btnLandscapeRemove")->click();
    QVERIFY(FirstRow(0) == (Colors{0x302010, 0x80A0C0}));
    Control<QPushButton>(form, "btnPortraitRemove")->click();
    QVERIFY(FirstRow(0).empty());

    // Nor do the pictures of the theme before Create New.
    Dialogs().fileAnswers = {theme};
    Dialogs().yesNoAnswers = {true};
    Control<QAction>(form, "mfLoad")->trigger();
    QVERIFY(!FirstRow(0).empty());
    Dialogs().yesNoAnswers = {true};
    Control<QAction>(form, "mfNew")->trigger();
    QVERIFY(FirstRow(0).empty());
  }

  void usersRowOutlivesThemesAndRuns() {
    TMainForm& form = Open();
    using Colors = std::vector<std::uint32_t>;
    Dialogs().userPutsInSecondRow = Colors{0x123456, 0xABCDEF};
    QVERIFY(OpenPanelDialog(0)[1].empty());
    // The next dialog shows them, with a picture in the theme too.
    QVERIFY(OpenPanelDialog(3)[1] == (Colors{0x123456, 0xABCDEF}));
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("land.png"), EditorFixture::Png(320, 240, 0xFF00FF00))};
    Control<QPushButton>(form, "btnLandscapeImport")->click();
    auto rows = OpenPanelDialog(0);
    QVERIFY(rows[0] == Colors{0x00FF00});
    QVERIFY(rows[1] == (Colors{0x123456, 0xABCDEF}));
    Dialogs().yesNoAnswers = {true};
    Control<QAction>(form, "mfNew")->trigger();
    QVERIFY(OpenPanelDialog(0)[1] == (Colors{0x123456, 0xABCDEF}));

    // A new run reads them from the settings.
    f_->h.Close();
    Dialogs().customColors.clear();
    f_->h.Open();
    QVERIFY(OpenPanelDialog(0)[1] == (Colors{0x123456, 0xABCDEF}));
    QCOMPARE(f_->h.store.Read(kUserColors).value(0), QStringLiteral("563412"));
  }
};

QTEST_MAIN(PictureColorsTest)
#include "picture_colors_test.moc"
