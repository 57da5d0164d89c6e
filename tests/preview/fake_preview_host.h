#pragma once
// A preview host without a main window: three real screen stacks drawn from
// the element state, a "Show Images" flag, scripted dialogs, a save dialog.
#include <QString>

#include "picture/bitmap32.h"
#include "picture/image_file_info.h"
#include "preview/preview_host.h"
#include "shell/settings_store.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_settings.h"
#include "theme/element_catalogue.h"

namespace velmora {

class FakePreviewHost : public PreviewHost {
 public:
  FakePreviewHost() {
    ResetElementState();
    ResetImageFileInfo();
    stacks.Setup();
    Redraw();
  }

  const TScreenStack& Screen(ScreenId screen) const override { return stacks[screen]; }
  bool ShowImages() const override { return showImages; }
  void SetShowImages(bool on) override {
    if (on != showImages) ++showImageChanges;
    showImages = on;
    Redraw();
  }
  Dialogs& GetDialogs() override { return dialogs; }
  FileDialogOptions& SaveDlg() override { return saveDlg; }

  void Redraw() { stacks.DrawAll(showImages, portraitPicture, landscapePicture); }

  TScreenStacks stacks;
  Bitmap32 portraitPicture;
  Bitmap32 landscapePicture;
  bool showImages = true;
  int showImageChanges = 0;
  FakeDialogs dialogs;
  FileDialogOptions saveDlg;
};

// The stored options value, raw.
inline QByteArray StoredOptions(const SettingsStore& store) {
  return store.ReadValue(QString::fromLatin1(kPreviewOptions)).value_or(QByteArray());
}

inline QByteArray OptionsBytes(const TPreviewOptions& options) {
  const auto bytes = EncodePreviewOptions(options);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace velmora
