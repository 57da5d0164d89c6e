// velmora-cli new OUT.thm: a new theme with the default colours.
#include "cli/commands.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

namespace velmora::cli {
namespace {

int RunNew(const Args& args) {
  if (args.size() != 1) throw UsageError("expects one output file");
  ResetElementState();
  TTheme theme;
  theme.NewTheme();
  theme.SaveToFile(args[0]);
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND({"new", "OUT.thm", "save a new theme with the default colours", RunNew});

}  // namespace velmora::cli
