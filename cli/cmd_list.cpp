// velmora-cli list THEME.thm: the entries of a theme archive in sort order.
#include <cstdio>
#include <memory>
#include <string>

#include "base/messages.h"
#include "base/stream.h"
#include "cli/cli_text.h"
#include "cli/commands.h"
#include "theme/tar_archive.h"
#include "theme/theme_document.h"
#include "theme/theme_file_list.h"
#include "theme/theme_model.h"

namespace {

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A tar archive starts with a header whose checksum holds, or is an archive
// of no files: a zero block.
bool IsTarArchive(velmora::TStream& file) {
  if (velmora::TarStartsWithHeader(file)) return true;
  unsigned char block[velmora::kTarBlockSize];
  file.SetPosition(0);
  if (file.Size() < velmora::kTarBlockSize || file.Read(block, sizeof block) != sizeof block) return false;
  for (unsigned char byte : block)
    if (byte != 0) return false;
  return true;
}

int RunList(const velmora::cli::Args& args) {
  if (args.size() != 1) throw velmora::cli::UsageError("expects one theme file");
  const std::string& path = args[0];
  const std::string base = BaseName(path);
  // The files' data stay in the file: only their sizes are listed.
  const auto source = std::make_shared<velmora::TSourceFile>(path);
  velmora::TStream& file = source->Stream();
  if (file.Size() > velmora::kMaxThemeFileBytes) {
    velmora::ShowMessage(velmora::MessageKind::Error, velmora::TTheme::TooLargeMessage(base, file.Size()));
    return 1;
  }
  if (!IsTarArchive(file)) {
    // Refused in the words info uses, which come from loading it as a theme.
    velmora::TTheme theme;
    if (!velmora::LoadThemeDocument(theme, path)) return 1;
    velmora::ShowMessage(velmora::MessageKind::Error, "Error in theme file " + base + ": not a tar archive");
    return 1;
  }
  velmora::TThemeFileList list;
  const int read = list.LoadFromSource(source);
  if (read == 0 && file.Size() > 0) {
    // An empty archive lists nothing; anything else that gives no entry is
    // refused as the editor refuses it.
    const std::string reason = velmora::TarNoEntryReason(file);
    if (reason != "the archive holds no files") {
      const std::string text = "Error in theme file " + base;
      velmora::ShowMessageWithReason(velmora::MessageKind::Error, text, text + ": " + reason);
      return 1;
    }
  }
  list.SortEntries();
  for (int i = 0; i < list.Count(); ++i) {
    const velmora::TThemeFileEntry& e = list[i];
    const std::string name = velmora::cli::EscapeControls(e.ArchiveName());
    std::fwrite(name.data(), 1, name.size(), stdout);
    std::printf("\t%lld\t%s\n", static_cast<long long>(e.DataSize()), e.Utf7Name() ? "utf7" : "raw");
  }
  std::fflush(stdout);
  if (read < 0) {
    // The same words the editor's load uses when the data of a file are cut short.
    if (!list.CutShortName().empty())
      velmora::ShowMessage(velmora::MessageKind::Warning,
                           velmora::TTheme::CutShortMessage(base, list.CutShortName()));
    else if (!list.DamagedName().empty())
      velmora::ShowMessage(velmora::MessageKind::Warning,
                           velmora::TTheme::DamagedMessage(base, list.DamagedName()));
    else
      velmora::ShowMessage(velmora::MessageKind::Error, "Error in theme file " + base);
    return 1;
  }
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND({"list", "THEME.thm", "list the files of a theme archive: name, size, utf7 or raw",
                     RunList});
