/*
 * Builds the program's art: one-bit masks of texts and shapes, soft glows, and overlay or plain
 * images, each checked and written out as a PNG. RenderText turns a string into a cropped mask,
 * FitWidth and FitHeight search for the font parameters that give an exact pixel size, and Place
 * merges texts into a mask canvas. GlowFromBits blurs a mask into a white alpha image. Pictures
 * collects named results, refusing any whose pixels do not span exactly the expected box, and
 * WritePng encodes one through libspng.
 */
#include "resources/art/art.h"

#include <spng.h>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace art {

std::string ToString(const Box& b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "x %d-%d, y %d-%d", b.x0, b.x1, b.y0, b.y1);
  return buf;
}

void Bits::Fill(const Box& b, bool on) {
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) Set(x, y, on);
}

void Bits::Merge(const Bits& o, int dx, int dy) {
  for (int y = 0; y < o.h; ++y)
    for (int x = 0; x < o.w; ++x)
      if (o.Get(x, y)) Set(x + dx, y + dy);
}

// Each set pixel widens the box to take it in; AddMask compares the result with the box a mask
// must fill exactly.
Box Bounds(const Bits& b) {
  Box r{b.w, b.h, -1, -1};
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x)
      if (b.Get(x, y)) {
        r.x0 = std::min(r.x0, x);
        r.y0 = std::min(r.y0, y);
        r.x1 = std::max(r.x1, x);
        r.y1 = std::max(r.y1, y);
      }
  return r;
}

Box AlphaBounds(const QImage& img) {
  Box r{img.width(), img.height(), -1, -1};
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(row[x]) > 0) {
        r.x0 = std::min(r.x0, x);
        r.y0 = std::min(r.y0, y);
        r.x1 = std::max(r.x1, x);
        r.y1 = std::max(r.y1, y);
      }
  }
  return r;
}

// Every set pixel spreads to a (2r+1)-square around it: with r = 1, a lone pixel becomes a 3x3
// block.
Bits Dilate(const Bits& b, int r) {
  Bits out(b.w, b.h);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x)
      if (b.Get(x, y))
        for (int j = -r; j <= r; ++j)
          for (int i = -r; i <= r; ++i) out.Set(x + i, y + j);
  return out;
}

Bits Shift(const Bits& b, int dx, int dy) {
  Bits out(b.w, b.h);
  out.Merge(b, dx, dy);
  return out;
}

namespace {

// One pass of a box blur along x or y.
std::vector<double> BoxBlur(const std::vector<double>& in, int w, int h, int r, bool horizontal) {
  // Pixels beyond the edge add nothing, yet the sum is still divided by 2r+1, so values fade
  // toward the borders: with r = 2 a lone 1.0 becomes 0.2 in five neighbouring cells.
  std::vector<double> out(in.size(), 0.0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double sum = 0;
      for (int k = -r; k <= r; ++k) {
        int xx = horizontal ? x + k : x, yy = horizontal ? y : y + k;
        if (xx >= 0 && yy >= 0 && xx < w && yy < h) sum += in[std::size_t(yy) * w + xx];
      }
      out[std::size_t(y) * w + x] = sum / (2 * r + 1);
    }
  return out;
}

}  // namespace

QImage GlowFromBits(const Bits& b, int dx, int dy, double strength) {
  Bits d = Dilate(Shift(b, dx, dy), 1);
  std::vector<double> f(d.v.begin(), d.v.end());
  // Two horizontal and vertical passes of the radius-2 box give a smoother falloff than one.
  for (int pass = 0; pass < 2; ++pass) {
    f = BoxBlur(f, d.w, d.h, 2, true);
    f = BoxBlur(f, d.w, d.h, 2, false);
  }
  QImage img(d.w, d.h, QImage::Format_ARGB32);
  img.fill(0);
  for (int y = 0; y < d.h; ++y)
    for (int x = 0; x < d.w; ++x) {
      double v = f[std::size_t(y) * d.w + x];
      // Cells the blur never reached stay fully transparent.
      if (v <= 1e-9) continue;
      // Alpha is v times strength, capped at 1 and never below 1 once reached: v = 0.1 with
      // strength 2 gives 51.
      int a = std::clamp(int(std::lround(255 * std::min(1.0, v * strength))), 1, 255);
      img.setPixel(x, y, qRgba(255, 255, 255, a));
    }
  return img;
}

