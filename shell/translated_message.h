#pragma once
// The core's texts given as a source and parts (base/messages.h), in the
// user's language.
#include <QString>

#include "base/messages.h"

namespace velmora {

// A core message in the user's language, its parts filled in.
QString TranslatedMessage(const MessageText& text);

}  // namespace velmora
