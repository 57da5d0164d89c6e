#pragma once
// Shared by the fuzz targets and their plain replay main: a property that
// fails stops the process loudly, so libFuzzer records the input and a
// replayed crasher fails its ctest.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/messages.h"

#define FUZZ_CHECK(cond)                                                               \
  do {                                                                                 \
    if (!(cond)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                    \
    }                                                                                  \
  } while (0)

namespace velmora::fuzz {

// Keeps the messages a load shows instead of printing them for every input.
class CountingSink : public MessageSink {
 public:
  void ShowMessage(MessageKind, const std::string& text) override {
    ++count;
    last = text;
  }
  int count = 0;
  std::string last;
};

}  // namespace velmora::fuzz
