#pragma once
// What the preview window needs from the main window: the three screens to
// compose, the "Show Images" switch, and the dialogs it shares. Tests give the
// window a fake host instead of a whole main window.
#include "render/screen_stack.h"
#include "shell/dialogs.h"

namespace velmora {

class PreviewHost {
 public:
  virtual ~PreviewHost() = default;

  // The screen's layer stack as the main window last drew it.
  virtual const TScreenStack& Screen(ScreenId screen) const = 0;

  // The check mark of the main window's "Show Images" item.
  virtual bool ShowImages() const = 0;
  // Sets that check mark and redraws the main window's screens to match.
  virtual void SetShowImages(bool on) = 0;

  // Message boxes, the beep and the shared colour dialog.
  virtual Dialogs& GetDialogs() = 0;
  // The settings of the shared save dialog; each command sets what it needs.
  virtual FileDialogOptions& SaveDlg() = 0;
};

}  // namespace velmora
