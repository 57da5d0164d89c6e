// A whole theme load (archive, description, background pictures) followed by
// a save. A load ends loaded or empty after its message; a loaded theme saves
// (or refuses with a clear error), and what it saved loads again with the
// same files and the same media colours and background names, however often.
// The description itself may keep changing: an element with a media name but
// no colour gains one on each save and is taken out on the next load, one
// duplicate at a time.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "picture/image_file_info.h"
#include "theme/background_sink.h"
#include "theme/element_catalogue.h"
#include "theme/tar_writer.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"

using namespace velmora;

namespace {

struct RecordingSink : BackgroundSink {
  void SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) override {
    FUZZ_CHECK(index == 0 || index == 1);
    FUZZ_CHECK(!info.empty() || image.Empty());
    ++calls;
  }
  int calls = 0;
};

// What the editor shows of a loaded theme.
struct MediaState {
  std::vector<TColor> colors;
  std::string images[kImageElementCount];
  bool operator==(const MediaState&) const = default;
};

MediaState CurrentMediaState() {
  MediaState state;
  for (int i = 0; i < kColorElementCount; ++i) state.colors.push_back(GetElementColor(i));
  for (int j = 0; j < kImageElementCount; ++j) state.images[j] = GetImageFileName(j);
  return state;
}

struct Entry {
  std::string name;
  std::vector<std::uint8_t> data;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> Entries(const TThemeFileList& files) {
  std::vector<Entry> out;
  for (int i = 0; i < files.Count(); ++i) out.push_back({files[i].ArchiveName(), files[i].Data.Bytes()});
  return out;
}

// Loads and saves; false when the save refused the theme.
bool LoadAndSave(TTheme& theme, TStream& input, TMemoryStream& saved, fuzz::CountingSink& messages) {
  ResetElementState();
  ResetImageFileInfo();
  messages = fuzz::CountingSink();
  theme.LoadFromStream(input);
  if (!theme.HasFile()) {
    // A failed load has said why and left nothing behind.
    FUZZ_CHECK(messages.count >= 1);
    FUZZ_CHECK(theme.Files().Count() == 0 && !theme.Root());
    return false;
  }
  FUZZ_CHECK(theme.Version() == 460 || theme.Version() == 470);
  FUZZ_CHECK(theme.Root());
  try {
    theme.SaveToStream(saved);
  } catch (const XmlWriteError&) {
    return false;  // a character the single-byte description cannot hold
  } catch (const TarError&) {
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CountingSink messages;
  SetMessageSink(&messages);
  RecordingSink backgrounds;

  TTheme theme;
  theme.SetBackgroundSink(&backgrounds);
  TMemoryStream input(data, size);
  TMemoryStream first;
  if (!LoadAndSave(theme, input, first, messages)) {
    SetMessageSink(nullptr);
    return 0;
  }

  const MediaState loaded = CurrentMediaState();
  const std::vector<Entry> files = Entries(theme.Files());
  TMemoryStream* previous = &first;
  TMemoryStream saves[2];
  for (TMemoryStream& next : saves) {
    TTheme again;
    again.SetBackgroundSink(&backgrounds);
    previous->SetPosition(0);
    FUZZ_CHECK(LoadAndSave(again, *previous, next, messages));
    FUZZ_CHECK(CurrentMediaState() == loaded);
    const std::vector<Entry> now = Entries(again.Files());
    FUZZ_CHECK(now.size() == files.size());
    // The description is the first entry; everything else comes back as it was.
    FUZZ_CHECK(now[0].name == files[0].name);
    FUZZ_CHECK(std::equal(now.begin() + 1, now.end(), files.begin() + 1));
    previous = &next;
  }
  SetMessageSink(nullptr);
  return 0;
}
