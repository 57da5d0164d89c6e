#pragma once
// The core's text helpers for Qt characters, shared by the colour edits of the
// panels and of the preview options.
#include <QChar>
#include <QKeySequence>
#include <QString>

#include "base/text_util.h"

namespace velmora {

inline bool IsHexDigit(QChar c) { return c.unicode() < 128 && IsHexDigit(static_cast<char>(c.unicode())); }

// A key's name as the user's language writes it ("Strg+Umschalt+S"), for
// texts that name keys.
inline QString KeyText(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

}  // namespace velmora