Text RenderText(const QString& s, const Font& f) {
  // Outlines at a large size, scaled down and filled without anti-aliasing:
  // the size can then be any real number, which lets texts fit their boxes.
  constexpr double kDesign = 256;
  // Outlines are built at 256 px and scaled by px/256, with xscale stretching only x, so the size
  // may be fractional.
  QFont q(QStringLiteral("DejaVu Sans"));
  q.setPixelSize(int(kDesign));
  q.setBold(f.bold);
  q.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath path;
  path.addText(0, 0, q, s);
  const double k = f.px / kDesign;
  path = QTransform::fromScale(k * f.xscale, k).map(path);
  const QRectF r = path.boundingRect();
  // Offsets leave at least two pixels of margin before the path's left and top edges and three
  // after its right and bottom, so no filled pixel is cut.
  const int ox = 2 - int(std::floor(r.left()));
  const int oy = 2 + int(std::ceil(-r.top()));
  const int w = int(std::ceil(r.right())) + ox + 3;
  const int h = int(std::ceil(r.bottom())) + oy + 3;
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(0);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(ox, oy);
    p.fillPath(path, Qt::white);
  }
  Bits all(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) all.Set(x, y, qAlpha(img.pixel(x, y)) >= 128);
  const Box bb = Bounds(all);
  Text t;
  t.bits = Bits(bb.x1 - bb.x0 + 1, bb.y1 - bb.y0 + 1);
  for (int y = bb.y0; y <= bb.y1; ++y)
    for (int x = bb.x0; x <= bb.x1; ++x) t.bits.Set(x - bb.x0, y - bb.y0, all.Get(x, y));
  // The baseline is counted in the cropped mask's rows, measured from its top row.
  t.baseline = (oy - 1) - bb.y0;
  return t;
}

namespace {

// Smallest parameter in [lo, hi] whose measure reaches `target`, then a short
// walk around it in case the measure jumps past the target.
double FitParam(const std::function<int(double)>& measure, int target, double lo, double hi,
                const char* what) {
  // Sixty halvings narrow [lo, hi] until hi is the smallest tried value whose measure reaches
  // target.
  for (int i = 0; i < 60; ++i) {
    double mid = (lo + hi) / 2;
    if (measure(mid) >= target)
      hi = mid;
    else
      lo = mid;
  }
  // Integer measures can jump past target, so up to 400 steps of 0.0001 above hi look for an exact
  // match before giving up.
  for (int i = 0; i < 400; ++i) {
    double v = hi + i * 1e-4;
    if (measure(v) == target) return v;
  }
  throw std::runtime_error(std::string("cannot fit ") + what + " to " + std::to_string(target));
}

}  // namespace

// f is a copy, so setting xscale inside the search leaves the caller's font alone; the scale is
// sought in 0.3 to 3.0.
double FitWidth(const QString& s, Font f, int width) {
  return FitParam(
      [&](double xs) {
        f.xscale = xs;
        return RenderText(s, f).bits.w;
      },
      width, 0.3, 3.0, s.toUtf8().constData());
}

double FitHeight(const std::vector<QString>& words, Font f, int height) {
  return FitParam(
      [&](double px) {
        f.px = px;
        // The height counted is the tallest extent above the baseline plus the deepest below it
        // over all words, so words set together share one line height.
        int above = 0, below = 0;
        for (const QString& s : words) {
          Text t = RenderText(s, f);
          above = std::max(above, t.baseline + 1);
          below = std::max(below, t.bits.h - t.baseline - 1);
        }
        return above + below;
      },
      height, 4, 60, words.front().toUtf8().constData());
}

void Place(Bits& dst, const Text& t, HAlign h, int x, VAlign v, int y) {
  // For Right, x is the last column; for centring, x is the middle column: width 7 puts left at x
  // - 3.
  int left = h == HAlign::Left ? x : h == HAlign::Right ? x - t.bits.w + 1 : x - t.bits.w / 2;
  // For the baseline case, the mask's baseline row lands on y.
  int top = v == VAlign::Top ? y : v == VAlign::Bottom ? y - t.bits.h + 1 : y - t.baseline;
  dst.Merge(t.bits, left, top);
}

QImage NewCanvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(0);
  return img;
}

// Maps a dw by dh rectangle at the origin onto box b's pixel edges, b.x0 to b.x1 + 1, grown by
// over on each side: b x 10-19 with over 0 and dw 5 gives scale 2 and origin 10.
QTransform MapInto(double dw, double dh, const Box& b, double over) {
  const double x0 = b.x0 - over, y0 = b.y0 - over;
  const double sx = (b.x1 + 1 + over - x0) / dw, sy = (b.y1 + 1 + over - y0) / dh;
  return QTransform(sx, 0, 0, sy, x0, y0);
}

