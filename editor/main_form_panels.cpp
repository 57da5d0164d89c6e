// The colour panels of the three colour pages.
#include "editor/main_form.h"

namespace velmora {

// Panels are stacked on sbPortrait, sbLandscape and sbSearch (their
// Content()) in FormCreate, after the document is reset and before the
// screens are drawn.
void TMainForm::CreatePanels() {}

}  // namespace velmora
