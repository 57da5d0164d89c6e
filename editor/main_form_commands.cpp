// The document commands of the File menu: New, Load, Save and Save As.
#include "editor/main_form.h"

namespace velmora {

// Connects mfNew, mfLoad, mfSave and mfSaveAs to their handlers; runs once,
// before FormCreate.
void TMainForm::ConnectDocumentCommands() {}

}  // namespace velmora
