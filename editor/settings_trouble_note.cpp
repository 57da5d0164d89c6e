// The status bar note for settings that went wrong: the editor starts and
// works all the same, and says once why window places or recent themes may
// be missing or not kept.
#include "editor/main_form.h"
#include "shell/settings_store.h"

namespace velmora {

void TMainForm::NoteSettingsTrouble() {
  if (const QString trouble = FStore.Trouble(); !trouble.isEmpty()) ShowStatusNote(trouble);
}

}  // namespace velmora
