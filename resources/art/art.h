#pragma once
// Shared pieces of the artwork generator: bit masks, text set as masks,
// overlay finishing, exact PNG output.
#include <QImage>
#include <QString>
#include <QTransform>

class QPainter;
class QPainterPath;
class QBrush;
class QPen;
#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Inclusive pixel rectangle; empty when x0 > x1.
struct Box {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool operator==(const Box&) const = default;
};
std::string ToString(const Box& b);

// One bit per pixel: the set pixels of a mask layer.
struct Bits {
  int w = 0, h = 0;
  std::vector<std::uint8_t> v;
  Bits() = default;
  Bits(int width, int height) : w(width), h(height), v(std::size_t(width) * height, 0) {}
  bool Get(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h && v[std::size_t(y) * w + x] != 0;
  }
  void Set(int x, int y, bool on = true) {
    if (x >= 0 && y >= 0 && x < w && y < h) v[std::size_t(y) * w + x] = on ? 1 : 0;
  }
  void Fill(const Box& b, bool on = true);
  // ORs `o` in, moved by (dx, dy).
  void Merge(const Bits& o, int dx = 0, int dy = 0);
};

Box Bounds(const Bits& b);
Box AlphaBounds(const QImage& img);  // visible (alpha > 0) pixels, img in ARGB32
Bits Dilate(const Bits& b, int r);   // square neighbourhood
Bits Shift(const Bits& b, int dx, int dy);

// A soft white glow made from a mask: alpha only, strongest over the set pixels.
QImage GlowFromBits(const Bits& b, int dx, int dy, double strength);

// Text as set pixels, cropped to them. `baseline` is the row index (within
// `bits`) of the lowest row above the baseline, so letters without descenders
// end there.
struct Text {
  Bits bits;
  int baseline = 0;
};
struct Font {
  bool bold = false;
  double px = 12;     // em height in pixels
  double xscale = 1;  // horizontal stretch
};
Text RenderText(const QString& s, const Font& f);

// Finds the horizontal stretch that makes `s` exactly `width` pixels wide.
double FitWidth(const QString& s, Font f, int width);
// Finds the size that makes the words, sharing one baseline, exactly `height` tall.
double FitHeight(const std::vector<QString>& words, Font f, int height);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Baseline, Bottom };
// Puts the text's set pixels so their edge (or baseline) lies on x / y.
void Place(Bits& dst, const Text& t, HAlign h, int x, VAlign v, int y);

// Overlays are drawn on ARGB32 premultiplied canvases.
QImage NewCanvas(int w, int h);
// Maps a design rectangle onto a pixel box, spilling `over` pixels past each
// edge so the outermost pixels of the box are sure to be touched; the spill is
// clipped away later.
QTransform MapInto(double dw, double dh, const Box& b, double over = 0.3);
// Draws `path` (with its outline) stretched so that it just covers `b`.
void DrawFitted(QPainter& p, const QPainterPath& path, const Box& b, const QBrush& fill, const QPen& pen);

// Icon outlines in small design units; DrawFitted scales them into place.
QPainterPath NoteShape();      // one eighth note
QPainterPath TwoNotesShape();  // two beamed notes
QPainterPath DiscShape();      // a disc with its hole
QPainterPath PersonShape();
QPainterPath PlayShape();      // a play triangle in a ring
QPainterPath PlaylistShape();  // list lines with a note

struct Picture {
  enum Kind { Mask, Rgba, Rgb } kind = Mask;
  std::string name;
  Bits bits;        // Mask
  int level = 255;  // grey level of the set pixels of a Mask
  QImage image;     // Rgba / Rgb, ARGB32 (not premultiplied)
};

class Pictures {
 public:
  // Each checks the bounding box of set/visible pixels against `want` and throws
  // when it differs. AddOverlay first clears everything outside `want`.
  void AddMask(const std::string& name, const Bits& b, int level, const Box& want);
  void AddOverlay(const std::string& name, QImage img, const Box& want, bool whiteOnly = false);
  void AddImage(const std::string& name, QImage img, Picture::Kind kind);
  const Picture& Get(const std::string& name) const;
  const std::vector<Picture>& All() const { return list_; }

 private:
  std::vector<Picture> list_;
};

void WritePng(const std::string& path, const Picture& p);

// Soft-key labels of a 240-wide screen (left, centre, right) from x 3 to 237.
Bits PortraitSoftKeys(const QString& l, const QString& m, const QString& r, int top, int height);

// The groups of pictures.
void DrawPortrait(Pictures& out);
void DrawLandscape(Pictures& out);
void DrawSearch(Pictures& out);
void DrawFrames(Pictures& out);
void DrawToolBar(Pictures& out);
void DrawIcons(Pictures& out);

// Development aid: tints and stacks the layers with the default colours.
void ComposeScreens(const Pictures& pics, const std::string& dir);

}  // namespace art
