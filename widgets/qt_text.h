#pragma once
// The core's text helpers for Qt characters, shared by the colour edits of the
// panels and of the preview options.
#include <QChar>

#include "base/text_util.h"

namespace velmora {

inline bool IsHexDigit(QChar c) { return c.unicode() < 128 && IsHexDigit(static_cast<char>(c.unicode())); }

}  // namespace velmora
