#pragma once
// A main window on the fake dialogs and a settings file in a temporary
// folder, for the window's test programs.
#include <memory>

#include <QtTest>

#include "editor/background_page.h"
#include "editor/color_pages.h"
#include "editor/document_actions.h"
#include "editor/main_form.h"
#include "editor/readability_view.h"
#include "editor/screen_area.h"
#include "editor/theme_session.h"
#include "editor/xml_lines_page.h"
#include "shell/settings_store.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_settings.h"

namespace velmora {

// A control of the main window by its object name (the name the design gives
// it); null when the window has no such control of that type.
template <class T>
T* Control(const TMainForm& form, const char* name) {
  return form.findChild<T*>(QLatin1String(name));
}

struct MainFormHarness {
  TempSettings temp;
  FakeDialogs dialogs;
  SettingsStore store{temp.File()};
  std::unique_ptr<TMainForm> form;

  TMainForm& Open() {
    form = std::make_unique<TMainForm>(dialogs, store);
    return *form;
  }
  // Makes the window active so its shortcuts reach it.
  bool Activate() {
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
  }
  void Close() { form.reset(); }
};

}  // namespace velmora
