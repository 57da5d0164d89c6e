// The portrait player screen, 240x320: a gallery list with the history bar.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "resources/art/art.h"

namespace art {

namespace {

// Every port layer is a full 240x320 image.
constexpr int W = 240, H = 320;

// Round caps and joins keep the outlines of fitted shapes from forming spikes at sharp corners.
QPen Outline(QColor c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Soft-key labels sharing one baseline, set pixels from y `top`, `height` tall.
Bits SoftKeys(const QString& left, const QString& mid, const QString& right, int top, int height, int x0,
              int x1) {
  // px starts at 0 only as a placeholder. FitHeight replaces it with the size that makes the three
  // words together exactly height tall.
  Font f{true, 0, 1};
  f.px = FitHeight({left, mid, right}, f, height);
  Text l = RenderText(left, f), m = RenderText(mid, f), r = RenderText(right, f);
  // baseline counts the rows above the baseline row. Adding the largest of them to top puts the
  // tallest label's first set pixel on row top.
  const int above = std::max({l.baseline, m.baseline, r.baseline});
  const int base = top + above;
  Bits b(W, H);
  Place(b, l, HAlign::Left, x0, VAlign::Baseline, base);
  // For the portrait keys the centre is (3 + 237 + 1) / 2 = 120.
  Place(b, m, HAlign::Center, (x0 + x1 + 1) / 2, VAlign::Baseline, base);
  Place(b, r, HAlign::Right, x1, VAlign::Baseline, base);
  return b;
}

}  // namespace

Bits PortraitSoftKeys(const QString& l, const QString& m, const QString& r, int top, int height) {
  return SoftKeys(l, m, r, top, height, 3, 237);
}

void DrawPortrait(Pictures& out) {
  Bits full(W, H);
  full.Fill({0, 0, W - 1, H - 1});
  out.AddMask("port00", full, 255, {0, 0, 239, 319});

  // The list: four entries and the selected gallery (two lines) in second place.
  Font list{false, 16, 1};
  // All four entries share the stretch fitted to "Playlists". The port09 want box's right edge,
  // 166 = 101 + 66 - 1, depends on it.
  list.xscale = FitWidth("Playlists", list, 66);
  const Text resume = RenderText("Resume", list), albums = RenderText("Albums", list),
             tracks = RenderText("Tracks", list), playlists = RenderText("Playlists", list);
  // Playlists ends on row 281. Tracks and Albums sit 41 and 82 rows higher, and Resume is
  // top-aligned at 96, above the selected gallery.
  const int basePlaylists = 281 - (playlists.bits.h - playlists.baseline - 1);
  const int pitch = 41;
  const int baseTracks = basePlaylists - pitch, baseAlbums = baseTracks - pitch;
  Bits texts(W, H);
  Place(texts, resume, HAlign::Left, 101, VAlign::Top, 96);
  Place(texts, albums, HAlign::Left, 101, VAlign::Baseline, baseAlbums);
  Place(texts, tracks, HAlign::Left, 101, VAlign::Baseline, baseTracks);
  Place(texts, playlists, HAlign::Left, 101, VAlign::Bottom, 281);

  Font title{true, 19, 1};
  // "Artists" is exactly 74 pixels wide, ending at x 174, the right edge of port0B.
  title.xscale = FitWidth("Artists", title, 74);
  Font note{false, 13, 1};
  Bits selected(W, H);
  Place(selected, RenderText("Artists", title), HAlign::Left, 101, VAlign::Top, 125);
  Place(selected, RenderText("Total: 65", note), HAlign::Left, 101, VAlign::Bottom, 164);

  // 1: the now-playing note on the history bar.
  {
    QImage img = NewCanvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(214, 216, 222));
    DrawFitted(p, TwoNotesShape(), {4, 126, 37, 163}, g, Outline(QColor(40, 42, 46), 2.2));
    p.end();
    out.AddOverlay("port01", img, {4, 126, 37, 163});
  }
  // 2: the shading along the history bar's edge, the same on every row.
  {
    QImage img(W, H, QImage::Format_ARGB32);
    img.fill(0);
    // Six columns from x 42 to 47. The first is a lighter grey, and the alpha then falls from 101
    // to 12.
    const int alpha[6] = {73, 101, 65, 48, 32, 12};
    for (int y = 0; y < H; ++y)
      for (int i = 0; i < 6; ++i)
        img.setPixel(42 + i, y, i == 0 ? qRgba(189, 186, 189, alpha[i]) : qRgba(165, 162, 165, alpha[i]));
    out.AddOverlay("port02", img, {42, 0, 47, 319});
  }
  // 3: the history bar.
  {
    QImage img(W, H, QImage::Format_ARGB32);
    img.fill(0);
    // Opaque white over columns 0..41, the width of the history bar.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x <= 41; ++x) img.setPixel(x, y, qRgba(255, 255, 255, 255));
    out.AddOverlay("port03", img, {0, 0, 41, 319});
  }
  // 4, 5: the media line, broken where the selected gallery's icon sits, and its shadow.
  {
    Bits line(W, H);
    // The line is broken between x 52 and 95, where the selected icon (x 64..85) sits. The shadow
    // is the same line moved 2 right and 2 down.
    line.Fill({42, 143, 51, 144});
    line.Fill({96, 143, 239, 144});
    Bits shadow(W, H);
    shadow.Fill({44, 145, 53, 146});
    shadow.Fill({98, 145, 239, 146});
    // The shadow is added before the line, so it stacks beneath it.
    out.AddMask("port04", shadow, 255, {44, 145, 239, 146});
    out.AddMask("port05", line, 255, {42, 143, 239, 144});
  }
  // 6: gallery icons beside the list entries.
  {
    QImage img = NewCanvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(200, 204, 212));
    const QPen pen = Outline(QColor(30, 30, 34), 1.6);
    // Each icon box is 30x30 and runs from 20 rows above an entry's baseline to 9 rows below it.
    auto iconBox = [](int base) { return Box{60, base - 20, 89, base + 9}; };
    DrawFitted(p, PlayShape(), {60, 88, 89, 117}, g, pen);
    DrawFitted(p, DiscShape(), iconBox(baseAlbums), g, pen);
    Box nb = iconBox(baseTracks);
    // The note is narrowed by 5 pixels on each side, to 20 wide, so it is not stretched as wide as
    // the other icons.
    DrawFitted(p, NoteShape(), {nb.x0 + 5, nb.y0, nb.x1 - 5, nb.y1}, g, pen);
    DrawFitted(p, PlaylistShape(), {60, 257, 89, 286}, g, pen);
    p.end();
    // The want box spans from the Resume icon's top (88) to the Playlist icon's bottom (286).
    out.AddOverlay("port06", img, {60, 88, 89, 286});
  }
  // 7: the selected gallery's icon.
  {
    QImage img = NewCanvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 22);
    g.setColorAt(0, QColor(255, 214, 150));
    g.setColorAt(1, QColor(240, 130, 20));
    DrawFitted(p, PersonShape(), {64, 130, 85, 160}, g, Outline(QColor(60, 30, 0), 1.4));
    p.end();
    out.AddOverlay("port07", img, {64, 130, 85, 160});
  }
  // The glow offset by (1,1) makes its bounds 102..169 × 97..284, against 101..166 × 96..281 for
  // the text mask above it.
  out.AddOverlay("port08", GlowFromBits(texts, 1, 1, 1.1), {102, 97, 169, 284}, true);
  out.AddMask("port09", texts, 255, {101, 96, 166, 281});
  // The stronger glow for the selected gallery reaches 100..177 × 125..168, beyond the text's
  // 101..174 × 125..164.
  out.AddOverlay("port0A", GlowFromBits(selected, 1, 1, 1.6), {100, 125, 177, 168}, true);
  out.AddMask("port0B", selected, 255, {101, 125, 174, 164});

  // The labels are 14 rows tall starting at row 299, so they end on row 312. Dilation widens them
  // to 2..238 × 298..313 for the outline layer at level 230.
  Bits keys = PortraitSoftKeys("Resume", "Select", "Back", 299, 14);
  out.AddMask("port0C", Dilate(keys, 1), 230, {2, 298, 238, 313});
  out.AddMask("port0D", keys, 255, {3, 299, 237, 312});
}

}  // namespace art
