/*
 * Loads embedded PNG pictures and keeps the two bands and the 48-pixel icon in function-local
 * statics, so each is decoded once, on first use. A band that is not embedded or does not decode
 * is replaced by a drawn gradient of the same size. The painting helpers keep no state:
 * PaintDecoration fills the body and then tiles both bands, PaintTitleEffect draws shadow and halo
 * copies of a label's text for the label to paint over, and PaintFocusFrame outlines a rectangle.
 * The font helpers build a Tahoma-first font and, where Tahoma is missing, register font files for
 * this process.
 */
#include "shell/decoration.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "resources/resources.h"

namespace velmora {

namespace {

QImage LoadResourceImage(const char* name) {
  // A name that is not embedded and bytes that do not decode as PNG both give a null image, which
  // is what every caller tests.
  if (!HasResource(name)) return {};
  const auto bytes = ResourceBytes(name);
  QImage image;
  image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
  return image;
}

// Stand-in band: a dark blue fade, lighter towards the window body.
QImage DrawnBand(bool top) {
  QImage band(80, kBandHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&band);
  QLinearGradient fade(0, 0, 0, kBandHeight);
  const QColor dark(kTitleTextColor);
  const QColor light(78, 104, 170);
  // The top band runs dark to light downwards and the bottom band light to dark, so each is
  // lighter at the edge that meets the window body.
  fade.setColorAt(0, top ? dark : light);
  fade.setColorAt(1, top ? light : dark);
  p.fillRect(band.rect(), fade);
  return band;
}

QImage BandOrStandIn(const char* name, bool top) {
  QImage image = LoadResourceImage(name);
  return image.isNull() || image.width() <= 0 ? DrawnBand(top) : image;
}

}  // namespace

// The listed families are tried in order; the SansSerif hint applies only when none of them
// exists. The size is in pixels, so it does not change with screen resolution.
QFont TahomaFont(int pixelSize, bool bold) {
  QFont font;
  // Where Tahoma is missing, prefer the Arial-sized sans fonts over the wider
  // default sans, so texts laid out for Tahoma still fit their windows.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

bool RegisterTahoma() {
  const QString family = QStringLiteral("Tahoma");
  if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return true;
  // A file that is missing or fails to load is ignored; the final lookup alone decides the result.
  for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
    QFontDatabase::addApplicationFont(QLatin1String(kWineFontFolder) + QLatin1Char('/') +
                                      QLatin1String(file));
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

const QImage& TopBandImage() {
  // The static is initialised on the first call only, and the returned reference stays valid for
  // the rest of the program.
  static const QImage image = BandOrStandIn(kTopBandResource, true);
  return image;
}

const QImage& BottomBandImage() {
  static const QImage image = BandOrStandIn(kBottomBandResource, false);
  return image;
}

const QImage& AppIconImage() {
  static const QImage image = LoadResourceImage(kAppIconResource);
  return image;
}

// Unlike AppIconImage, this decodes both pictures again on each call. A picture that is missing is
// skipped, so with neither embedded the icon is null.
QIcon AppIcon() {
  QIcon icon;
  for (const char* name : {kAppIconResource, kAppIcon256Resource}) {
    const QImage image = LoadResourceImage(name);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

void PaintBand(QPainter& painter, const QImage& band, int y, int width) {
  if (band.isNull() || band.width() <= 0) return;
  // With `x <= width` the last tile may start exactly at the right edge: a width of 170 with an
  // 80-pixel band draws at 0, 80 and 160, covering up to 239.
  for (int x = 0; x <= width; x += band.width()) painter.drawImage(x, y, band);
}

void PaintFocusFrame(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setBrush(Qt::NoBrush);
  // The outer rectangle is shrunk by one pixel on the right and bottom because a one-pixel pen
  // drawn around a QRect reaches one pixel past its width. White goes down first so the gaps
  // between the black dashes show white.
  for (const QRect& r : {rect.adjusted(0, 0, -1, -1), rect.adjusted(1, 1, -2, -2)}) {
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(r);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(r);
  }
  painter.restore();
}

void PaintDecoration(QPainter& painter, QSize client, int topBandY) {
  const int bodyTop = topBandY + kBandHeight;
  const int bodyBottom = client.height() - kBandHeight;
  // Example: height 400 with topBandY 30 gives a body from 60 to 370. A window too short for any
  // body gets no fill, but both bands are still drawn.
  if (bodyBottom > bodyTop)
    painter.fillRect(0, bodyTop, client.width(), bodyBottom - bodyTop, QColor(kWindowColor));
  PaintBand(painter, TopBandImage(), topBandY, client.width());
  PaintBand(painter, BottomBandImage(), bodyBottom, client.width());
}

void PaintTitleEffect(QPainter& painter, const QWidget& canvas, const QLabel& label, bool dropShadow) {
  const QString text = label.text();
  if (text.isEmpty()) return;
  // The label's content rectangle is moved into the canvas's coordinates, so the copies land
  // exactly under the text the label paints.
  const QRect at = label.contentsRect().translated(label.mapTo(&canvas, QPoint(0, 0)));
  // TextDontClip keeps the offset copies whole at the rectangle's edges.
  const int flags = static_cast<int>(label.alignment()) | Qt::TextDontClip | Qt::TextSingleLine;

  painter.save();
  painter.setFont(label.font());
  painter.setBackgroundMode(Qt::TransparentMode);
  if (dropShadow) {
    painter.setPen(QColor(kTitleShadowColor));
    painter.drawText(at.translated(2, 2), flags, text);
  }
  painter.setPen(QColor(kWindowColor));
  for (const QPoint offset : {QPoint(-1, -1), QPoint(-1, 1), QPoint(1, -1), QPoint(1, 1)})
    painter.drawText(at.translated(offset), flags, text);
  painter.restore();
}

QLabel* MakeDecorationLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                            QRgb color) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(color));
  label->setPalette(palette);
  label->setAutoFillBackground(false);
  // adjustSize comes after the font has been set, so the label is sized to its text in that font.
  label->adjustSize();
  return label;
}

}  // namespace velmora
