// Development aid, not part of the program: stacks the layers the way the
// editor does, with the default element colours, so the artwork can be judged
// by eye. Writes screens.png (three screens) and screens-photo.png (the same
// with a picture in place of layer 0), both at twice the size.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cstdint>
#include <stdexcept>

#include "resources/art/art.h"

namespace art {

namespace {

// Default colours of the 21 media elements, as RRGGBB.
constexpr std::uint32_t kDefaults[21] = {0x000000, 0x888888, 0xFFFFFF, 0xFFFFFF, 0x888888, 0xFFFFFF,
                                         0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000,
                                         0xFFFFFF, 0xFF4040, 0x8080FF, 0x400000, 0xFF0000, 0x800000,
                                         0xAAAAAA, 0xFFFFFF, 0xFFFFFF};

// kNone and kFixed are negative so they can never be mistaken for an element index, which runs
// from 0 to 20 into kDefaults.
constexpr int kNone = -1, kFixed = -2;
// One entry per layer of a screen; its position in the vector is the layer's number, so entry i
// tints the layer whose name ends in i.
struct Tint {
  int element;          // kNone, kFixed or an element index
  std::uint32_t value;  // AARRGGBB when fixed, else AA in the top byte
};

// A fixed tint is used as stored; otherwise the alpha byte of value is kept and the colour comes
// from the element's default, e.g. {13, 0xFE000000} gives 0xFEFF4040. kNone entries must not reach
// here, because their element is not an index; Screen checks for them first.
std::uint32_t TintValue(const Tint& t) {
  if (t.element == kFixed) return t.value;
  return (t.value & 0xFF000000u) | kDefaults[t.element];
}

// Rgba and Rgb pictures pass through unchanged. A Mask becomes an ARGB32 image that is transparent
// where bits are clear and has its level in all four channels where set, so the level acts as both
// grey and alpha.
QImage LayerImage(const Picture& p) {
  if (p.kind != Picture::Mask) return p.image;
  QImage img(p.bits.w, p.bits.h, QImage::Format_ARGB32);
  img.fill(0);
  const int v = p.level;  // the intensity of a grey v is v
  for (int y = 0; y < p.bits.h; ++y)
    for (int x = 0; x < p.bits.w; ++x)
      if (p.bits.Get(x, y)) img.setPixel(x, y, qRgba(v, v, v, v));
  return img;
}

// Reads as many layers as there are tints, named prefix plus the index, tints each one and blends
// it over the result in order, so later layers cover earlier ones.
QImage Screen(const Pictures& pics, const char* prefix, const std::vector<Tint>& tints, const QImage* photo) {
  QImage out;
  for (std::size_t i = 0; i < tints.size(); ++i) {
    char name[16];
    // %02X writes upper-case hex, so layer 10 is looked up as "port0A", the form the Draw
    // functions use.
    std::snprintf(name, sizeof name, "%s%02X", prefix, unsigned(i));
    QImage layer = LayerImage(pics.Get(name));
    // Layer 0 fixes the output size. Every later layer is read over the output's full width and
    // height, so it must be at least that large.
    if (i == 0) {
      out = QImage(layer.size(), QImage::Format_ARGB32);
      // The layer-0 copy below replaces every one of these pixels.
      out.fill(qRgba(0, 0, 0, 255) | kDefaults[0]);
    }
    // With a photo, layer 0 becomes the photo scaled to the layer's size and is left untinted.
    if (i == 0 && photo)
      layer = photo->scaled(layer.size());
    else if (tints[i].element != kNone) {
      const std::uint32_t t = TintValue(tints[i]);
      for (int y = 0; y < layer.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        // The tint is applied as a bitwise AND: a fully set pixel 0xFFFFFFFF becomes exactly the
        // tint, while lower grey levels keep only the bits they share with it.
        for (int x = 0; x < layer.width(); ++x) row[x] &= t;
      }
    }
    for (int y = 0; y < out.height(); ++y) {
      QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
      const QRgb* s = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
      for (int x = 0; x < out.width(); ++x) {
        if (i == 0) {
          // Layer 0 is copied with alpha forced to 255, giving an opaque base whatever its own
          // alpha.
          d[x] = s[x] | 0xFF000000u;
          continue;
        }
        const int a = qAlpha(s[x]);
        // A straight-alpha blend truncated to an integer: with a = 254, cs = 255 and cd = 0 the
        // result is 254. The output pixel stays opaque.
        auto mix = [a](int cs, int cd) { return (cs * a + cd * (255 - a)) / 255; };
        d[x] = qRgba(mix(qRed(s[x]), qRed(d[x])), mix(qGreen(s[x]), qGreen(d[x])),
                     mix(qBlue(s[x]), qBlue(d[x])), 255);
      }
    }
  }
  return out;
}

}  // namespace

void ComposeScreens(const Pictures& pics, const std::string& dir) {
  // The counts have to match the layer sets: 14 tints for port00 to port0D, 12 for land00 to
  // land0B, and 10 for the search layers.
  const std::vector<Tint> port = {
      {0, 0xFE000000},  {kFixed, 0xA0FFFFFF}, {kNone, 0},           {9, 0x65000000}, {7, 0x7F000000},
      {10, 0xFE000000}, {kFixed, 0xA0FFFFFF}, {kNone, 0},           {4, 0xFE000000}, {3, 0xCB000000},
      {7, 0xFE000000},  {6, 0xFE000000},      {kFixed, 0x80000000}, {kNone, 0}};
  const std::vector<Tint> land = {{0, 0xFE000000},  {16, 0xFE000000},     {17, 0xFE000000},
                                  {15, 0xFE000000}, {20, 0xEF000000},     {3, 0xFE000000},
                                  {3, 0xFE000000},  {kFixed, 0xFEFFFFFF}, {0, 0xFE000000},
                                  {18, 0xFE000000}, {kFixed, 0x7F000000}, {kFixed, 0xFEFFFFFF}};
  const std::vector<Tint> srch = {{0, 0xFE000000},      {0, 0xCB000000}, {3, 0xFE000000}, {1, 0xFE000000},
                                  {13, 0xFE000000},     {4, 0xFE000000}, {3, 0xFE000000}, {kNone, 0},
                                  {kFixed, 0x80000000}, {kNone, 0}};

  // A stand-in for a user's background picture.
  QImage photo(320, 320, QImage::Format_ARGB32);
  {
    QPainter p(&photo);
    QLinearGradient g(0, 0, 320, 320);
    g.setColorAt(0, QColor(30, 90, 160));
    g.setColorAt(0.5, QColor(200, 120, 60));
    g.setColorAt(1, QColor(40, 140, 80));
    p.fillRect(photo.rect(), g);
    QRadialGradient r(200, 120, 90);
    r.setColorAt(0, QColor(255, 250, 220));
    r.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(photo.rect(), r);
  }
  for (int variant = 0; variant < 2; ++variant) {
    const QImage* ph = variant ? &photo : nullptr;
    // The sheet is 840 pixels wide: portrait at x 0, landscape at x 260 and y 40 (which centres
    // 240 rows in 320), and search at x 600, with 20-pixel gaps between them.
    QImage sheet(240 + 320 + 240 + 40, 320, QImage::Format_RGB32);
    sheet.fill(QColor(235, 241, 252));
    QPainter p(&sheet);
    p.drawImage(0, 0, Screen(pics, "port", port, ph));
    p.drawImage(260, 40, Screen(pics, "land", land, ph));
    p.drawImage(600, 0, Screen(pics, "srch", srch, ph));
    p.end();
    const std::string file = dir + (variant ? "/screens-photo.png" : "/screens.png");
    // The sheet is doubled in both directions before saving. A failed save throws, and main
    // reports the error.
    if (!sheet.scaled(sheet.size() * 2).save(QString::fromStdString(file)))
      throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace art
