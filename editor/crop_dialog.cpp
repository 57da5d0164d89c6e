/*
 * Lets the user choose which part of a picture a fit keeps. A reduced copy of the picture is shown
 * with a frame in the screen's proportions, and the part outside the frame is dimmed. The frame
 * moves by dragging or with the arrow keys, and it resizes with the wheel or + and -. area_ is
 * always held in picture pixels and Scale converts to and from the display. Every change passes
 * through PlaceFrame, which limits the width, derives the height from the screen's proportions and
 * keeps the frame inside the picture. ChooseFitArea runs the dialog modally, and FitDisplayPicture
 * prepares its reduced picture.
 */
#include "editor/crop_dialog.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include "picture/image_file_info.h"
#include "shell/screen_view.h"

namespace velmora {

namespace {

// The space around the picture and under the check box.
constexpr int kMargin = 8;
// Allowed to enlarge, a frame still covers an eighth of the screen's width:
// a part enlarged further shows nothing but blocks.
constexpr int kMostEnlarged = 8;
// Larger files are left to the import, which refuses them without reading.
constexpr qint64 kMaxShownFileBytes = qint64{256} << 20;

}  // namespace

// picture_ is the full picture's size, which may be larger than the reduced image_. The frame
// starts at DefaultFitArea's area, and the constructor also uses that area's width as maxWidth_.
CropDialog::CropDialog(const DisplayPicture& display, PictureSize screen, QWidget* parent)
    : QDialog(parent), image_(BitmapView(display.image).copy()), picture_(display.size), screen_(screen) {
  setObjectName(QStringLiteral("CropDialog"));
  setWindowTitle(tr("Choose the part of the picture"));
  setAccessibleName(windowTitle());
  setAccessibleDescription(
      tr("Drag the frame or use the arrow keys to move it (Shift: by ten), the wheel or + and - to "
         "resize it; Enter takes it, Escape cancels"));
  setFocusPolicy(Qt::StrongFocus);
  const PictureArea whole = DefaultFitArea(picture_, screen_);
  maxWidth_ = whole.width;
  // Not below the screen's own size, unless the picture is smaller still.
  minWidth_ = std::min(maxWidth_, std::max(1, screen_.width));
  // Example: a 240-wide screen gives 240 / 8 = 30 pixels as the smallest frame width while
  // enlarging is allowed.
  enlargedMinWidth_ = std::min(maxWidth_, std::max(1, screen_.width / kMostEnlarged));
  area_ = whole;
  //: crop dialog: lets the frame be smaller than the screen
  allowEnlarging_ = new QCheckBox(tr("Allow &enlarging"), this);
  allowEnlarging_->setObjectName(QStringLiteral("cbAllowEnlarging"));
  // The keys belong to the frame; Alt+E still ticks it.
  allowEnlarging_->setFocusPolicy(Qt::NoFocus);
  const QSize box = allowEnlarging_->sizeHint();
  // The check box goes under the picture, and the dialog's fixed size fits the wider of the two.
  allowEnlarging_->setGeometry(kMargin, image_.height() + 2 * kMargin, box.width(), box.height());
  connect(allowEnlarging_, &QCheckBox::toggled, this, [this](bool on) { SetEnlargingAllowed(on); });
  setFixedSize(std::max(image_.width(), box.width()) + 2 * kMargin,
               image_.height() + box.height() + 3 * kMargin);
}

// The frame is placed again around its centre, so that turning enlarging off grows a frame that is
// below the new smallest width. setChecked is called only when the box's state differs, so the
// toggled signal cannot call back here in a loop.
void CropDialog::SetEnlargingAllowed(bool allowed) {
  enlarging_ = allowed;
  if (allowEnlarging_->isChecked() != allowed) allowEnlarging_->setChecked(allowed);
  PlaceFrame(area_.x + area_.width / 2.0, area_.y + area_.height / 2.0, area_.width);
}

// The number of display pixels per picture pixel. A zero-width picture gives 1.0 rather than
// dividing by zero.
double CropDialog::Scale() const {
  return picture_.width > 0 ? static_cast<double>(image_.width()) / picture_.width : 1.0;
}

// One display pixel expressed in picture pixels, so that an arrow key moves the frame visibly. For
// example, a scale of 0.25 gives 4, and the result is never below 1.
int CropDialog::Step() const { return std::max(1, static_cast<int>(std::lround(1.0 / Scale()))); }

QRect CropDialog::PictureRect() const { return {kMargin, kMargin, image_.width(), image_.height()}; }

// Example: for a 240x320 screen and w = 300, below the whole width, h = (300*320 + 120) / 240 =
// 400, limited to whole.height. A width at or above the whole width takes exactly the whole area's
// width and height. Finally the frame is centred and clamped inside the picture.
void CropDialog::PlaceFrame(double centreX, double centreY, int width) {
  const PictureArea whole = DefaultFitArea(picture_, screen_);
  int w = std::clamp(width, MinWidth(), maxWidth_);
  int h = whole.height;
  if (w < whole.width) {
    const std::int64_t sw = std::max(screen_.width, 1);
    h = static_cast<int>(
        std::clamp<std::int64_t>((std::int64_t{w} * screen_.height + sw / 2) / sw, 1, whole.height));
  } else {
    w = whole.width;
  }
  const int x = static_cast<int>(std::lround(centreX - w / 2.0));
  const int y = static_cast<int>(std::lround(centreY - h / 2.0));
  area_ = {std::clamp(x, 0, picture_.width - w), std::clamp(y, 0, picture_.height - h), w, h};
  update();
}

// PlaceFrame works from a rounded centre. When the size comes back unchanged, the requested corner
// is taken as it is, clamped into the picture, so a frame that was only moved does not drift.
void CropDialog::SetArea(const PictureArea& area) {
  PlaceFrame(area.x + area.width / 2.0, area.y + area.height / 2.0, area.width);
  // A frame that was only moved keeps its place to the pixel.
  if (area_.width == area.width && area_.height == area.height) {
    area_.x = std::clamp(area.x, 0, picture_.width - area_.width);
    area_.y = std::clamp(area.y, 0, picture_.height - area_.height);
  }
}

void CropDialog::Resize(int steps) {
  // Example: a 300-wide frame and 2 steps give 300 + 2*30 = 360, around the same centre. A frame
  // narrower than 10 pixels changes by 1 pixel per step.
  const int by = std::max(1, area_.width / 10);
  PlaceFrame(area_.x + area_.width / 2.0, area_.y + area_.height / 2.0, area_.width + steps * by);
}

QRect CropDialog::FrameOnDisplay() const {
  const double s = Scale();
  const QRect at = PictureRect();
  // The frame is rounded to display pixels, with at least one pixel each way so a tiny frame still
  // shows.
  return QRect(at.x() + static_cast<int>(std::lround(area_.x * s)),
               at.y() + static_cast<int>(std::lround(area_.y * s)),
               std::max(1, static_cast<int>(std::lround(area_.width * s))),
               std::max(1, static_cast<int>(std::lround(area_.height * s))));
}

void CropDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QRect picture = PictureRect();
  painter.drawImage(picture.topLeft(), image_);
  // What the fit leaves out is dimmed; the frame is drawn twice so it shows
  // on light and dark photos alike.
  const QRect frame = FrameOnDisplay();
  // Clipping to the region outside the frame dims everything but the frame. The 1-pixel white line
  // is then drawn over the 3-pixel black one.
  QRegion outside = QRegion(picture).subtracted(frame);
  painter.setClipRegion(outside);
  painter.fillRect(picture, QColor(0, 0, 0, 128));
  painter.setClipping(false);
  painter.setPen(QPen(Qt::black, 3));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void CropDialog::keyPressEvent(QKeyEvent* event) {
  // Shift makes one key press move the frame ten steps.
  const int step = Step() * (event->modifiers() & Qt::ShiftModifier ? 10 : 1);
  PictureArea moved = area_;
  switch (event->key()) {
    case Qt::Key_Left:
      moved.x -= step;
      break;
    case Qt::Key_Right:
      moved.x += step;
      break;
    case Qt::Key_Up:
      moved.y -= step;
      break;
    case Qt::Key_Down:
      moved.y += step;
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      Resize(1);
      return;
    case Qt::Key_Minus:
      Resize(-1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      accept();
      return;
    default:
      // QDialog handles the keys not listed, and Escape rejects the dialog there.
      QDialog::keyPressEvent(event);  // Escape cancels
      return;
  }
  SetArea(moved);
}

void CropDialog::wheelEvent(QWheelEvent* event) {
  // angleDelta counts eighths of a degree, and one ordinary notch is 120 of them. Smaller deltas,
  // such as those from a touchpad, round to zero and resize nothing, but the event is still
  // accepted.
  const int notches = event->angleDelta().y() / 120;
  if (notches != 0) Resize(notches);
  event->accept();
}

void CropDialog::mousePressEvent(QMouseEvent* event) {
  // A drag starts only when the left button is pressed inside the frame. Otherwise grab_ stays
  // empty and mouse moves are ignored.
  if (event->button() != Qt::LeftButton || !FrameOnDisplay().contains(event->position().toPoint())) return;
  grab_ = event->position().toPoint();
  grabbedArea_ = area_;
}

void CropDialog::mouseMoveEvent(QMouseEvent* event) {
  if (!grab_) return;
  // Each move is measured from the press point and applied to the area as it was at the press, so
  // rounding errors do not build up over a long drag.
  const QPoint by = event->position().toPoint() - *grab_;
  const double s = Scale();
  PictureArea moved = grabbedArea_;
  moved.x += static_cast<int>(std::lround(by.x() / s));
  moved.y += static_cast<int>(std::lround(by.y() / s));
  SetArea(moved);
}

void CropDialog::mouseReleaseEvent(QMouseEvent*) { grab_.reset(); }

// Returns an area only when the dialog is accepted. Escape or closing the window gives nothing.
std::optional<PictureArea> ChooseFitArea(const DisplayPicture& display, PictureSize screen, QWidget* parent) {
  CropDialog dialog(display, screen, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Area();
}

std::optional<DisplayPicture> FitDisplayPicture(const QString& path, PictureSize target, TColor background,
                                                const QWidget* near) {
  QFile file(path);
  // The size is checked before the file is opened, so a file that is too large is never read.
  if (file.size() > kMaxShownFileBytes || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const std::optional<PictureSize> upright = UprightPictureSize(data, static_cast<std::size_t>(bytes.size()));
  // A picture whose size already equals the target's has nothing to choose from. The same goes for
  // data from which UprightPictureSize gets no size.
  if (!upright || (upright->width == target.width && upright->height == target.height)) return std::nullopt;
  // The dialog fits the screen it opens on, its margins and title aside.
  QSize room(1024, 768);
  // The picture may use four fifths of the available area on the widget's screen. Without a widget
  // or a screen, 1024x768 is used instead.
  if (const QScreen* on = near ? near->screen() : nullptr) room = on->availableGeometry().size() * 4 / 5;
  const PictureSize most{std::max(1, room.width()), std::max(1, room.height())};
  try {
    return LoadDisplayPicture(data, static_cast<std::size_t>(bytes.size()),
                              QFileInfo(path).fileName().toStdString(), most, background);
  } catch (const ImageError&) {
    return std::nullopt;  // the import says what is wrong with it
  }
}

}  // namespace velmora
