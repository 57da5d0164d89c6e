/*
 * Checks that a picture file fits a background slot, first from its header and then from decoding
 * it. ReadHeaderAtStart reads the header, plus a JPEG's EXIF orientation, from the start of the
 * stream. When the declared size is known to be wrong, decoding is skipped and ImageFileInfo is
 * filled from the header. Otherwise the file is decoded and ImageFileInfo holds the decoder's
 * size. Either way the size check shows an error; on success the picture moves into the caller's
 * bitmap along with a description.
 */
#include "picture/image_check.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/messages.h"
#include "picture/exif_orientation.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/picture_header.h"

namespace velmora {

std::string FileBaseName(const std::string& path) {
  // The colon also counts as a folder separator, so a drive-relative "D:back.png" gives
  // "back.png".
  const auto cut = path.find_last_of("\\:/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

PictureSize BackgroundSize(int index) {
  if (index != 0 && index != 1) throw std::out_of_range("No background slot " + std::to_string(index));
  return index == 0 ? PictureSize{240, 320} : PictureSize{320, 240};
}

namespace {

// Enough of a file's start for its header: a JPEG's frame header may follow
// large EXIF and colour profile segments.
constexpr std::size_t kHeaderBytes = 1u << 20;

struct HeaderAtStart {
  PictureHeader header;
  int orientation = 1;  // a JPEG's EXIF orientation
};

// A memory stream is read in full in place. Any other stream has up to kHeaderBytes read from
// position 0 and is then rewound.
HeaderAtStart ReadHeaderAtStart(TStream& stream) {
  const auto read = [](const std::uint8_t* data, std::size_t size) {
    HeaderAtStart h{ReadPictureHeader(data, size)};
    if (h.header.kind == liJPEG) h.orientation = JpegExifOrientation(data, size);
    return h;
  };
  if (auto* memory = dynamic_cast<TMemoryStream*>(&stream))
    return read(memory->Data(), static_cast<std::size_t>(std::max<std::int64_t>(memory->Size(), 0)));
  stream.SetPosition(0);
  // A negative reported size is clamped to 0, which gives an empty buffer and an unreadable
  // header.
  const auto size = static_cast<std::size_t>(std::clamp<std::int64_t>(stream.Size(), 0, kHeaderBytes));
  std::vector<std::uint8_t> head(size);
  // The stream may deliver fewer bytes than its size claims, so the buffer is cut to what was
  // read.
  head.resize(stream.Read(head.data(), head.size()));
  stream.SetPosition(0);
  return read(head.data(), head.size());
}

}  // namespace

bool LoadCheckedImage(int index, TStream& stream, const std::string& fileName, std::string& infoText,
                      Bitmap32& bitmap, bool forImport) {
  infoText.clear();
  const auto [width, height] = BackgroundSize(index);
  const std::string size = std::to_string(width) + "x" + std::to_string(height);

  // The size a file declares is checked before anything is decoded: a huge
  // picture of the wrong size is refused at once. A header that cannot be
  // read leaves it to the decoder, which tells what is wrong.
  const auto [header, orientation] = ReadHeaderAtStart(stream);
  // Only a recognised header that states a size can reject the file early; every other file goes
  // through the decoder.
  const bool declaredWrong =
      header.kind != liUnknown && header.sized && (header.width != width || header.height != height);
  Bitmap32 picture;
  bool hasTransparency = false;
  if (declaredWrong) {
    // Any known kind other than PNG or GIF is recorded as JPEG.
    ImageFileInfo.Format = header.kind == liPNG ? ifPNG : header.kind == liGIF ? ifGIF : ifJPEG;
    ImageFileInfo.Width = header.width;
    ImageFileInfo.Height = header.height;
    // Because ImageFileInfo now holds the declared size, which differs from the slot size, the
    // check below always fails in this branch.
    ImageFileInfo.FileSize = stream.Size();
  } else if (LoadImageFromStream(picture, stream, hasTransparency) == liUnknown) {
    ShowMessageWithReason(
        MessageKind::Error,
        MessageText{kMessagesContext,
                    VELMORA_TRANSLATE_NOOP("Messages", "ERROR. The file format is not supported\r%1"),
                    {FileBaseName(fileName)}},
        "ERROR. The file format is not supported: " + FileBaseName(fileName));
    return false;
  }
  // Example: slot 0 expects 240x320, so a decoded 320x240 is refused. For a GIF the logical screen
  // size is compared, not the frame's size.
  if (ImageFileInfo.Width != width || ImageFileInfo.Height != height) {
    const std::string must = "ERROR! Image dimensions must be " + size + " pixels.";
    const std::string stored =
        std::to_string(ImageFileInfo.Width) + "x" + std::to_string(ImageFileInfo.Height);
    // A photo turned by its EXIF orientation is spoken of as it stands.
    const bool turned = header.kind == liJPEG && OrientationSwapsSides(orientation);
    const std::string upright =
        turned ? std::to_string(ImageFileInfo.Height) + "x" + std::to_string(ImageFileInfo.Width) : stored;
    const std::string real = turned ? upright + ", stored turned: " + stored : stored;
    if (forImport)
      ShowMessageWithReason(
          MessageKind::Error,
          MessageText{
              kMessagesContext,
              VELMORA_TRANSLATE_NOOP("Messages",
                                     "ERROR! Image dimensions must be %1 pixels.\rChoose the correct "
                                     "file, please\rThis picture is %2 pixels: Import and Fit Image ... "
                                     "scales and crops a picture of any size to fill the screen."),
              {size, upright}},
          must + " The picture is " + real + "; --fit scales and crops it to fill the screen.");
    else
      ShowMessageWithReason(MessageKind::Error,
                            MessageText{kMessagesContext,
                                        VELMORA_TRANSLATE_NOOP("Messages",
                                                               "ERROR! Image dimensions must be %1 pixels.\r"
                                                               "Choose the correct file, please"),
                                        {size}},
                            must + " The picture is " + real + ".");
    return false;
  }
  // bitmap changes only here, after every check has passed, so each failure leaves it as it was.
  bitmap = std::move(picture);
  // For example: "back.png (PNG, 240x320, 12.5 kb)".
  infoText = FileBaseName(fileName) + " (" + ImageFormatName(ImageFileInfo.Format) + ", " + size + ", " +
             FileSizeText(ImageFileInfo.FileSize) + " kb)";
  return true;
}

}  // namespace velmora
