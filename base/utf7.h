#pragma once
// Archive names in the UTF-7 form (modified base64 runs between '+' and '-').
// Names in memory are UTF-8; encoded names are pure ASCII.
#include <string>

#include "base/utf8.h"  // IsValidUtf8, BytesToUtf8

namespace velmora {

// The 72 characters written as themselves; the first 64 are the base64 digits.
inline constexpr char kUtf7DirectChars[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/'(),-.:?";

// UTF-8 text to its UTF-7 form. Bytes that are not valid UTF-8 are taken as
// Latin-1 characters.
std::string Utf7Encode(const std::string& name);

// A UTF-7 name to UTF-8 text. A run is ended by '-'; "+-" is '+'. A run whose
// padding is wrong, or that holds a character other than a base64 digit,
// produces nothing. A run still open at the end makes the whole result empty.
// Characters outside runs are copied; bytes among them that are not valid
// UTF-8 are taken as Latin-1, so the result is always UTF-8. Unpaired
// surrogates become U+FFFD.
std::string Utf7Decode(const std::string& name);

}  // namespace velmora
