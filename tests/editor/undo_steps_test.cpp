// The undo steps on their own: driven through a fake target, without a
// window, they skip their first redo and then hand the target exactly the
// values from before and after their action, the theme following.
#include <array>
#include <utility>
#include <vector>

#include <QUndoStack>
#include <QtTest>

#include "editor/undo_commands.h"
#include "picture/bitmap32.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

using namespace velmora;

namespace {

struct FakeTarget final : UndoTarget {
  TTheme theme;
  std::vector<std::pair<int, TColor>> colors;  // every ApplyColor, in order
  std::array<BackgroundPicture, 2> pages;
  std::vector<int> shown;  // every ApplyBackground's image index

  TTheme& Theme() override { return theme; }
  void ApplyColor(int index, TColor color) override { colors.emplace_back(index, color); }
  BackgroundPicture Background(int imageIndex) const override {
    return pages[static_cast<std::size_t>(imageIndex)];
  }
  void ApplyBackground(int imageIndex, const BackgroundPicture& background) override {
    pages[static_cast<std::size_t>(imageIndex)] = background;
    shown.push_back(imageIndex);
  }
};

BackgroundPicture Picture(int side, std::uint32_t pixel, const std::string& file) {
  BackgroundPicture background{Bitmap32(side, side), file, !file.empty()};
  background.picture.Fill(pixel);
  return background;
}

}  // namespace

class UndoStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ResetElementState(); }

  void colourStepSkipsItsFirstRedoThenAppliesEachSide() {
    FakeTarget target;
    QUndoStack stack;
    stack.push(new TColorStep(target, 3, 0x112233, 0x445566));
    QVERIFY(target.colors.empty());  // the edit itself did the work
    QCOMPARE(stack.undoText(), ColorStepText(3));
    stack.undo();
    stack.redo();
    stack.undo();
    const std::vector<std::pair<int, TColor>> expected = {{3, 0x112233}, {3, 0x445566}, {3, 0x112233}};
    QCOMPARE(target.colors, expected);
  }

  void backgroundStepBringsBackThePictureAndTheTheme() {
    FakeTarget target;
    target.pages[1] = Picture(2, 0xFFEBF1FC, "");
    const BackgroundPicture before = target.pages[1];
    auto step = std::make_unique<TBackgroundStep>(target, 1, true);
    // The import, as the window does it: the theme and the page change.
    SetImageFileName(1, "beach.png");
    target.pages[1] = Picture(3, 0xFF336699, "beach.png (3x3)");
    const BackgroundPicture after = target.pages[1];
    QVERIFY(step->Finish());
    QCOMPARE(step->text(), QStringLiteral("Import Landscape Image"));

    QUndoStack stack;
    stack.push(step.release());
    QVERIFY(target.shown.empty());

    stack.undo();
    QCOMPARE(GetImageFileName(1), std::string());
    QVERIFY(target.pages[1].picture == before.picture);
    QCOMPARE(target.pages[1].present, false);
    QCOMPARE(target.pages[1].fileName, std::string());

    stack.redo();
    QCOMPARE(GetImageFileName(1), std::string("beach.png"));
    QVERIFY(target.pages[1].picture == after.picture);
    QCOMPARE(target.pages[1].present, true);
    QCOMPARE(target.pages[1].fileName, std::string("beach.png (3x3)"));
    QCOMPARE(target.shown, (std::vector<int>{1, 1}));
    QVERIFY(target.pages[0].picture.Empty());  // the other page is left alone
  }

  void backgroundStepThatChangedNothingIsNotKept() {
    FakeTarget target;
    TBackgroundStep step(target, 0, false);
    QVERIFY(!step.Finish());
  }
};

QTEST_GUILESS_MAIN(UndoStepsTest)
#include "undo_steps_test.moc"
