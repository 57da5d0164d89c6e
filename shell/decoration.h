#pragma once
// The look the three windows share: a 30-pixel band tiled across the top and
// the bottom, the window colour between them, and titles drawn with a grey
// drop shadow and a halo in the window colour.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

class QLabel;
class QPainter;
class QWidget;

namespace velmora {

inline constexpr QRgb kWindowColor = qRgb(235, 241, 252);
inline constexpr QRgb kTitleTextColor = qRgb(23, 33, 89);
inline constexpr QRgb kTitleShadowColor = qRgb(204, 204, 204);
// The smaller line beside a window's title.
inline constexpr QRgb kSubtitleTextColor = qRgb(149, 146, 184);
inline constexpr int kBandHeight = 30;

// Embedded pictures of the bands (images 5 and 6 of the tool-bar set, 80x30)
// and the application icon's 48- and 256-pixel pictures.
inline constexpr char kTopBandResource[] = "toolbar5";
inline constexpr char kBottomBandResource[] = "toolbar6";
inline constexpr char kAppIconResource[] = "icon48";
inline constexpr char kAppIcon256Resource[] = "icon256";

// Tahoma where it exists; otherwise Qt's nearest sans font.
QFont TahomaFont(int pixelSize, bool bold = false);

// The fixed layouts are drawn for Tahoma. When the system has none, the free
// one of Debian's fonts-wine (kept outside fontconfig's folders) is
// registered for this process. Call once the application object exists.
// True when Tahoma is available afterwards.
bool RegisterTahoma();
inline constexpr char kWineFontFolder[] = "/usr/share/wine/fonts";

// The band pictures, decoded once. When a picture is not embedded (or does not
// decode) a plain drawn band of the same size stands in, so the windows still
// look finished.
const QImage& TopBandImage();
const QImage& BottomBandImage();
// The embedded application icon's 48-pixel picture; a null image when there
// is none.
const QImage& AppIconImage();
// The application icon with both its pictures, so each place picks the
// nearer size instead of scaling the small one up.
QIcon AppIcon();

// Tiles `band` from x 0 in steps of its width while x is not beyond `width`.
void PaintBand(QPainter& painter, const QImage& band, int y, int width);

// Fills from the bottom of the top band to the top of the bottom band with the
// window colour, then the top band at `topBandY` and the bottom band at
// client height - 30. The main window passes 30 (its tool bar sits above).
void PaintDecoration(QPainter& painter, QSize client, int topBandY = 0);

// Draws the text of `label` where the label will paint it, with its font: a
// drop shadow in RGB(204,204,204) at (+2,+2) when `dropShadow`, then the halo
// in the window colour at the four diagonal offsets. The label then paints
// its own text on top. `canvas` is the widget painted on, an ancestor of the
// label.
void PaintTitleEffect(QPainter& painter, const QWidget& canvas, const QLabel& label, bool dropShadow = true);

// The keyboard focus on a picture control: a two-pixel frame just inside
// `rect`, black dashes over white, which shows on any picture.
void PaintFocusFrame(QPainter& painter, const QRect& rect);

// A label for text over the decoration: `font`, text colour `color`, no
// background of its own, sized to its text.
QLabel* MakeDecorationLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                            QRgb color = kTitleTextColor);

}  // namespace velmora
