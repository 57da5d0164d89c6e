#include "editor/panel_table.h"

namespace velmora {

namespace {

constexpr char kNoEffect[] = "Changing this can takes no effects at the actual phone";

}  // namespace

// Element indices: 0 Media_background ... 20 Media_walkman_mode_icon.
const std::array<PanelRow, 15> kPanelTable = {{
    {PanelPage::Portrait, "Media player background", 0, -1, "Color", "Color", "", true, false, 0},
    {PanelPage::Portrait, "History bar", 9, -1, "Color", "Color", "", true, false, 0},
    {PanelPage::Portrait, "Media line", 14, 10, "Default gallery", "All galleries",
     "Default is the \"Photos\" gallery for Cyber-shot, \"Music\" for Walkman etc.", true, false, 0},
    {PanelPage::Portrait, "Media player text color", 4, 3, "Shadow", "Text", "", true, false, 0},
    {PanelPage::Portrait, "Selected item", 7, 6, "Shadow", "Text", "", true, true, 0},
    {PanelPage::Landscape, "Navigation wheel", 18, -1, "Color", "Color", "", true, false, 0},
    {PanelPage::Landscape, "Progress bar", 15, 16, "Background", "Color", "", true, false, 0},
    {PanelPage::Landscape, "Progress bar", 17, -1, "Buffering", "Color", "", true, false, 0},
    {PanelPage::Landscape, "Player modes (equalizer, shuffle, loop)", 20, -1, "Color", "Color", "", true,
     false, 0},
    {PanelPage::Landscape, "Player state icons", 19, -1, "Color", "Color", kNoEffect, true, true, 0},
    {PanelPage::Search, "Selected track", 13, -1, "Color", "Color", "", false, false, 0},
    {PanelPage::Search, "Multiletter search", 1, 8, "Background", "Text", "", true, true, 0},
    // A gap sets the phone-only colours apart.
    {PanelPage::Search, "Flying bubbles", 11, -1, "Color", "Color", kNoEffect, true, false, 30},
    {PanelPage::Search, "Media galleries' icons color", 5, 2, "Selected item", "List items", kNoEffect, true,
     false, 0},
    {PanelPage::Search, "Walkman icon", 12, -1, "Color", "Color", kNoEffect, true, true, 0},
}};

}  // namespace velmora
