// Import and Fit's crop dialog: the frame opens on the plain fit's area,
// moves by keys and drag within the picture, resizes within its limits,
// Enter takes and Escape cancels; the picture stored from a chosen area is
// the core's fit of that area, and a cancelled choice changes nothing.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "editor/crop_dialog.h"
#include "picture/png_codec.h"
#include "tests/editor/editor_fixture.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

using namespace velmora;

namespace {

// A picture whose every part differs: red across, green down.
std::string GradientPng(int width, int height) {
  Bitmap32 b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.SetPixel(x, y,
                 0xFF000000u | (static_cast<std::uint32_t>(x * 255 / width) << 16) |
                     (static_cast<std::uint32_t>(y * 255 / height) << 8));
  TMemoryStream s;
  SavePNGToStream(b, s, false);
  return std::string(s.Bytes().begin(), s.Bytes().end());
}

// The picture shown at full size (a display step of one picture pixel).
DisplayPicture ShownAtFullSize(const std::string& bytes) {
  return *LoadDisplayPicture(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), "p.png",
                             {4000, 4000}, 0);
}

constexpr PictureSize kPortrait{240, 320};

}  // namespace

class CropDialogTest : public QObject, private FreshEditor {
  Q_OBJECT

 private slots:
  void cleanup() { f_.reset(); }

  void frameMovesAndResizesWithinItsLimits() {
    // 1920x1080 for the portrait screen: the plain fit keeps 810x1080 in the middle.
    CropDialog dialog(ShownAtFullSize(GradientPng(1920, 1080)), kPortrait);
    dialog.show();
    QCOMPARE(dialog.Area(), (PictureArea{555, 0, 810, 1080}));
    QCOMPARE(dialog.Step(), 1);

    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      PictureArea after;
    } moves[] = {
        {Qt::Key_Right, Qt::NoModifier, {556, 0, 810, 1080}},
        {Qt::Key_Right, Qt::ShiftModifier, {566, 0, 810, 1080}},
        {Qt::Key_Left, Qt::ShiftModifier, {556, 0, 810, 1080}},
        {Qt::Key_Up, Qt::NoModifier, {556, 0, 810, 1080}},       // already at the top
        {Qt::Key_Down, Qt::ShiftModifier, {556, 0, 810, 1080}},  // and the bottom
    };
    for (const auto& m : moves) {
      QTest::keyClick(&dialog, m.key, m.modifiers);
      QCOMPARE(dialog.Area(), m.after);
    }
    // Smaller, around its centre, but never below the screen's size.
    QTest::keyClick(&dialog, Qt::Key_Minus);
    const PictureArea smaller = dialog.Area();
    QCOMPARE(smaller.width, 729);
    QCOMPARE(smaller.height, 972);
    QVERIFY(std::abs((smaller.x + smaller.width / 2) - (556 + 405)) <= 1);
    for (int i = 0; i < 40; ++i) QTest::keyClick(&dialog, Qt::Key_Minus);
    QCOMPARE(dialog.Area().width, 240);
    QCOMPARE(dialog.Area().height, 320);
    // A small frame moves everywhere, and stops at the edges.
    for (int i = 0; i < 200; ++i) QTest::keyClick(&dialog, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(dialog.Area().y, 1080 - 320);
    for (int i = 0; i < 200; ++i) QTest::keyClick(&dialog, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(dialog.Area().x, 0);
    // The wheel grows it, no further than the largest the picture holds,
    // kept inside the picture.
    for (int i = 0; i < 40; ++i) {
      QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(&dialog, &wheel);
    }
    QCOMPARE(dialog.Area(), (PictureArea{0, 0, 810, 1080}));

    // A drag moves the frame by the mouse's way in picture pixels.
    const QPoint start = dialog.PictureRect().topLeft() + QPoint(400, 500);
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(&dialog, start + QPoint(300, 40));
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, start + QPoint(300, 40));
    QCOMPARE(dialog.Area(), (PictureArea{300, 0, 810, 1080}));
  }

  // Allowed to enlarge, the frame goes below the screen's size (down to an
  // eighth of it), also on a picture smaller than the screen; taken back, a
  // smaller frame grows to the screen's size again around its centre.
  void enlargingLetsTheFrameShrinkBelowTheScreen() {
    CropDialog dialog(ShownAtFullSize(GradientPng(1920, 1080)), kPortrait);
    dialog.show();
    auto* allow = dialog.findChild<QCheckBox*>(QStringLiteral("cbAllowEnlarging"));
    QVERIFY(allow);
    QVERIFY(!allow->isChecked());
    for (int i = 0; i < 40; ++i) QTest::keyClick(&dialog, Qt::Key_Minus);
    QCOMPARE(dialog.Area().width, 240);

    allow->click();
    QVERIFY(dialog.EnlargingAllowed());
    for (int i = 0; i < 60; ++i) QTest::keyClick(&dialog, Qt::Key_Minus);
    QCOMPARE(dialog.Area().width, 30);
    QCOMPARE(dialog.Area().height, 40);
    const PictureArea small = dialog.Area();
    // The frame keeps the keys: the arrows still move it.
    QTest::keyClick(&dialog, Qt::Key_Right);
    QCOMPARE(dialog.Area().x, small.x + 1);

    allow->click();
    QVERIFY(!dialog.EnlargingAllowed());
    QCOMPARE(dialog.Area().width, 240);
    QCOMPARE(dialog.Area().height, 320);
    QVERIFY(std::abs((dialog.Area().x + 120) - (small.x + 1 + 15)) <= 1);

    // A picture narrower than the screen: fixed to the whole of it unless allowed.
    CropDialog tiny(ShownAtFullSize(GradientPng(200, 150)), kPortrait);
    const PictureArea whole = tiny.Area();
    QCOMPARE(whole.height, 150);
    QTest::keyClick(&tiny, Qt::Key_Minus);
    QCOMPARE(tiny.Area(), whole);
    tiny.SetEnlargingAllowed(true);
    QVERIFY(tiny.findChild<QCheckBox*>(QStringLiteral("cbAllowEnlarging"))->isChecked());
    QTest::keyClick(&tiny, Qt::Key_Minus);
    QVERIFY(tiny.Area().width < whole.width);
  }

