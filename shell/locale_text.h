#pragma once
// Numbers and sizes as the user's language writes them: the default QLocale,
// which the editor sets to the language of its windows. The core and the
// command line keep writing "3.1" and "87.3 kb" for scripts.
#include <QString>
#include <cstdint>
#include <string>

namespace velmora {

// A decimal the core wrote ("3.1"), with the language's decimal mark and the
// same digits ("3,1"); text that is no such number comes back as it is.
QString DecimalText(const std::string& number);

// A size: bytes below 1 kB, one decimal above, in the units every window
// uses ("900 bytes", "225,6 kB", "1,2 MB").
QString DataSizeText(std::int64_t bytes);

}  // namespace velmora
