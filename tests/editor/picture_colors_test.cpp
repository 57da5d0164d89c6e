// The colour dialog a panel opens offers the main colours of the theme's
// background pictures as its custom colours, and leaves the user's custom
// colours alone when the theme has no picture.
#include <QPushButton>
#include <QtTest>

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

  // Opens and cancels the colour dialog of a panel's swatch; the custom
  // colours it showed.
  std::vector<std::uint32_t> OpenPanelDialog(int panel) {
    Dialogs().colorAnswers = {std::nullopt};
    QTest::mouseClick(f_->h.form->Panels()[panel]->SlotSwatch(1), Qt::LeftButton);
    if (!Dialogs().Last() || Dialogs().Last()->kind != FakeDialogs::Kind::Color) return {0xDEAD};
    return Dialogs().Last()->customColors;
  }

 private slots:
  void cleanup() { f_.reset(); }

  void panelDialogOffersThePicturesMainColours() {
    TMainForm& form = Open();
    const std::vector<std::uint32_t> own = {0x00ABCDEF};
    Dialogs().customColors = own;
    // Without pictures the user's own custom colours stay.
    QVERIFY(OpenPanelDialog(0) == own);
    QCOMPARE(Dialogs().customColorCalls, 0);

    const QString theme = f_->WriteTheme(
        QStringLiteral("Blocks.thm"),
        {{"Theme.xml",
          EditorFixture::Description("<Media_portrait_background_image Source=\"blocks.png\"/>")},
         {"blocks.png", TwoBlockPortrait(0xFF102030, 0xFFC0A080)}});
    Dialogs().fileAnswers = {theme};
    Control<QAction>(form, "mfLoad")->trigger();
    QCOMPARE(GetImageFileName(0), std::string("blocks.png"));
    // Colour values, red in the lowest byte; the larger block first.
    QVERIFY(OpenPanelDialog(0) == (std::vector<std::uint32_t>{0x302010, 0x80A0C0}));

    // The landscape picture counts too, by its number of pixels; any panel's
    // dialog offers them.
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("land.png"), EditorFixture::Png(320, 240, 0xFF00FF00))};
    Control<QPushButton>(form, "btnLandscapeImport")->click();
    QVERIFY(OpenPanelDialog(10) == (std::vector<std::uint32_t>{0x00FF00, 0x302010, 0x80A0C0}));

    // A removed picture no longer counts, nor does the page's empty look.
    Control<QPushButton>(form, "btnLandscapeRemove")->click();
    QVERIFY(OpenPanelDialog(0) == (std::vector<std::uint32_t>{0x302010, 0x80A0C0}));
    Control<QPushButton>(form, "btnPortraitRemove")->click();
    const int calls = Dialogs().customColorCalls;
    Dialogs().customColors = own;
    QVERIFY(OpenPanelDialog(0) == own);
    QCOMPARE(Dialogs().customColorCalls, calls);
  }
};

QTEST_MAIN(PictureColorsTest)
#include "picture_colors_test.moc"
