// UTF-7 names: decoding anything gives UTF-8, encoding gives the direct
// characters only, and decoding an encoded name gives the name back (bytes
// that are not UTF-8 come back as the Latin-1 characters they were taken for).
#include <cstdint>
#include <cstring>
#include <string>

#include "base/utf7.h"
#include "fuzz/fuzz_check.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  const std::string decoded = Utf7Decode(input);
  FUZZ_CHECK(IsValidUtf8(decoded));

  const std::string encoded = Utf7Encode(input);
  for (char c : encoded) FUZZ_CHECK(c != 0 && std::strchr(kUtf7DirectChars, c) != nullptr);
  FUZZ_CHECK(Utf7Decode(encoded) == BytesToUtf8(input));
  if (IsValidUtf8(input)) FUZZ_CHECK(Utf7Decode(encoded) == input);

  // A decoded name encodes to a form that decodes to it again.
  FUZZ_CHECK(Utf7Decode(Utf7Encode(decoded)) == decoded);
  return 0;
}
