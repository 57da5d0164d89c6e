#pragma once
// CropDialog: Import and Fit's choice of the part of a picture. It shows the
// picture upright, scaled for display, with a frame of the screen's shape
// over it, opened on the part a plain fit keeps. Dragging moves the frame,
// the wheel or +/- resize it (never past the picture, nor below the screen's
// size in picture pixels unless the user allows enlarging), the arrow keys
// nudge it (Shift: by ten), Enter takes it and Escape cancels.
#include <functional>
#include <optional>

#include <QDialog>
#include <QImage>
#include <QString>

#include "base/color_value.h"
#include "picture/image_check.h"
#include "picture/picture_area.h"
#include "picture/picture_fit.h"

class QCheckBox;

namespace velmora {

class CropDialog : public QDialog {
  Q_OBJECT

 public:
  // `display` is the picture as LoadDisplayPicture gives it; `screen` the
  // size of the background it will fill.
  CropDialog(const DisplayPicture& display, PictureSize screen, QWidget* parent = nullptr);

  // The frame, in the upright picture's pixels.
  PictureArea Area() const { return area_; }
  // Puts the frame on area, brought to the screen's shape and the limits.
  void SetArea(const PictureArea& area);
  // The smallest and largest frame widths allowed.
  int MinWidth() const { return enlarging_ ? enlargedMinWidth_ : minWidth_; }
  int MaxWidth() const { return maxWidth_; }
  // One arrow key's move in picture pixels: one pixel of the display.
  int Step() const;
  // Grows (steps > 0) or shrinks the frame around its centre, a tenth of its
  // width a step.
  void Resize(int steps);
  // Whether the frame may be smaller than the screen, so the part chosen is
  // enlarged to fill it (the check box "Allow enlarging"). Turned off, a
  // smaller frame grows back to the limit.
  bool EnlargingAllowed() const { return enlarging_; }
  void SetEnlargingAllowed(bool allowed);

  // Where the picture is drawn in the dialog, for mouse positions.
  QRect PictureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The frame of width w (its height by the screen's shape), kept centred
  // where it was and inside the picture.
  void PlaceFrame(double centreX, double centreY, int width);
  QRect FrameOnDisplay() const;
  double Scale() const;

  QImage image_;
  PictureSize picture_;
  PictureSize screen_;
  PictureArea area_;
  int minWidth_ = 1;
  int enlargedMinWidth_ = 1;
  int maxWidth_ = 1;
  bool enlarging_ = false;
  QCheckBox* allowEnlarging_ = nullptr;
  std::optional<QPoint> grab_;  // where the drag took the frame, in picture pixels
  PictureArea grabbedArea_;
};

// Runs the dialog modally over parent; the area chosen, or nothing when
// cancelled.
std::optional<PictureArea> ChooseFitArea(const DisplayPicture& display, PictureSize screen, QWidget* parent);

// The picture at path as the dialog shows it, sized to fit the screen `near`
// is on; nothing when there is nothing to choose (not a picture, damaged, too
// large to read, or already of the target's size): the fit then goes on
// without asking. Transparency is flattened onto background.
std::optional<DisplayPicture> FitDisplayPicture(const QString& path, PictureSize target, TColor background,
                                                const QWidget* near);

// What Import and Fit asks once a picture is read: the area chosen, or
// nothing to cancel. Unset, the fit keeps the middle without asking.
using FitAreaChooser = std::function<std::optional<PictureArea>(const DisplayPicture& display,
                                                                PictureSize screen, QWidget* parent)>;

}  // namespace velmora
