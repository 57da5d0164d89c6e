// velmora-cli check-image: runs the background-picture check on a file.
#include <cstdio>

#include "base/stream.h"
#include "cli/commands.h"
#include "picture/bitmap32.h"
#include "picture/image_check.h"
#include "render/screen_catalogue.h"

namespace velmora::cli {
namespace {

int RunCheckImage(const Args& args) {
  if (args.size() != 2) throw UsageError("expected a file and a slot");
  const int index = FindImageSlot(args[1]);
  if (index < 0) throw UsageError("the slot is portrait or landscape, not '" + args[1] + "'");

  TMemoryStream stream;
  stream.LoadFromFile(args[0]);
  std::string info;
  Bitmap32 bitmap;
  // A refusal has already been shown through the message sink (stderr).
  // A refusal of the size names the fit, as the editor's Import does.
  if (!LoadCheckedImage(index, stream, args[0], info, bitmap, true)) return 1;
  std::printf("%s\n", info.c_str());
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND({"check-image", "FILE portrait|landscape",
                     "check a background picture's format and size and describe it", RunCheckImage});

}  // namespace velmora::cli
