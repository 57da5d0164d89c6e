#include "base/color_value.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora {
namespace {

// What a paste into a colour edit takes: the forms people copy colours in.
TEST(ParseColorText, CommonFormsAndRefusals) {
  struct Row {
    const char* in;
    std::optional<TColor> want;  // red in the lowest byte
  };
  const Row rows[] = {
      {"ff8800", TColor{0x0088FF}},
      {"#FF8800", TColor{0x0088FF}},
      {"0xff8800", TColor{0x0088FF}},
      {"0XFF8800", TColor{0x0088FF}},
      {"#f80", TColor{0x0088FF}},
      {"  ff8800 ", TColor{0x0088FF}},
      {"\t#f80\r\n", TColor{0x0088FF}},
      {"000000", TColor{0}},
      {"123456", TColor{0x563412}},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"#", std::nullopt},
      {"ff880", std::nullopt},
      {"ff88000", std::nullopt},
      {"f80", std::nullopt},    // three digits only after '#'
      {"0xf80", std::nullopt},  // 0x is a six-digit form
      {"#ff8800ff", std::nullopt},
      {"gg8800", std::nullopt},
      {"ff 8800", std::nullopt},
      {"##ff8800", std::nullopt},
      {"0x#ff880", std::nullopt},
      {"ff8800;", std::nullopt},
      {"rgb(255,136,0)", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(ParseColorText(row.in), row.want) << '"' << row.in << '"';
}

}  // namespace
}  // namespace velmora
