/*
 * Decodes the first frame of a GIF with giflib, reading from a byte buffer in memory.
 * OpenFirstFrame skips records up to the first image descriptor, noting the transparent index from
 * any graphics control extension on the way. It then checks the frame's size and builds a
 * 256-entry ARGB table. The frame's lines are read either through ReadAllLines or one line at a
 * time. LoadGIFFromStream, DecodeGIFRows and GIFFirstFrameSize share this path. giflib errors
 * become ImageError with a text meant for the user.
 */
#include "picture/gif_codec.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "picture/image_file_info.h"
#include "picture/image_io.h"

namespace velmora {

namespace {

// pos only grows by what ReadFromSource copies, so it never passes size.
struct Source {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

// Called by giflib: plain C, never throws.
int ReadFromSource(GifFileType* gif, GifByteType* buffer, int length) {
  auto* src = static_cast<Source*>(gif->UserData);
  if (length <= 0) return 0;
  // Near the end fewer bytes than asked are returned, and that short count is how giflib learns
  // the data ran out.
  const std::size_t n = std::min(static_cast<std::size_t>(length), src->size - src->pos);
  // An empty file has no buffer at all; memcpy may not see a null pointer.
  if (n != 0) std::memcpy(buffer, src->data + src->pos, n);
  src->pos += n;
  return static_cast<int>(n);
}

// The deleter for the unique_ptr holding the file; the error code from closing is dropped.
struct GifClose {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};

[[noreturn]] void Fail(const std::string& what) {
  throw ImageError(MessageText{
      kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "Invalid GIF picture: %1"), {what}, 1u});
}

// giflib's own texts speak of its internals; a user is told what is wrong
// with the file.
[[noreturn]] void Fail(int error) {
  // Every branch calls a [[noreturn]] Fail, so no case falls into the next.
  switch (error) {
    case D_GIF_ERR_READ_FAILED:
    case D_GIF_ERR_EOF_TOO_SOON:
      Fail(kPictureCutShort);
    case D_GIF_ERR_NOT_ENOUGH_MEM:
      Fail(kPictureNoMemory);
    default:
      Fail(kPictureDamaged);
  }
}

// The first frame, open for its lines: its size checked against its screen
// and the pixel limit, and its colours with the transparent one made clear.
struct FirstFrame {
  std::unique_ptr<GifFileType, GifClose> gif;
  int width = 0, height = 0;
  bool transparent = false;
  bool interlaced = false;
  // One entry per possible 8-bit index, so any index byte in the frame looks up a defined colour.
  std::uint32_t colors[256];
};

void OpenFirstFrame(Source& source, FirstFrame& frame) {
  int error = 0;
  frame.gif.reset(DGifOpen(&source, ReadFromSource, &error));
  if (!frame.gif) Fail(error);
  GifFileType* const gif = frame.gif.get();

  // Each graphics control extension before the image overwrites this, so the last one seen
  // applies.
  int transparentIndex = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) Fail(gif->Error);
    if (record == TERMINATE_RECORD_TYPE) Fail(VELMORA_TRANSLATE_NOOP("Reasons", "the file holds no picture"));
    if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) Fail(gif->Error);
      // block[0] is the sub-block length; a graphics control block needs four bytes.
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock gcb{};
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) transparentIndex = gcb.TransparentColor;
      }
      // The remaining sub-blocks must be read off before giflib can return the next record.
      while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) Fail(gif->Error);
      }
      continue;
    }
    if (record == IMAGE_DESC_RECORD_TYPE) break;
  }

  if (DGifGetImageDesc(gif) == GIF_ERROR) Fail(gif->Error);
  const GifImageDesc& desc = gif->Image;
  const int width = desc.Width;
  const int height = desc.Height;
  // Only the frame's width and height are compared with the screen; its offset is not checked.
  if (width < 0 || height < 0 || width > gif->SWidth || height > gif->SHeight)
    Fail("the first frame (" + std::to_string(width) + "x" + std::to_string(height) +
         ") is larger than the picture (" + std::to_string(gif->SWidth) + "x" + std::to_string(gif->SHeight) +
         ")");
  // The product is taken in 64 bits so that two large ints cannot overflow before the limit check.
  const auto count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (count > kMaxImagePixels)
    Fail("the picture is too large (" + std::to_string(width) + "x" + std::to_string(height) + " pixels)");
  frame.width = width;
  frame.height = height;
  frame.interlaced = desc.Interlace;

  // Local colours win over the global ones; a GIF with neither, and indices
  // past the end of the map, show black.
  std::fill(std::begin(frame.colors), std::end(frame.colors), 0xFF000000u);
  const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
  if (map && map->Colors) {
    // A map with more than 256 entries is cut to 256, since indices are single bytes.
    const int n = std::min(map->ColorCount, 256);
    for (int i = 0; i < n; ++i)
      frame.colors[i] = 0xFF000000u | (std::uint32_t{map->Colors[i].Red} << 16) |
                        (std::uint32_t{map->Colors[i].Green} << 8) | map->Colors[i].Blue;
  }
  // Indices outside 0 to 255 (such as NO_TRANSPARENT_COLOR) mean the frame has no transparency.
  frame.transparent = transparentIndex >= 0 && transparentIndex < 256;
  // Only alpha is cleared; the colour bits of the transparent entry stay as they were.
  if (frame.transparent) frame.colors[transparentIndex] &= 0x00FFFFFFu;
}

