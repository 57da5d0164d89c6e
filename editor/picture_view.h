#pragma once
// The thumbnails of the background pictures (pImage, lImage): a bitmap shown
// centred on the control's own background colour. The bitmap belongs to the
// main window, which draws the same pixels behind its screens.
#include <QWidget>

#include "picture/bitmap32.h"

namespace velmora {

class TPictureView : public QWidget {
  Q_OBJECT

 public:
  // The bitmap must outlive the control; call update() after changing it.
  TPictureView(const Bitmap32& bitmap, QWidget* parent);

  const Bitmap32& Bitmap() const { return FBitmap; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Bitmap32& FBitmap;
};

}  // namespace velmora
