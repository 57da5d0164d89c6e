#include "editor/editor_preview_host.h"

#include "editor/main_form.h"

namespace velmora {

const TScreenStack& TMainFormPreviewHost::Screen(ScreenId screen) const { return FMain.Stack(screen); }

bool TMainFormPreviewHost::ShowImages() const { return FMain.ShowImages(); }

void TMainFormPreviewHost::SetShowImages(bool on) {
  // mvShowImgClick flips the item and the main window redraws on the change;
  // flipping only when it differs spares a second redraw of all three screens.
  if (FMain.ShowImages() != on) FMain.mvShowImgClick();
}

Dialogs& TMainFormPreviewHost::GetDialogs() { return FMain.GetDialogs(); }

FileDialogOptions& TMainFormPreviewHost::SaveDlg() { return FMain.SharedSaveDlg(); }

}  // namespace velmora
