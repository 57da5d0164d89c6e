#pragma once
// The about box: product, version and the phone themes it supports. Shown
// modally by the main window; a click anywhere in it closes it.
#include <QDialog>

class QFrame;
class QLabel;

namespace velmora {

class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  // `mainWindow` is the window the box is centred over (may be null).
  explicit TAboutForm(QWidget* mainWindow = nullptr);

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* blbFor = nullptr;

 public slots:
  void frmClick();

 protected:
  void FormCreate();
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace velmora