  // A part smaller than the screen is stored enlarged, with the fit's note.
  void enlargedPartCarriesTheNote() {
    TMainForm& form = Open();
    form.SetFitAreaChooser([&](const DisplayPicture&, PictureSize, QWidget*) {
      return std::optional<PictureArea>(PictureArea{900, 400, 60, 80});
    });
    Dialogs().fileAnswers = {f_->WriteFile(QStringLiteral("wide.png"), GradientPng(1920, 1080))};
    Control<QPushButton>(form, "btnPortraitImportFit")->click();
    QCOMPARE(form.Session().UndoStack()->count(), 1);
    const QString note = form.statusBar()->currentMessage();
    QVERIFY2(note.contains(QStringLiteral("enlarged 4")), qPrintable(note));
  }

  void enterTakesAndEscapeCancels_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
  }

  void enterTakesAndEscapeCancels() {
    QFETCH(int, key);
    QFETCH(int, result);
    CropDialog dialog(ShownAtFullSize(GradientPng(400, 400)), kPortrait);
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, static_cast<Qt::Key>(key)); });
    QCOMPARE(dialog.exec(), result);
  }

  // The picture stored from a chosen area is the core's fit of that area; a
  // picture already of the screen's size is not asked about.
  void chosenAreaIsStoredAsTheCoreFitsIt_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("portrait, left edge") << 0 << 0 << 0 << 810 << 1080;
    QTest::newRow("portrait, small, low right") << 0 << 1500 << 600 << 300 << 400;
    QTest::newRow("landscape, top") << 1 << 200 << 0 << 1200 << 900;
  }

  void chosenAreaIsStoredAsTheCoreFitsIt() {
    QFETCH(int, index);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);
    const PictureArea chosen{x, y, width, height};
    TMainForm& form = Open();
    const QString path = f_->WriteFile(QStringLiteral("wide.png"), GradientPng(1920, 1080));
    PictureSize shown{};
    PictureSize screenAsked{};
    form.SetFitAreaChooser([&](const DisplayPicture& display, PictureSize screen, QWidget*) {
      shown = display.size;
      screenAsked = screen;
      return std::optional<PictureArea>(chosen);
    });
    Dialogs().fileAnswers = {path};
    Control<QPushButton>(form, index == 0 ? "btnPortraitImportFit" : "btnLandscapeImportFit")->click();
    QCOMPARE(shown.width, 1920);
    QCOMPARE(shown.height, 1080);
    QCOMPARE(screenAsked.width, BackgroundSize(index).width);
    QCOMPARE(form.Session().UndoStack()->count(), 1);

    TTheme core;
    core.NewTheme();
    std::string info, note;
    Bitmap32 expected;
    QVERIFY(core.ImportFittedBackgroundFile(index, QFile::encodeName(path).toStdString(), GetElementColor(0),
                                            info, expected, note, chosen));
    const Bitmap32& stored = form.Session().Picture(index);
    QCOMPARE(stored.Width(), expected.Width());
    QCOMPARE(stored.Height(), expected.Height());
    bool same = true;
    for (int py = 0; py < stored.Height() && same; ++py)
      for (int px = 0; px < stored.Width() && same; ++px)
        same = stored.Pixel(px, py) == expected.Pixel(px, py);
    QVERIFY(same);
    // Another area gives another picture: the area was used.
    Bitmap32 middle;
    QVERIFY(core.ImportFittedBackgroundFile(index, QFile::encodeName(path).toStdString(), GetElementColor(0),
                                            info, middle, note));
    QVERIFY(middle.Pixel(0, 0) != stored.Pixel(0, 0));

    // The right size already: nothing to choose, stored as it is.
    int asked = 0;
    form.SetFitAreaChooser([&](const DisplayPicture&, PictureSize, QWidget*) {
      ++asked;
      return std::optional<PictureArea>();
    });
    const PictureSize exact = BackgroundSize(index);
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("exact.png"), EditorFixture::Png(exact.width, exact.height))};
    Control<QPushButton>(form, index == 0 ? "btnPortraitImportFit" : "btnLandscapeImportFit")->click();
    QCOMPARE(asked, 0);
    QCOMPARE(GetImageFileName(index), std::string("exact.png"));
  }

  // Escape in the real dialog: no picture, no step, no message, not modified.
  void cancelledChoiceChangesNothing() {
    TMainForm& form = Open();
    form.SetFitAreaChooser(ChooseFitArea);
    Dialogs().fileAnswers = {f_->WriteFile(QStringLiteral("wide.png"), GradientPng(640, 360))};
    bool opened = false;
    QTimer::singleShot(0, &form, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      opened = dialog && dialog->objectName() == QStringLiteral("CropDialog");
      if (dialog) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Control<QPushButton>(form, "btnPortraitImportFit")->click();
    QVERIFY(opened);
    QCOMPARE(GetImageFileName(0), std::string());
    QCOMPARE(form.Session().UndoStack()->count(), 0);
    QVERIFY(!form.Session().Modified());
    QCOMPARE(f_->Texts().size(), 0);
  }
};

QTEST_MAIN(CropDialogTest)
#include "crop_dialog_test.moc"
