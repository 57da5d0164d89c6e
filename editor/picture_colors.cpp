// The background pictures' main colours as the custom colours of the colour
// dialog the panels open.
#include "editor/main_form.h"
#include "editor/panel_color_dialogs.h"
#include "picture/quantize.h"
#include "theme/element_catalogue.h"

namespace velmora {

std::vector<std::uint32_t> TMainForm::PictureColors() const {
  // A page without a picture shows its background colour, which is no
  // colour of the theme.
  std::vector<const Bitmap32*> pictures;
  if (!GetImageFileName(0).empty()) pictures.push_back(&Page(0).background.picture);
  if (!GetImageFileName(1).empty()) pictures.push_back(&Page(1).background.picture);
  if (pictures.empty()) return {};
  return MainColors(pictures);
}

Dialogs& TMainForm::PanelColorDlg() {
  if (!FPanelColorDlg)
    FPanelColorDlg = std::make_unique<PanelColorDialogs>(
        FDialogs, [this] { return PictureColors(); }, FStore);
  return *FPanelColorDlg;
}

}  // namespace velmora
