// The search screen, 240x320: a search box over a track list.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "resources/art/art.h"

namespace art {

namespace {

constexpr int W = 240, H = 320;

QPen Outline(QColor c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

}  // namespace

// Adds the screen's layers to out, srch00 to srch09, each with the inclusive rectangle it covers.
void DrawSearch(Pictures& out) {
  Bits full(W, H);
  full.Fill({0, 0, W - 1, H - 1});
  out.AddMask("srch00", full, 255, {0, 0, 239, 319});

  Bits area(W, H);
  area.Fill({0, 24, 239, 289});
  out.AddMask("srch01", area, 255, {0, 24, 239, 289});

  // 2, 4: the track list; the fifth track is selected and shows its artist.
  {
    const QStringList above = {"01 Morning Light", "02 Blue Harbour", "03 Paper Boats", "04 City Rain"};
    const QStringList below = {"06 Long Way Home", "07 Quiet Fields", "08 Northern Sky", "09 Slow Morning"};
    Font row{false, 14, 1};
    QString widest;
    int most = 0;
    // The widest title at xscale 1 sets one shared squeeze, so the widest just fills 116 pixels (x
    // 3 to 118) and every row narrows alike.
    for (const QStringList* l : {&above, &below})
      for (const QString& s : *l)
        if (int w = RenderText(s, row).bits.w; w > most) most = w, widest = s;
    row.xscale = FitWidth(widest, row, 116);
    Bits rows(W, H);
    const int pitch = 24;
    const Text first = RenderText(above[0], row);
    // Adding the baseline offset puts the first row's bitmap top at y 44, the top of the srch02
    // rectangle.
    const int top = 44 + first.baseline;
    for (int i = 0; i < above.size(); ++i)
      Place(rows, RenderText(above[i], row), HAlign::Left, 3, VAlign::Baseline, top + i * pitch);
    const Text last = RenderText(below.back(), row);
    // The bracket counts bitmap rows below the baseline, so the last row's lowest pixel lands on y
    // 281: height 14 and baseline 10 give a baseline at 278.
    const int bottom = 281 - (last.bits.h - last.baseline - 1);
    // Counted up from the bottom, row 0 sits 72 above it, leaving the slot between the two lists
    // for the selected track.
    for (int i = 0; i < below.size(); ++i)
      Place(rows, RenderText(below[i], row), HAlign::Left, 3, VAlign::Baseline,
            bottom - (int(below.size()) - 1 - i) * pitch);
    out.AddMask("srch02", rows, 253, {3, 44, 118, 281});

    // The selected track: title in bold, the artist below it under the title.
    Font line1{true, 17, row.xscale};
    Font line2{false, 14, 1};
    // The artist starts under the title text: margin 3, the bold number's width and a 6-pixel gap;
    // it then fits up to x 117.
    const int indent = 3 + RenderText("05", line1).bits.w + 6;
    line2.xscale = FitWidth("Unknown artist", line2, 117 - indent + 1);
    Bits sel(W, H);
    Place(sel, RenderText("05 Greeting", line1), HAlign::Left, 3, VAlign::Top, 137);
    Place(sel, RenderText("Unknown artist", line2), HAlign::Left, indent, VAlign::Bottom, 176);
    out.AddMask("srch04", sel, 255, {3, 137, 117, 176});
  }
  // 3: the search box, its right end rounded.
  {
    Bits b(W, H);
    const int r = 7, x1 = 179, y0 = 24, y1 = 43;
    // Only pixel centres in the top-right and bottom-right corner squares are tested against a
    // radius-7 circle: pixel (179, 24) lies 7 and 6 from (172.5, 30.5), and 49 + 36 > 49 leaves it
    // out.
    for (int y = y0; y <= y1; ++y)
      for (int x = 0; x <= x1; ++x) {
        const double cx = x1 - r + 0.5, cyTop = y0 + r - 0.5, cyBottom = y1 - r + 0.5;
        const double px = x + 0.5, py = y + 0.5;
        bool in = true;
        if (px > cx && py < cyTop) in = (px - cx) * (px - cx) + (py - cyTop) * (py - cyTop) <= r * r;
        if (px > cx && py > cyBottom) in = (px - cx) * (px - cx) + (py - cyBottom) * (py - cyBottom) <= r * r;
        b.Set(x, y, in);
      }
    out.AddMask("srch03", b, 255, {0, 24, 179, 43});
  }
  // 5, 6: the search text and its shadow.
  {
    Font f{true, 19, 1};
    // Width and height move each other a little; settle both.
    for (int i = 0; i < 4; ++i) {
      f.px = FitHeight({"TRACK"}, f, 14);
      f.xscale = FitWidth("TRACK", f, 59);
    }
    Bits t(W, H);
    Place(t, RenderText("TRACK", f), HAlign::Left, 30, VAlign::Top, 27);
    // The shadow is the same bitmap moved 2 right and 2 down, so its rectangle is srch06's offset
    // by 2.
    out.AddMask("srch05", Shift(t, 2, 2), 255, {32, 29, 90, 42});
    out.AddMask("srch06", t, 255, {30, 27, 88, 40});
  }
  // 7: signal strength, battery and the search box's magnifier.
  {
    QImage img = NewCanvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen dark = Outline(QColor(20, 20, 24), 1);
    // Bars at x 0 to 16 in steps of 4, heights 4 to 16, all ending on row 17; the narrower,
    // shorter light bar leaves a dark right and bottom edge.
    for (int i = 0; i < 5; ++i) {
      const int x = i * 4, h = 4 + i * 3;
      p.setPen(Qt::NoPen);
      p.fillRect(x, 17 - h + 1, 3, h, QColor(30, 30, 34));
      p.fillRect(x, 17 - h + 1, 2, h - 1, QColor(250, 250, 250));
    }
    // Battery: body, cap and three charged cells.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 244));
    p.drawRoundedRect(QRectF(212, 5, 22, 12), 2, 2);
    p.fillRect(234, 8, 3, 6, QColor(240, 240, 244));
    p.fillRect(214, 7, 18, 8, QColor(30, 30, 34));
    // Set in painter coordinates, the gradient shades all three cells alike.
    QLinearGradient cell(0, 7, 0, 15);
    cell.setColorAt(0, QColor(140, 240, 120));
    cell.setColorAt(1, QColor(40, 160, 50));
    for (int i = 0; i < 3; ++i) p.fillRect(215 + i * 6, 8, 5, 6, cell);
    // Magnifier.
    QPainterPath lens;
    lens.setFillRule(Qt::OddEvenFill);
    lens.addEllipse(QPointF(6, 6), 6, 6);
    lens.addEllipse(QPointF(6, 6), 3.8, 3.8);
    QPainterPath handle;
    handle.moveTo(9.5, 8.5);
    handle.lineTo(16.5, 15.5);
    handle.lineTo(14.5, 17.5);
    handle.lineTo(7.5, 10.5);
    handle.closeSubpath();
    QPainterPath glass = lens.united(handle);
    DrawFitted(p, glass, {6, 27, 23, 44}, QColor(250, 250, 250), dark);
    p.end();
    out.AddOverlay("srch07", img, {0, 2, 236, 44});
  }
  Bits keys = PortraitSoftKeys("Options", "Play", "Back", 299, 18);
  // Dilated by one pixel, with a rectangle one larger on each side than srch09's.
  out.AddMask("srch08", Dilate(keys, 1), 231, {2, 298, 238, 317});
  out.AddMask("srch09", keys, 255, {3, 299, 237, 316});
}

}  // namespace art
