#pragma once
// ReadabilityView: how readable the screens are, as the editor shows it: a
// warning mark on every colour edit whose element is hard to read somewhere
// and a summary in the status bar (lbReadability), both following every
// redraw; and Colours > Scheme From Background, which sets all 21 colours
// from the background pictures as one step.
#include <map>
#include <optional>

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QWidget;

namespace velmora {

class Announcer;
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
  // Says each warning that comes, changes or goes to a screen reader.
  Announcer* ReadAloud() const { return announcer_; }
  QMenu* ColoursMenu() const { return mColours; }
  // Every redraw asks for a check; it runs once the redraws in hand are done
  // (the first one once the window has been painted).
  void Schedule();
  void Update();
  void mcSchemeFromBackgroundClick();
  // The first colour edit, in page order, whose element is hard to read
  // somewhere; null when every text reads well.
  QWidget* FirstHardToRead() const;
  // "Go to Hard-to-Read Colour" (the summary's click, Ctrl+Shift+R): asks
  // the window to show that edit; a beep when there is none.
  void mcFirstHardToReadClick();

 signals:
  // The window shows the page that holds `edit` and gives it the focus.
  void showEditRequested(QWidget* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateSchemeCommand();

  ThemeSession& session_;
  ScreenArea& screens_;
  ColorPages& colors_;
  Dialogs& dialogs_;
  // A check is on its way (or held until the first paint).
  bool due_ = false;
  // The warnings of the last check, for telling a screen reader what
  // changed; none before the first check.
  std::optional<std::map<int, QString>> warnings_;
  Announcer* announcer_ = nullptr;
  QLabel* lbReadability = nullptr;
  QMenu* mColours = nullptr;
  QAction* mcSchemeFromBackground = nullptr;
  QAction* mcFirstHardToRead = nullptr;
};

}  // namespace velmora
