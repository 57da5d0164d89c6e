// The pictures around the screens: device frames, tool bar and bands, icon.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "resources/art/art.h"

namespace art {

namespace {

const QColor kWindow(235, 241, 252);
const QColor kRing(112, 115, 121);
const QColor kGlow(84, 112, 176);  // the glow next to the ring

QColor Mix(const QColor& a, const QColor& b, double t) {
  auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// A screen window ringed by a 2-pixel line and an 18-pixel glow; the
// program's name at the left of the bottom glow (the editor writes the
// screen's name at the right, in the user's language). `inside` fills the
// window.
QImage Frame(int w, int h, QRgb inside) {
  QImage img(w, h, QImage::Format_ARGB32);
  const int r0 = 18, r1x = w - 19, r1y = h - 19;  // outer edge of the ring
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (x >= 20 && x <= w - 21 && y >= 20 && y <= h - 21) {
        img.setPixel(x, y, inside);
        continue;
      }
      if (x >= r0 && x <= r1x && y >= r0 && y <= r1y) {
        img.setPixel(x, y, kRing.rgb());
        continue;
      }
      const int dx = std::max({r0 - x, x - r1x, 0}), dy = std::max({r0 - y, y - r1y, 0});
      // 1 next to the ring, 18 at the outer edge, which takes the window colour.
      const double d = std::sqrt(double(dx * dx + dy * dy));
      const double t = std::clamp((d - 1) / 17.0, 0.0, 1.0);
      img.setPixel(x, y, Mix(kGlow, kWindow, std::pow(t, 0.7)).rgb());
    }
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  const QRect band(24, h - 17, w - 48, 12);
  p.setPen(QColor(40, 60, 110, 160));
  p.drawText(band.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmora"));
  p.setPen(Qt::white);
  p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmora"));
  return img;
}

QImage Gradient(QColor top, QColor bottom) {
  QImage img(80, 30, QImage::Format_ARGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 30);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(img.rect(), g);
  return img;
}

// Buttons: a gloss on the upper half and a groove between neighbours.
QImage Button(QColor top, QColor bottom, bool pressed) {
  QImage img = Gradient(top, bottom);
  QPainter p(&img);
  p.fillRect(0, 0, 80, 14, QColor(255, 255, 255, pressed ? 10 : 28));
  p.fillRect(0, 0, 80, 1, QColor(255, 255, 255, pressed ? 20 : 60));
  p.fillRect(79, 3, 1, 24, QColor(8, 14, 44));
  p.fillRect(0, 3, 1, 24, QColor(110, 140, 210, 160));
  if (pressed) {
    p.fillRect(0, 0, 80, 2, QColor(0, 0, 20, 90));
    p.fillRect(6, 26, 68, 3, QColor(150, 200, 255));
  }
  return img;
}

void Icon(QPainter& p, double size) {
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);
  QLinearGradient body(0, 8, 0, 248);
  body.setColorAt(0, QColor(74, 102, 184));
  body.setColorAt(1, QColor(20, 30, 82));
  p.setPen(QPen(QColor(12, 18, 52), 6));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(48, 6, 160, 244), 30, 30);
  QLinearGradient screen(0, 32, 0, 172);
  screen.setColorAt(0, QColor(240, 245, 255));
  screen.setColorAt(1, QColor(160, 188, 238));
  p.setPen(QPen(QColor(12, 18, 52), 4));
  p.setBrush(screen);
  p.drawRoundedRect(QRectF(68, 32, 120, 140), 10, 10);
  QLinearGradient note(0, 52, 0, 152);
  note.setColorAt(0, QColor(255, 190, 90));
  note.setColorAt(1, QColor(230, 100, 10));
  DrawFitted(p, TwoNotesShape(), {88, 54, 168, 150}, note,
             QPen(QColor(70, 30, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QColor dots[3] = {QColor(255, 64, 64), QColor(128, 128, 255), QColor(255, 255, 255)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(QColor(12, 18, 52), 3));
    p.setBrush(dots[i]);
    p.drawEllipse(QPointF(90 + i * 38, 210), 15, 15);
  }
}

}  // namespace

void DrawFrames(Pictures& out) {
  out.AddImage("scrshd01", Frame(280, 360, qRgba(0, 0, 0, 0)), Picture::Rgba);
  out.AddImage("scrshd02", Frame(360, 280, qRgb(255, 255, 255)), Picture::Rgb);
}

void DrawToolBar(Pictures& out) {
  out.AddImage("toolbar0", Button(QColor(58, 84, 160), QColor(26, 40, 104), false), Picture::Rgba);
  out.AddImage("toolbar1", Button(QColor(92, 124, 208), QColor(44, 66, 150), false), Picture::Rgba);
  out.AddImage("toolbar2", Button(QColor(18, 28, 76), QColor(36, 54, 128), true), Picture::Rgba);
  out.AddImage("toolbar3", Button(QColor(32, 48, 112), QColor(58, 84, 170), true), Picture::Rgba);
  {
    QImage bg = Gradient(QColor(58, 84, 160), QColor(26, 40, 104));
    QPainter p(&bg);
    p.fillRect(0, 0, 80, 14, QColor(255, 255, 255, 28));
    p.fillRect(0, 0, 80, 1, QColor(255, 255, 255, 60));
    p.end();
    out.AddImage("toolbar4", bg, Picture::Rgba);
  }
  {
    // Top band: the tool bar's shadow fading into the window colour.
    QImage band(80, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y) {
      const double t = std::min(1.0, y / 9.0);
      const QColor c = Mix(QColor(96, 120, 184), kWindow, std::sqrt(t));
      for (int x = 0; x < 80; ++x) band.setPixel(x, y, c.rgb());
    }
    out.AddImage("toolbar5", band, Picture::Rgba);
  }
  {
    // Bottom band: window colour deepening to the tool bar's blue.
    QImage band(80, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y) {
      QColor c = Mix(kWindow, QColor(150, 172, 222), std::pow(y / 29.0, 1.6));
      if (y == 0) c = QColor(200, 212, 238);
      if (y == 1) c = QColor(250, 252, 255);
      for (int x = 0; x < 80; ++x) band.setPixel(x, y, c.rgb());
    }
    out.AddImage("toolbar6", band, Picture::Rgba);
  }
}

void DrawIcons(Pictures& out) {
  for (int size : {48, 256}) {
    QImage img = NewCanvas(size, size);
    QPainter p(&img);
    Icon(p, size);
    p.end();
    out.AddImage(size == 48 ? "icon48" : "icon256", img, Picture::Rgba);
  }
}

}  // namespace art
