#include "editor/editor_preview_host.h"

#include "editor/main_form.h"
#include "editor/screen_area.h"
#include "editor/theme_session.h"

namespace velmora {

const TScreenStack& TMainFormPreviewHost::Screen(ScreenId screen) const {
  return FMain.Screens().Stack(screen);
}

bool TMainFormPreviewHost::ShowImages() const { return FMain.Screens().ShowImages(); }

void TMainFormPreviewHost::SetShowImages(bool on) {
  // The main window redraws on the check mark's change; setting it only when
  // it differs spares a second redraw of all three screens.
  if (FMain.Screens().ShowImages() != on) FMain.Screens().SetShowImages(on);
}

Dialogs& TMainFormPreviewHost::GetDialogs() { return FMain.GetDialogs(); }

FileDialogOptions& TMainFormPreviewHost::SaveDlg() { return FMain.Session().saveDlg; }

}  // namespace velmora
