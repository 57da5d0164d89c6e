#pragma once
// The names a person reads for the 21 colour elements: the caption of the
// colour panel that edits each and, where that panel sets more than one
// colour, the label of its slot ("Media player text color: Text"). Messages,
// tips and dialogs name an element so; the XML name stays for the files, the
// XML lines and the command line's columns.
#include <string>

#include "base/messages.h"

namespace velmora {

// The translation context of the captions and slot labels, the one the
// colour panels use for the same texts.
inline constexpr char kPanelTableContext[] = "PanelTable";
// The translation context of the pattern that joins them.
inline constexpr char kElementNamesContext[] = "ElementNames";

struct ReadableName {
  const char* caption = nullptr;  // the panel's caption, "Media player text color"
  const char* slot = nullptr;     // the slot's label, "Text"; nullptr when the caption alone names it
};

// The parts of element index 0..20's name, in English and marked for
// translation (kPanelTableContext); both nullptr for any other index.
ReadableName ReadableNameOf(int element);

// "Player modes (equalizer, shuffle, loop)", "Media player text color: Text":
// the caption and slot label joined, in translate's language (English by
// default). Empty for any index but 0..20.
std::string ReadableElementName(int element, const TextTranslator& translate = UntranslatedText);

}  // namespace velmora