void DrawFitted(QPainter& p, const QPainterPath& path, const Box& b, const QBrush& fill, const QPen& pen) {
  QRectF r = path.boundingRect();
  // Half the pen width is added around the path so its stroke stays inside the box too.
  const double m = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
  r.adjust(-m, -m, m, m);
  p.save();
  // The path is moved to the origin, fitted to b, then combined with the painter's own transform;
  // save and restore leave the painter as it was.
  p.setTransform(QTransform::fromTranslate(-r.left(), -r.top()) * MapInto(r.width(), r.height(), b), true);
  p.setPen(pen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

void Pictures::AddMask(const std::string& name, const Bits& b, int level, const Box& want) {
  const Box got = Bounds(b);
  if (!(got == want))
    throw std::runtime_error(name + ": set pixels at " + ToString(got) + ", want " + ToString(want));
  Picture p;
  p.kind = Picture::Mask;
  p.name = name;
  p.bits = b;
  p.level = level;
  list_.push_back(std::move(p));
}

void Pictures::AddOverlay(const std::string& name, QImage img, const Box& want, bool whiteOnly) {
  img = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      bool inside = x >= want.x0 && x <= want.x1 && y >= want.y0 && y <= want.y1;
      // Pixels outside want are dropped before the bounds check, so only a gap inside want can
      // fail it.
      int a = inside ? qAlpha(row[x]) : 0;
      // Hidden pixels are stored as 0 so the files stay small and stable.
      row[x] = a == 0 ? 0 : whiteOnly ? qRgba(255, 255, 255, a) : row[x];
    }
  }
  const Box got = AlphaBounds(img);
  if (!(got == want))
    throw std::runtime_error(name + ": visible pixels at " + ToString(got) + ", want " + ToString(want));
  Picture p;
  p.kind = Picture::Rgba;
  p.name = name;
  p.image = std::move(img);
  list_.push_back(std::move(p));
}

void Pictures::AddImage(const std::string& name, QImage img, Picture::Kind kind) {
  Picture p;
  p.kind = kind;
  p.name = name;
  p.image = img.convertToFormat(QImage::Format_ARGB32);
  list_.push_back(std::move(p));
}

// Names are searched in insertion order, so with duplicates the first added is returned.
const Picture& Pictures::Get(const std::string& name) const {
  for (const Picture& p : list_)
    if (p.name == name) return p;
  throw std::runtime_error("no picture " + name);
}

void WritePng(const std::string& path, const Picture& p) {
  const int w = p.kind == Picture::Mask ? p.bits.w : p.image.width();
  const int h = p.kind == Picture::Mask ? p.bits.h : p.image.height();
  std::vector<std::uint8_t> raw;
  spng_ihdr ihdr{};
  ihdr.width = std::uint32_t(w);
  ihdr.height = std::uint32_t(h);
  if (p.kind == Picture::Mask) {
    ihdr.bit_depth = 1;
    ihdr.color_type = SPNG_COLOR_TYPE_INDEXED;
    // Masks are one bit per pixel, leftmost in the high bit: width 10 gives a stride of 2 bytes,
    // and x = 10 sets bit 0x20 of byte 1.
    const int stride = (w + 7) / 8;
    raw.assign(std::size_t(stride) * h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (p.bits.Get(x, y)) raw[std::size_t(y) * stride + x / 8] |= std::uint8_t(0x80 >> (x % 8));
  } else {
    // Opaque kinds write only red, green and blue, dropping alpha.
    const bool alpha = p.kind == Picture::Rgba;
    ihdr.bit_depth = 8;
    ihdr.color_type = alpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    for (int y = 0; y < h; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(p.image.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        raw.push_back(std::uint8_t(qRed(row[x])));
        raw.push_back(std::uint8_t(qGreen(row[x])));
        raw.push_back(std::uint8_t(qBlue(row[x])));
        if (alpha) raw.push_back(std::uint8_t(qAlpha(row[x])));
      }
    }
  }
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, 9);
  int err = spng_set_ihdr(ctx, &ihdr);
  if (!err && p.kind == Picture::Mask) {
    spng_plte plte{};
    plte.n_entries = 2;
    // Palette entry 0 stays black from zero-initialisation; entry 1 is the grey of the mask's
    // level.
    plte.entries[1].red = plte.entries[1].green = plte.entries[1].blue = std::uint8_t(p.level);
    err = spng_set_plte(ctx, &plte);
  }
  if (!err) err = spng_encode_image(ctx, raw.data(), raw.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  std::size_t len = 0;
  // Each libspng step runs only if all before it succeeded; the encoded buffer belongs to the
  // caller and is freed below.
  void* png = err ? nullptr : spng_get_png_buffer(ctx, &len, &err);
  spng_ctx_free(ctx);
  if (!png) throw std::runtime_error(p.name + ": PNG encoding failed: " + spng_strerror(err));
  FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(png, 1, len, f) == len;
  // A failing close counts as a failed write, since buffered bytes may not have reached the file.
  if (f) ok = std::fclose(f) == 0 && ok;
  std::free(png);
  if (!ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
