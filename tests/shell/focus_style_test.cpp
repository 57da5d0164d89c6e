// A push button with the focus is plain to see: every side of it changes
// from the normal look by at least 3:1, in any palette.
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

#include "render/readability.h"
#include "shell/focus_style.h"

using namespace velmora;

namespace {

double Contrast(QRgb a, QRgb b) { return ContrastRatio(RelativeLuminance(a), RelativeLuminance(b)); }

QImage DrawButton(QStyle& style, const QPalette& palette, bool focus) {
  QPushButton button(QStringLiteral("Save Preview..."));
  button.setPalette(palette);
  button.resize(120, 30);
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.rect = QRect(0, 0, 120, 30);
  option.state.setFlag(QStyle::State_HasFocus, focus);
  QImage image(option.rect.size(), QImage::Format_ARGB32);
  image.fill(palette.color(QPalette::Window));
  QPainter painter(&image);
  style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
  return image;
}

// Each side, away from the rounded corners, has a pixel within 6 of its edge
// that differs from the normal look by 3:1 or more at every step along it.
bool RingAllRound(const QImage& normal, const QImage& focused) {
  const auto changed = [&](int x, int y) { return Contrast(normal.pixel(x, y), focused.pixel(x, y)) >= 3.0; };
  const int w = normal.width(), h = normal.height();
  for (int x = 8; x < w - 8; ++x) {
    bool top = false, bottom = false;
    for (int d = 0; d < 6; ++d) {
      top = top || changed(x, d);
      bottom = bottom || changed(x, h - 1 - d);
    }
    if (!top || !bottom) return false;
  }
  for (int y = 8; y < h - 8; ++y) {
    bool left = false, right = false;
    for (int d = 0; d < 6; ++d) {
      left = left || changed(d, y);
      right = right || changed(w - 1 - d, y);
    }
    if (!left || !right) return false;
  }
  return true;
}

QPalette Palette(QColor face, QColor highlight) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Button, face);
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::Highlight, highlight);
  return palette;
}

}  // namespace

class FocusStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void focusedButtonStandsOutAllRound() {
    FocusFrameStyle style;
    const QPalette palettes[] = {QApplication::palette(), Palette(Qt::white, QColor(255, 230, 120)),
                                 Palette(QColor(40, 40, 40), QColor(20, 30, 90))};
    for (const QPalette& palette : palettes) {
      const QImage normal = DrawButton(style, palette, false);
      QVERIFY(RingAllRound(normal, DrawButton(style, palette, true)));
      // The normal look has no ring.
      QVERIFY(!RingAllRound(normal, DrawButton(style, palette, false)));
    }
  }

  void ringTakesTheHighlightOnlyWhereItStandsOut() {
    const struct {
      QColor face, highlight, ring;
    } cases[] = {
        {QColor(239, 239, 239), QColor(48, 140, 198), QColor(48, 140, 198)},
        {Qt::white, QColor(255, 230, 120), Qt::black},
        {QColor(40, 40, 40), QColor(20, 30, 90), Qt::white},
    };
    for (const auto& c : cases) QCOMPARE(FocusRingColor(Palette(c.face, c.highlight)), c.ring);
  }
};

QTEST_MAIN(FocusStyleTest)
#include "focus_style_test.moc"