// Every line of the frame into indices, width bytes a row, in picture order.
void ReadAllLines(FirstFrame& frame, GifPixelType* indices) {
  GifFileType* const gif = frame.gif.get();
  const int width = frame.width, height = frame.height;
  if (width == 0 || height == 0) return;
  if (frame.interlaced) {
    // The four interlace passes give rows 0,8,16…, then 4,12…, then 2,6,10…, then the odd rows.
    // For height 5 the order is 0, 4, 2, 1, 3, and each line goes to its own row.
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = kStart[pass]; y < height; y += kStep[pass])
        if (DGifGetLine(gif, indices + static_cast<std::size_t>(y) * width, width) == GIF_ERROR)
          Fail(gif->Error);
  } else {
    for (int y = 0; y < height; ++y)
      if (DGifGetLine(gif, indices + static_cast<std::size_t>(y) * width, width) == GIF_ERROR)
        Fail(gif->Error);
  }
}
}  // namespace

void LoadGIFFromStream(Bitmap32& bitmap, TStream& stream, bool& hasTransparency) {
  const std::int64_t fileSize = stream.Size();
  const std::vector<std::uint8_t> data = ReadToEnd(stream);
  Source source{data.data(), data.size(), 0};
  FirstFrame frame;
  OpenFirstFrame(source, frame);
  const int width = frame.width, height = frame.height;
  // This cannot overflow, because OpenFirstFrame has already held width * height to
  // kMaxImagePixels.
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<GifPixelType> indices(count);
  ReadAllLines(frame, indices.data());
  const std::uint32_t* colors = frame.colors;
  const bool transparent = frame.transparent;

  std::vector<std::uint32_t> px(indices.size());
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = colors[indices[i]];

  const int screenWidth = frame.gif->SWidth;
  const int screenHeight = frame.gif->SHeight;
  // The screen size is copied out first because closing the file frees the giflib structure that
  // holds it.
  frame.gif.reset();
  // The bitmap and ImageFileInfo change only here, after every step that could throw has passed.
  bitmap.Adopt(width, height, std::move(px));
  hasTransparency = transparent;
  ImageFileInfo.Format = ifGIF;
  // The logical screen size is recorded, not the frame's own size.
  ImageFileInfo.Width = screenWidth;
  ImageFileInfo.Height = screenHeight;
  ImageFileInfo.FileSize = fileSize;
  ImageFileInfo.Transparency = transparent ? itTransparentColor : itNone;
}

void DecodeGIFRows(const std::uint8_t* file, std::size_t size, RowSink& sink) {
  Source source{file, size, 0};
  FirstFrame frame;
  OpenFirstFrame(source, frame);
  const auto width = static_cast<std::size_t>(frame.width);
  // Start is called even for an empty frame, so the sink always learns the size.
  sink.Start(frame.width, frame.height);
  if (width == 0 || frame.height == 0) return;
  const auto row = std::make_unique_for_overwrite<std::uint32_t[]>(width);
  const auto toRow = [&](const GifPixelType* indices) {
    for (std::size_t x = 0; x < width; ++x) row[x] = frame.colors[indices[x]];
    sink.Row(row.get());
  };
  if (frame.interlaced) {  // the passes come in another order than the rows
    // Interlaced lines arrive out of order, so the whole frame is buffered before any row is sent.
    const auto indices = std::make_unique_for_overwrite<GifPixelType[]>(width * frame.height);
    ReadAllLines(frame, indices.get());
    for (std::size_t y = 0; y < static_cast<std::size_t>(frame.height); ++y) toRow(indices.get() + y * width);
    return;
  }
  // Non-interlaced lines arrive top to bottom, so a single line buffer is enough.
  const auto line = std::make_unique_for_overwrite<GifPixelType[]>(width);
  for (int y = 0; y < frame.height; ++y) {
    if (DGifGetLine(frame.gif.get(), line.get(), frame.width) == GIF_ERROR) Fail(frame.gif->Error);
    toRow(line.get());
  }
}

bool GIFFirstFrameSize(const std::uint8_t* file, std::size_t size, int& width, int& height) {
  Source source{file, size, 0};
  FirstFrame frame;
  try {
    OpenFirstFrame(source, frame);
  } catch (const ImageError&) {
    return false;
  }
  width = frame.width;
  height = frame.height;
  return true;
}

}  // namespace velmora
