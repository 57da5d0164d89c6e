/*
 * Holds the fixed data of the fifteen colour panels, five per page in page order, and turns their
 * texts into the user's language. Every string is wrapped in QT_TRANSLATE_NOOP with the PanelTable
 * context, so it stays a plain English literal in the table while translation tools still find it.
 * PanelText later looks it up under that same context.
 */
#include "editor/panel_table.h"

#include <QCoreApplication>

#include "theme/element_catalogue.h"

namespace velmora {

namespace {

// One warning line shared by four panels, marked like the other strings so PanelText can translate
// it.
constexpr const char* kNoEffect =
    QT_TRANSLATE_NOOP("PanelTable", "Changing this can takes no effects at the actual phone");

}  // namespace

namespace {

using E = ColorElement;
// A panel of one colour has no second slot.
constexpr int kNoSlot = -1;

}  // namespace

// Fields follow PanelRow's order. Panels of one colour pass kNoSlot as the second index and
// "Color" for both labels. For "Media player text color", slot 1 edits TextBackground under
// "Shadow" and slot 2 edits Text. "Progress bar" appears twice: once as a two-slot row and once as
// a single Buffering row. Only "Selected track" has no top border, and only "Flying bubbles" has a
// gap, 30, added before it.
const std::array<PanelRow, 15> kPanelTable = {{
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "Media player background"), IndexOf(E::Background),
     kNoSlot, QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true,
     false, 0},
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "History bar"), IndexOf(E::HistoryBar), kNoSlot,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true, false, 0},
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "Media line"), IndexOf(E::WalkmanParticle),
     IndexOf(E::Line), QT_TRANSLATE_NOOP("PanelTable", "Default gallery"),
     QT_TRANSLATE_NOOP("PanelTable", "All galleries"),
     QT_TRANSLATE_NOOP("PanelTable",
                       "Default is the \"Photos\" gallery for Cyber-shot, \"Music\" for Walkman etc."),
     true, false, 0},
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "Media player text color"),
     IndexOf(E::TextBackground), IndexOf(E::Text), QT_TRANSLATE_NOOP("PanelTable", "Shadow"),
     QT_TRANSLATE_NOOP("PanelTable", "Text"), "", true, false, 0},
    {PanelPage::Portrait, QT_TRANSLATE_NOOP("PanelTable", "Selected item"),
     IndexOf(E::HighlightTextBackground), IndexOf(E::HighlightText),
     QT_TRANSLATE_NOOP("PanelTable", "Shadow"), QT_TRANSLATE_NOOP("PanelTable", "Text"), "", true, true, 0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Navigation wheel"), IndexOf(E::WheelIcon),
     kNoSlot, QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true,
     false, 0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Progress bar"), IndexOf(E::ProgressbarBackground),
     IndexOf(E::Progressbar), QT_TRANSLATE_NOOP("PanelTable", "Background"),
     QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true, false, 0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Progress bar"), IndexOf(E::ProgressbarBuffer),
     kNoSlot, QT_TRANSLATE_NOOP("PanelTable", "Buffering"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "",
     true, false, 0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Player modes (equalizer, shuffle, loop)"),
     IndexOf(E::WalkmanModeIcon), kNoSlot, QT_TRANSLATE_NOOP("PanelTable", "Color"),
     QT_TRANSLATE_NOOP("PanelTable", "Color"), "", true, false, 0},
    {PanelPage::Landscape, QT_TRANSLATE_NOOP("PanelTable", "Player state icons"),
     IndexOf(E::WalkmanStateIcon), kNoSlot, QT_TRANSLATE_NOOP("PanelTable", "Color"),
     QT_TRANSLATE_NOOP("PanelTable", "Color"), kNoEffect, true, true, 0},
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Selected track"), IndexOf(E::WalkmanHighlight),
     kNoSlot, QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), "", false,
     false, 0},
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Multiletter search"), IndexOf(E::BackgroundSearch),
     IndexOf(E::MultiletterSearch), QT_TRANSLATE_NOOP("PanelTable", "Background"),
     QT_TRANSLATE_NOOP("PanelTable", "Text"), "", true, true, 0},
    // A gap sets the phone-only colours apart.
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Flying bubbles"), IndexOf(E::Particle), kNoSlot,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), kNoEffect, true,
     false, 30},
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Media galleries' icons color"),
     IndexOf(E::HighlightIcon), IndexOf(E::Icon), QT_TRANSLATE_NOOP("PanelTable", "Selected item"),
     QT_TRANSLATE_NOOP("PanelTable", "List items"), kNoEffect, true, false, 0},
    {PanelPage::Search, QT_TRANSLATE_NOOP("PanelTable", "Walkman icon"), IndexOf(E::WalkmanIcon), kNoSlot,
     QT_TRANSLATE_NOOP("PanelTable", "Color"), QT_TRANSLATE_NOOP("PanelTable", "Color"), kNoEffect, true,
     true, 0},
}};

// An empty entry, such as a blank warning, gives an empty QString without a lookup, so callers can
// test isEmpty. text must not be null, which holds for every literal in the table.
QString PanelText(const char* text) {
  return *text ? QCoreApplication::translate("PanelTable", text) : QString();
}

}  // namespace velmora
