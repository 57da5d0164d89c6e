/*
 * WithThemeExtension adds .thm to a name unless the name already ends with that extension in any
 * letter case. A .thm earlier in the name, in a folder, or without its dot does not count.
 */
#include "theme/theme_file_name.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(WithThemeExtension, AppendsUnlessTheNameEndsWithIt) {
  struct Row {
    const char* in;
    const char* want;
  };
  const Row rows[] = {
      {"My theme", "My theme.thm"},
      {"My theme.v2", "My theme.v2.thm"},
      {"/home/a/My theme.v2", "/home/a/My theme.v2.thm"},
      {"Blue.thm", "Blue.thm"},
      {"Blue.THM", "Blue.THM"},
      {"Blue.Thm", "Blue.Thm"},
      {"Blue.thm.bak", "Blue.thm.bak.thm"},
      {"Bluethm", "Bluethm.thm"},
      {"/tmp/dir.thm/x", "/tmp/dir.thm/x.thm"},
      {"a.th", "a.th.thm"},
  };
  for (const Row& row : rows) EXPECT_EQ(WithThemeExtension(row.in), row.want) << row.in;
}

}  // namespace
}  // namespace velmora
