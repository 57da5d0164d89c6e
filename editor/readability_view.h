#pragma once
// ReadabilityView: how readable the screens are, as the editor shows it: a
// warning mark on every colour edit whose element is hard to read somewhere
// and a summary in the status bar (lbReadability), both following every
// redraw; and Colours > Scheme From Background, which sets all 21 colours
// from the background pictures as one step.
#include <QObject>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace velmora {

class ColorPages;
class Dialogs;
class ScreenArea;
class ThemeSession;

class ReadabilityView : public QObject {
  Q_OBJECT

 public:
  ReadabilityView(ThemeSession& session, ScreenArea& screens, ColorPages& colors, Dialogs& dialogs,
                  QMainWindow* window);

  QLabel* Summary() const { return lbReadability; }
  QMenu* ColoursMenu() const { return mColours; }
  // Every redraw asks for a check; it runs once the redraws in hand are done
  // (the first one once the window has been painted).
  void Schedule();
  void Update();
  void mcSchemeFromBackgroundClick();

 private:
  void UpdateSchemeCommand();

  ThemeSession& session_;
  ScreenArea& screens_;
  ColorPages& colors_;
  Dialogs& dialogs_;
  // A check is on its way (or held until the first paint).
  bool due_ = false;
  QLabel* lbReadability = nullptr;
  QMenu* mColours = nullptr;
  QAction* mcSchemeFromBackground = nullptr;
};

}  // namespace velmora
