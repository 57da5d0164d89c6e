#include "editor/panel_table.h"

#include <QCoreApplication>

namespace velmora {

namespace {

constexpr const char* kNoEffect =
    QT_TRANSLATE_NOOP("PanelTable", "Changing this can takes no effects at the actual phone");

}  // namespace

// Element indices: 0 Media_background ... 20 Media_walkman_mode_icon.
const std::array<PanelRow, 15> kPanelTable = {{
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "Media player background"), 0, -1,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true, false, 0},
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "History bar"), 9, -1,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true, false, 0},
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "Media line"), 14, 10,
     QT_TRANSLATE_NOOP("PanelTable", "Default gallery"), QT_TRANSLATE_NOOP("PanelTable", "All galleries"),
     QT_TRANSLATE_NOOP("PanelTable",
                       "Default is the \"Photos\" gallery for Cyber-shot, \"Music\" for Walkman etc."),
     true, false, 0},
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "Media player text color"), 4, 3,
     QT_TRANSLATE_NOOP("PanelTable", "Shadow"), QT_TRANSLATE_NOOP("PanelTable", "Text"), "", true, false, 0},
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "Selected item"), 7, 6,
     QT_TRANSLATE_NOOP("PanelTable", "Shadow"), QT_TRANSLATE_NOOP("PanelTable", "Text"), "", true, true, 0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Navigation wheel"), 18, -1,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true, false, 0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Progress bar"), 15, 16,
     QT_TRANSLATE_NOOP("PanelTable", "Background"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true, false,
     0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Progress bar"), 17, -1,
     QT_TRANSLATE_NOOP("PanelTable", "Buffering"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true, false,
     0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Player modes (equalizer, shuffle, loop)"), 20, -1,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true, false, 0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Player state icons"), 19, -1,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), kNoEffect, true,
     true, 0},
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Selected track"), 13, -1,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", false, false, 0},
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Multiletter search"), 1, 8,
     QT_TRANSLATE_NOOP("PanelTable", "Background"), QT_TRANSLATE_NOOP("PanelTable", "Text"), "", true, true,
     0},
    // A gap sets the phone-only colours apart.
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Flying bubbles"), 11, -1,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), kNoEffect, true,
     false, 30},
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Media galleries' icons color"), 5, 2,
     QT_TRANSLATE_NOOP("PanelTable", "Selected item"), QT_TRANSLATE_NOOP("PanelTable", "List items"),
     kNoEffect, true, false, 0},
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Walkman icon"), 12, -1,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), kNoEffect, true,
     true, 0},
}};

QString PanelText(const char* text) {
  return *text ? QCoreApplication::translate("PanelTable", text) : QString();
}

}  // namespace velmora
