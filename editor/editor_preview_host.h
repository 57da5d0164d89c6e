#pragma once
// The preview window's host for the running editor: the main window.
#include "preview/preview_host.h"

namespace velmora {

class TMainForm;

class TMainFormPreviewHost : public PreviewHost {
 public:
  // The main window must outlive the host.
  explicit TMainFormPreviewHost(TMainForm& mainForm) : FMain(mainForm) {}

  const TScreenStack& Screen(ScreenId screen) const override;
  bool ShowImages() const override;
  void SetShowImages(bool on) override;
  Dialogs& GetDialogs() override;
  FileDialogOptions& SaveDlg() override;

 private:
  TMainForm& FMain;
};

}  // namespace velmora
