/*
 * Picks the GIF, PNG or JPEG loader by a stream's first three bytes, names formats, prints byte
 * counts as kilobytes, and moves bytes between streams and files. LoadImageFromStream rewinds to
 * position 0 before and after peeking, so the chosen codec starts at the signature itself.
 */
#include "picture/image_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "picture/gif_codec.h"
#include "picture/image_file_info.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"

namespace velmora {

std::uint8_t LoadImageFromStream(Bitmap32& bitmap, TStream& stream, bool& hasTransparency) {
  std::uint8_t head[3] = {0, 0, 0};
  stream.SetPosition(0);
  const std::size_t got = stream.Read(head, sizeof head);
  stream.SetPosition(0);
  if (got < sizeof head) return liUnknown;
  if (head[0] == 0x47 && head[1] == 0x49 && head[2] == 0x46) {
    LoadGIFFromStream(bitmap, stream, hasTransparency);
    return liGIF;
  }
  if (head[0] == 0x89 && head[1] == 0x50 && head[2] == 0x4E) {
    LoadPNGFromStream(bitmap, stream, hasTransparency);
    return liPNG;
  }
  if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) {
    LoadJPEGFromStream(bitmap, stream, hasTransparency);
    return liJPEG;
  }
  return liUnknown;
}

std::string ImageFormatName(int format) {
  switch (format) {
    case ifPNG:
      return "PNG";
    case ifGIF:
      return "GIF";
    case ifJPEG:
      return "JPEG";
    default:
      return {};
  }
}

std::string FileSizeText(std::int64_t size) {
  // Exact integer arithmetic: tenths of a kilobyte = size * 10 / 1024.
  __extension__ typedef unsigned __int128 Wide;  // a GNU type; keeps -Wpedantic quiet
  const bool negative = size < 0;
  // Negating size + 1 and then adding 1 back avoids overflowing on the most negative int64.
  const Wide bytes = negative ? static_cast<Wide>(-(size + 1)) + 1 : static_cast<Wide>(size);
  const Wide scaled = bytes * 10;
  Wide tenths = scaled / 1024;
  const Wide rest = scaled % 1024;
  // Ties go to the even tenth. For example, 256 bytes give 2560 / 1024 = 2, rest 512, and stay
  // 0.2. 768 bytes give 7, rest 512, and round up to 0.8.
  if (rest > 512 || (rest == 512 && (tenths & 1) != 0)) ++tenths;
  const auto whole = static_cast<std::uint64_t>(tenths / 10);
  const auto digit = static_cast<unsigned>(tenths % 10);
  char text[32];
  // The minus sign is dropped when the rounded value is zero, so -1 byte prints 0.0, not -0.0.
  std::snprintf(text, sizeof text, "%s%llu.%u", negative && tenths != 0 ? "-" : "",
                static_cast<unsigned long long>(whole), digit);
  return text;
}

std::vector<std::uint8_t> ReadToEnd(TStream& stream) {
  const std::int64_t remaining = stream.Remaining();
  // A negative Remaining gives an empty buffer. The resize then trims the vector to what Read
  // really returned, so a short read yields fewer bytes rather than zero padding.
  std::vector<std::uint8_t> bytes(remaining > 0 ? static_cast<std::size_t>(remaining) : 0);
  bytes.resize(stream.Read(bytes.data(), bytes.size()));
  return bytes;
}

void WriteFileReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  TAtomicFileWriter writer(path);
  // errno is cleared first so that a short write without a system error is reported as EIO instead
  // of a stale code.
  errno = 0;
  if (writer.Stream().Write(bytes.data(), bytes.size()) != bytes.size()) {
    const int error = errno != 0 ? errno : EIO;
    throw StreamError(MessageText{kMessagesContext,
                                  VELMORA_TRANSLATE_NOOP("Messages", "Cannot write file \"%1\". %2"),
                                  {path, std::strerror(error)}});
  }
  // Reached only after every byte was written; the throw above skips it.
  writer.Commit();
}

}  // namespace velmora
