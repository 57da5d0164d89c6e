#include "editor/main_form_host.h"

#include "editor/main_form.h"

namespace velmora {

const TScreenStack& TMainFormPreviewHost::Screen(ScreenId screen) const { return main_.Stack(screen); }

bool TMainFormPreviewHost::ShowImages() const { return main_.ShowImages(); }

void TMainFormPreviewHost::SetShowImages(bool on) {
  // mvShowImgClick flips the item and the main window redraws on the change;
  // flipping only when it differs spares a second redraw of all three screens.
  if (main_.ShowImages() != on) main_.mvShowImgClick();
}

Dialogs& TMainFormPreviewHost::GetDialogs() { return main_.GetDialogs(); }

FileDialogOptions& TMainFormPreviewHost::SaveDlg() { return main_.SaveDlg; }

}  // namespace velmora
