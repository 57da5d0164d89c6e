#pragma once
// What a preview window test function starts from: settings in a temporary
// folder, a fake host and the window on them. A test class derives from this
// next to QObject, makes the parts in init() and drops them in cleanup().
#include <memory>

#include "preview/preview_form.h"
#include "shell/settings_store.h"
#include "tests/preview/fake_preview_host.h"
#include "tests/support/temp_settings.h"

namespace velmora {

struct PreviewParts {
  std::unique_ptr<TempSettings> temp;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<FakePreviewHost> host;
  std::unique_ptr<TPreviewForm> form;

  // Without the window for tests that make their own.
  void MakeParts(bool withForm = true) {
    temp = std::make_unique<TempSettings>();
    store = std::make_unique<SettingsStore>(temp->File());
    host = std::make_unique<FakePreviewHost>();
    if (withForm) form = std::make_unique<TPreviewForm>(*host, *store);
  }
  // The window first: it stores into the settings as it goes.
  void DropParts() {
    form.reset();
    host.reset();
    store.reset();
    temp.reset();
  }
};

// A format chosen in the combo, as a user's choice arrives.
inline void SelectFormat(TPreviewForm& form, int index) {
  form.ftCombo->setCurrentIndex(index);
  form.ftComboChange();
}

}  // namespace velmora
