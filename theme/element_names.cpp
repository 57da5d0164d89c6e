/*
 * Maps each colour element index to the caption and optional slot label a person reads, then
 * builds the displayed name from them. A fixed table in ColorElement order holds both strings
 * untranslated. ReadableElementName translates the caption in the panels' context and, when a slot
 * label exists, joins the two through a separately translated "%1: %2" pattern.
 */
#include "theme/element_names.h"

#include <array>

#include "theme/element_catalogue.h"

namespace velmora {

namespace {

// Element index order. The captions and labels are those of the colour
// panels, word for word, so one translation serves both; a single-colour
// panel's slot label ("Color") adds nothing and is left out.
constexpr std::array<ReadableName, kColorElementCount> kReadableNames = {{
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Media player background"), nullptr},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Multiletter search"),
     VELMORA_TRANSLATE_NOOP("PanelTable", "Background")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Media galleries' icons color"),
     VELMORA_TRANSLATE_NOOP("PanelTable", "List items")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Media player text color"),
     VELMORA_TRANSLATE_NOOP("PanelTable", "Text")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Media player text color"),
     VELMORA_TRANSLATE_NOOP("PanelTable", "Shadow")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Media galleries' icons color"),
     VELMORA_TRANSLATE_NOOP("PanelTable", "Selected item")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Selected item"), VELMORA_TRANSLATE_NOOP("PanelTable", "Text")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Selected item"), VELMORA_TRANSLATE_NOOP("PanelTable", "Shadow")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Multiletter search"),
     VELMORA_TRANSLATE_NOOP("PanelTable", "Text")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "History bar"), nullptr},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Media line"),
     VELMORA_TRANSLATE_NOOP("PanelTable", "All galleries")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Flying bubbles"), nullptr},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Walkman icon"), nullptr},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Selected track"), nullptr},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Media line"),
     VELMORA_TRANSLATE_NOOP("PanelTable", "Default gallery")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Progress bar"),
     VELMORA_TRANSLATE_NOOP("PanelTable", "Background")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Progress bar"), nullptr},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Progress bar"), VELMORA_TRANSLATE_NOOP("PanelTable", "Buffering")},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Navigation wheel"), nullptr},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Player state icons"), nullptr},
    {VELMORA_TRANSLATE_NOOP("PanelTable", "Player modes (equalizer, shuffle, loop)"), nullptr},
}};

}  // namespace

// Gives both pointers null for an index outside 0..20, which ReadableElementName then turns into
// an empty name.
ReadableName ReadableNameOf(int element) {
  if (element < 0 || element >= kColorElementCount) return {};
  // The table follows ColorElement order, so index 4 (TextBackground) gives "Media player text
  // color" with "Shadow".
  return kReadableNames[static_cast<std::size_t>(element)];
}

std::string ReadableElementName(int element, const TextTranslator& translate) {
  const ReadableName name = ReadableNameOf(element);
  // Only an out-of-range index reaches this, since every table row has a caption.
  if (!name.caption) return {};
  // Translated in the panels' context, so the string already translated for the colour panel is
  // reused as it is.
  const std::string caption = translate(kPanelTableContext, name.caption);
  // A single-colour panel names its element alone; index 0 gives "Media player background".
  if (!name.slot) return caption;
  //: A colour's name: the caption of its panel (%1) and the label of its slot there (%2), e.g. "Media player
  //: text color: Text".
  const MessageText joined{kElementNamesContext,
                           VELMORA_TRANSLATE_NOOP("ElementNames", "%1: %2"),
                           {caption, translate(kPanelTableContext, name.slot)}};
  // The joining pattern is translated too, so a language can change the separator or the order of
  // the two parts; index 3 gives "Media player text color: Text".
  return joined.Translated(translate);
}

}  // namespace velmora
