#pragma once
// Recognising a picture by its first bytes, the text helpers that describe a
// picture file, and the byte plumbing the codecs share.
#include <cstdint>
#include <string>
#include <vector>

#include "base/stream.h"
#include "picture/bitmap32.h"

namespace velmora {

// Result codes of LoadImageFromStream (not the TImageFormat values).
enum : std::uint8_t { liUnknown = 0, liPNG = 1, liJPEG = 2, liGIF = 3 };

// Looks at the stream's first three bytes (from position 0) and loads a GIF,
// PNG or JPEG from the start. Returns liUnknown, leaving bitmap, ImageFileInfo
// and hasTransparency alone, when none matches (a stream shorter than three
// bytes included). A recognised but damaged file throws ImageError.
std::uint8_t LoadImageFromStream(Bitmap32& bitmap, TStream& stream, bool& hasTransparency);

// "PNG", "GIF", "JPEG" for the TImageFormat values, "" for anything else.
std::string ImageFormatName(int format);

// A byte count as kilobytes with one decimal ("12.5"); the tenths are rounded
// to the nearest, halves to the even tenth.
std::string FileSizeText(std::int64_t size);

// The bytes from the stream's position to its end.
std::vector<std::uint8_t> ReadToEnd(TStream& stream);

// Replaces (or creates) the file with the given bytes through a temporary
// file, so a failure leaves the old file as it was. Errors name the path and
// the system's reason.
void WriteFileReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace velmora
