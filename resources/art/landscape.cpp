// The landscape player screen, 320x240: now playing, progress bar, wheel.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "resources/art/art.h"

namespace art {

namespace {

// Every land layer is a full 320x240 image, so the layers stack without offsets.
constexpr int W = 320, H = 240;

// Hinting is turned off so the 64-pixel outlines keep their true shapes when DrawFitted squeezes
// them into boxes a few pixels tall. The path's origin has no effect, because DrawFitted stretches
// the path's bounds onto the box.
QPainterPath TextShape(const QString& s, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(64);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath p;
  p.addText(0, 0, f, s);
  return p;
}

// Design units: a ring 20 wide and 10 tall. The inner rounded rectangle leaves a band 2 units
// wide.
QPainterPath LoopShape() {
  // A rounded loop with an arrow head on its top run.
  QPainterPath ring;
  ring.addRoundedRect(0, 2, 20, 10, 5, 5);
  QPainterPath inner;
  inner.addRoundedRect(2, 4, 16, 6, 3, 3);
  QPainterPath gap;
  // Cuts the top run between x 7 and 10, so the arrow head, which starts at x 10, leads out of the
  // break.
  gap.addRect(7, 0, 3, 5);
  QPainterPath head;
  head.moveTo(10, 0);
  head.lineTo(15, 3);
  head.lineTo(10, 6);
  head.closeSubpath();
  // simplified() merges the overlapping pieces into one outline, which fills without winding gaps.
  return ring.subtracted(inner).subtracted(gap).united(head).simplified();
}

QPainterPath Triangle(QPointF a, QPointF b, QPointF c) {
  QPainterPath p;
  p.moveTo(a);
  p.lineTo(b);
  p.lineTo(c);
  p.closeSubpath();
  return p;
}

// |<< or >>| when `forward`.
QPainterPath SkipShape(bool forward) {
  // A bar 2 units wide followed by two left-pointing triangles 5 units wide each, 12 units in
  // total.
  QPainterPath p;
  p.addRect(0, 0, 2, 10);
  p.addPath(Triangle({2, 5}, {7, 0}, {7, 10}));
  p.addPath(Triangle({7, 5}, {12, 0}, {12, 10}));
  // The matrix maps x to 12 - x, mirroring the shape inside the same 0..12 span.
  if (forward) p = QTransform(-1, 0, 0, 1, 12, 0).map(p);
  return p.simplified();
}

}  // namespace

void DrawLandscape(Pictures& out) {
  Bits full(W, H);
  full.Fill({0, 0, W - 1, H - 1});
  // Layer 0 sets every pixel, so its bounds are the whole screen.
  out.AddMask("land00", full, 255, {0, 0, 319, 239});

  // 1-3: the progress bar in three parts: played, buffered, to come.
  const Box bar[3] = {{0, 119, 93, 121}, {94, 119, 187, 121}, {188, 119, 319, 121}};
  // Each part is its own mask, so the played, buffered and to-come parts can take different tints.
  // The want box equals the filled box.
  for (int i = 0; i < 3; ++i) {
    Bits b(W, H);
    b.Fill(bar[i]);
    out.AddMask(i == 0 ? "land01" : i == 1 ? "land02" : "land03", b, 255, bar[i]);
  }
  // 4: play modes.
  {
    QImage img = NewCanvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The labels are stretched to fill their boxes, so their pixel widths come from the boxes
    // rather than from the font.
    DrawFitted(p, TextShape("MAN", true), {133, 85, 154, 92}, Qt::white, Qt::NoPen);
    DrawFitted(p, TextShape("SHUF", true), {162, 85, 187, 92}, Qt::white, Qt::NoPen);
    DrawFitted(p, LoopShape(), {195, 84, 214, 93}, Qt::white, Qt::NoPen);
    p.end();
    // The want box is the union of the three label boxes.
    out.AddOverlay("land04", img, {133, 84, 214, 93}, true);
  }
  // 5: the texts.
  {
    Bits b(W, H);
    Font small{false, 13, 1};
    Place(b, RenderText("12/1235", small), HAlign::Right, 309, VAlign::Top, 54);
    Place(b, RenderText("00:04", small), HAlign::Left, 37, VAlign::Top, 128);
    Place(b, RenderText("-00:07", small), HAlign::Right, 226, VAlign::Top, 128);
    Font line{false, 14, 1};
    Font title{true, 16, 1};
    Text album = RenderText("Unknown album", line);
    // album.bits.h - baseline - 1 counts the rows below the baseline. Subtracting it puts the
    // album's lowest set pixel on row 216: with h 14 and baseline 10 there are 3 such rows, which
    // gives 213.
    const int baseAlbum = 216 - (album.bits.h - album.baseline - 1);
    // Title and artist sit 44 and 22 rows above the album baseline. This gives a steady 22-row
    // pitch whatever descenders each line has.
    Place(b, RenderText("Greeting", title), HAlign::Left, 50, VAlign::Baseline, baseAlbum - 44);
    Place(b, RenderText("Unknown artist", line), HAlign::Left, 50, VAlign::Baseline, baseAlbum - 22);
    Place(b, album, HAlign::Left, 50, VAlign::Bottom, 216);
    // The edges come from "00:04" on the left, "12/1235" at the top and right, and the album line
    // at the bottom. A font that lays out differently makes AddMask throw here.
    out.AddMask("land05", b, 255, {37, 54, 309, 216});
  }
  // 6: small icons before the title, artist and album lines.
  {
    QImage img = NewCanvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The boxes are 16 rows tall at a 22-row pitch, in step with the text lines.
    DrawFitted(p, NoteShape(), {30, 157, 41, 172}, Qt::white, Qt::NoPen);
    DrawFitted(p, PersonShape(), {29, 179, 42, 194}, Qt::white, Qt::NoPen);
    DrawFitted(p, DiscShape(), {28, 201, 43, 216}, Qt::white, Qt::NoPen);
    p.end();
    out.AddOverlay("land06", img, {28, 157, 43, 216}, true);
  }
  // 7: album-art placeholder and the play state.
  {
    QImage img = NewCanvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient frame(27, 39, 98, 110);
    frame.setColorAt(0, QColor(226, 228, 234));
    frame.setColorAt(1, QColor(120, 124, 134));
    // The inner fill is inset by 2 pixels, which leaves a 2-pixel bevelled border from the
    // diagonal gradient.
    p.fillRect(27, 39, 72, 72, frame);
    QLinearGradient inside(0, 41, 0, 108);
    inside.setColorAt(0, QColor(74, 78, 90));
    inside.setColorAt(1, QColor(28, 29, 34));
    p.fillRect(29, 41, 68, 68, inside);
    QRadialGradient disc(55, 66, 34);
    disc.setColorAt(0, QColor(236, 238, 242));
    disc.setColorAt(0.6, QColor(168, 172, 180));
    disc.setColorAt(1, QColor(120, 124, 132));
    // The disc box is centred in the inner square at (62.5, 74.5). The radial centre (55, 66) is
    // up and to the left of it, so the highlight sits off-centre.
    DrawFitted(p, DiscShape(), {37, 49, 88, 100}, disc, QPen(QColor(40, 40, 46), 1.2));
    QLinearGradient green(0, 52, 0, 76);
    green.setColorAt(0, QColor(150, 240, 110));
    green.setColorAt(1, QColor(30, 150, 40));
    DrawFitted(p, Triangle({0, 0}, {20, 12}, {0, 24}), {134, 52, 152, 75}, green,
               QPen(QColor(10, 60, 10), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.end();
    out.AddOverlay("land07", img, {27, 39, 152, 110});
  }
  // 8: the face of the navigation wheel, diameter 69 around the centre of pixel (269,119).
  {
    // The wheel is drawn pixel by pixel rather than with QPainter, so its coverage, and therefore
    // its bounds, are exact.
    QImage img(W, H, QImage::Format_ARGB32);
    img.fill(0);
    // The centre lies in the middle of pixel (269,119). A radius of 34.5 makes the disc cover x
    // 235..303 and y 85..153, which is the want box.
    const double cx = 269.5, cy = 119.5, r = 34.5;
    for (int y = 80; y < 160; ++y)
      for (int x = 228; x < 312; ++x) {
        // 8x8 samples per pixel measure coverage. Full coverage (64) gives alpha (8320+32)/64 =
        // 130, and a single sample gives 2.
        int in = 0;
        for (int j = 0; j < 8; ++j)
          for (int i = 0; i < 8; ++i) {
            double px = x + (i + 0.5) / 8, py = y + (j + 0.5) / 8;
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r) ++in;
          }
        if (in) img.setPixel(x, y, qRgba(49, 52, 49, std::max(1, (130 * in + 32) / 64)));
      }
    out.AddOverlay("land08", img, {235, 85, 303, 153});
  }
  // 9: the wheel's symbols.
  {
    QImage img = NewCanvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The up and down triangles take 15x8 boxes above and below the centre.
    DrawFitted(p, Triangle({0, 8}, {7, 0}, {14, 8}), {262, 93, 276, 100}, Qt::white, Qt::NoPen);
    DrawFitted(p, Triangle({0, 0}, {14, 0}, {7, 8}), {262, 138, 276, 145}, Qt::white, Qt::NoPen);
    DrawFitted(p, SkipShape(false), {242, 114, 255, 124}, Qt::white, Qt::NoPen);
    DrawFitted(p, SkipShape(true), {283, 114, 296, 124}, Qt::white, Qt::NoPen);
    QPainterPath stop;
    stop.addRect(0, 0, 10, 10);
    // The stop square's box, x 264..274, is centred on column 269, the wheel's centre.
    DrawFitted(p, stop, {264, 114, 274, 124}, Qt::white, Qt::NoPen);
    p.end();
    out.AddOverlay("land09", img, {242, 93, 296, 145}, true);
  }
  // 10, 11: soft keys at the right edge.
  {
    Font f{true, 15, 1};
    // xscale is chosen so "Options" is exactly 59 pixels wide. "Back" uses the same font and so
    // gets the same stretch.
    f.xscale = FitWidth("Options", f, 59);
    Bits keys(W, H);
    Place(keys, RenderText("Back", f), HAlign::Right, 315, VAlign::Top, 4);
    Place(keys, RenderText("Options", f), HAlign::Right, 315, VAlign::Bottom, 235);
    // Dilating by one pixel grows the label bounds from 257..315 × 4..235 to 256..316 × 3..236.
    // This outline at level 230 is layer A, so the labels in layer B are drawn over it.
    out.AddMask("land0A", Dilate(keys, 1), 230, {256, 3, 316, 236});
    out.AddMask("land0B", keys, 255, {257, 4, 315, 235});
  }
}

}  // namespace art
