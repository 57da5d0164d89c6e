#pragma once
// ScreenArea: the right half of the main window. It owns the three screens'
// layer stacks and their controls (pPreview, lPreview, sPreview), the device
// frame behind them (Shadow), the zoom, "Show Images" and the screens'
// right-click menu with its save and copy commands. It redraws whatever the
// session's changes touch; a screen not on show is drawn only when it is
// shown or its picture is asked for.
#include <array>

#include <QObject>

#include "picture/bitmap32.h"
#include "render/screen_stack.h"

class QAction;
class QPoint;
class QMenu;
class QString;
class QWidget;

namespace velmora {

class Dialogs;
class SettingsStore;
class TFrameView;
class TScreenView;
class ThemeSession;

class ScreenArea : public QObject {
  Q_OBJECT

 public:
  // The controls go on `client`; the actions and menus belong to `window`.
  ScreenArea(ThemeSession& session, Dialogs& dialogs, const SettingsStore& store, QWidget* client,
             QWidget* window);
  ~ScreenArea() override;

  TScreenView* ScreenControl(ScreenId screen) const;
  // The screen's name in the user's language: under its frame and for
  // screen readers.
  static QString ScreenName(ScreenId screen);
  TFrameView* Frame() const { return Shadow; }
  QAction* ShowImagesAction() const { return mvShowImg; }
  QMenu* ZoomMenu() const { return mvZoom; }
  // The save and copy commands of each screen, for the main menu.
  QAction* SaveAction(ScreenId screen) const;
  QAction* CopyAction(ScreenId screen) const;

  bool ShowImages() const;
  // Sets the check mark of "Show Images"; the screens follow.
  void SetShowImages(bool on);

  // Shows one screen (with its frame) and hides the others; none for the
  // XML Lines view. Its right-click menu offers only its commands.
  void ShowScreen(const ScreenId* screen);

  // Marks the screen for a redraw and draws it now if it is on show.
  void DrawScreen(ScreenId screen);
  void DrawPortrait() { DrawScreen(ScreenId::Portrait); }
  void DrawLandscape() { DrawScreen(ScreenId::Landscape); }
  void DrawSearch() { DrawScreen(ScreenId::Search); }
  void RedrawScreens();
  // The screen's layer stack, set up and drawn first if a redraw is due.
  const TScreenStack& Stack(ScreenId screen) const;
  // All three stacks, each drawn as it is shown (the readability measure
  // and the scheme read them all).
  TScreenStacks& DrawnStacks();
  // Flattens a screen into bitmap (resized to the screen), opaque.
  void RenderLayers(ScreenId screen, Bitmap32& bitmap) const;

  // The screens and their frame larger by a whole factor, 1 to 3.
  int Zoom() const { return zoom_; }
  void SetZoom(int zoom);
  // A length of the area (frame, rims) at the current zoom.
  int Zoomed(int length) const;
  // Puts the frame and screens centred between `left` and the client's
  // right edge, below the tool bar.
  void Place(int left, int clientWidth);
  // The size the area needs right of `left` and below the client's top.
  QSize NeededSize(int left) const;

  void SaveScreen(ScreenId screen);
  void CopyScreen(ScreenId screen);

 signals:
  // A redraw was asked for: the readability check follows.
  void screensChanged();
  // The zoom changed (the menu, its keys or SetZoom): the window makes room.
  void zoomChanged(int zoom);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus(QWidget* window);
  // The screens' menu at `at` (global); from the keyboard, with its first
  // item selected, so a screen reader says where the user is.
  void OpenScreenMenu(const QPoint& at);
  void CreateZoomMenu(QWidget* window);
  // Sets the screen up if it is not yet, and draws it if a redraw is due.
  void EnsureScreen(ScreenId screen) const;

  ThemeSession& session_;
  Dialogs& dialogs_;
  const SettingsStore& store_;
  // Set up and drawn on demand (EnsureScreen), hence mutable.
  mutable TScreenStacks stacks_;
  mutable std::array<bool, kScreenCount> stale_{true, true, true};
  int zoom_ = 1;
  // The screens' menu was asked for by Shift+F10 or the Menu key.
  bool menuFromKeys_ = false;

  TFrameView* Shadow = nullptr;
  TScreenView* pPreview = nullptr;
  TScreenView* lPreview = nullptr;
  TScreenView* sPreview = nullptr;
  QAction* mvShowImg = nullptr;
  QMenu* mvZoom = nullptr;
  QAction* mvZoom100 = nullptr;
  QAction* mvZoom200 = nullptr;
  QAction* mvZoom300 = nullptr;
  QAction* mvZoomIn = nullptr;
  QAction* mvZoomOut = nullptr;
  // Right-click menu of the screens.
  QMenu* PopupMenu2 = nullptr;
  QAction* SavePortrait = nullptr;
  QAction* SaveSearch = nullptr;
  QAction* SaveLandscape = nullptr;
  QAction* lCopy2CB = nullptr;
  QAction* pCopy2CB = nullptr;
  QAction* sCopy2CB = nullptr;
};

}  // namespace velmora
