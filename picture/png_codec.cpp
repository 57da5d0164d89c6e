#include "picture/png_codec.h"

#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>

#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/png_rows.h"

namespace velmora {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Deflate cannot expand data by more than this factor; a file that would have
// to is lying about its size.
constexpr std::uint64_t kDeflateMaxRatio = 1032;
constexpr std::size_t kMaxChunkBytes = 16u << 20;
constexpr std::size_t kMaxIdatBytes = 65535;

struct SpngFree {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

[[noreturn]] void Fail(const std::string& what) {
  throw ImageError(MessageText{
      kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "Invalid PNG picture: %1"), {what}, 1u});
}

// libspng's own texts speak of its internals; a user is told what is wrong
// with the file.
void Check(int ret) {
  if (ret == 0) return;
  if (ret == SPNG_EOF) Fail(kPictureCutShort);
  if (ret == SPNG_EMEM) Fail(kPictureNoMemory);
  Fail(kPictureDamaged);
}

void PutU32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

// buf holds 4 length bytes, 4 type bytes, then length data bytes and room for the CRC.
void WriteChunk(TStream& stream, std::uint8_t* buf, std::uint32_t length) {
  PutU32(buf, length);
  const auto crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), buf + 4, length + 4));
  PutU32(buf + 8 + length, crc);
  stream.WriteBuffer(buf, length + 12);
}

// The header, palette and tRNS of a PNG, checked by the codec along with
// every chunk before the image data, and the sizes checked against the limits.
struct PngFacts {
  spng_ihdr ihdr{};
  spng_plte plte{};
  spng_trns trns{};
  bool hasPlte = false;
  bool hasTrns = false;
};

PngFacts ReadPngFacts(const std::uint8_t* file, std::size_t size) {
  if (size < sizeof kSignature || std::memcmp(file, kSignature, sizeof kSignature) != 0)
    Fail(VELMORA_TRANSLATE_NOOP("Reasons", "the PNG signature is incomplete"));
  std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(0));
  if (!ctx) throw std::bad_alloc();
  Check(spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, 4 * kMaxChunkBytes));
  // A damaged ancillary chunk is an error too: tRNS decides the alpha.
  Check(spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR));
  Check(spng_set_png_buffer(ctx.get(), file, size));

  PngFacts f;
  spng_ihdr& ihdr = f.ihdr;
  Check(spng_get_ihdr(ctx.get(), &ihdr));
  const std::uint64_t pixels = std::uint64_t{ihdr.width} * ihdr.height;
  if (pixels > kMaxImagePixels)
    Fail("the picture is too large (" + std::to_string(ihdr.width) + "x" + std::to_string(ihdr.height) +
         " pixels)");
  const unsigned channels = ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR         ? 3
                            : ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ? 2
                            : ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ? 4
                                                                                 : 1;
  if (pixels * channels * ihdr.bit_depth / 8 > kDeflateMaxRatio * size + 4096)
    Fail(VELMORA_TRANSLATE_NOOP("Reasons", "the file is too short for the picture it declares"));

  const int plteRet = spng_get_plte(ctx.get(), &f.plte);
  if (plteRet != 0 && plteRet != SPNG_ECHUNKAVAIL) Check(plteRet);
  f.hasPlte = plteRet == 0;
  const int trnsRet = spng_get_trns(ctx.get(), &f.trns);
  if (trnsRet != 0 && trnsRet != SPNG_ECHUNKAVAIL) Check(trnsRet);
  f.hasTrns = trnsRet == 0;
  return f;
}

// How the rows are turned into ARGB: palette colours opaque, grey and RGB
// keyed by their tRNS colour at the file's own bit depth.
std::unique_ptr<PngPixelFormat> MakeFormat(const PngFacts& f) {
  auto format = std::make_unique<PngPixelFormat>();
  const std::uint8_t type = f.ihdr.color_type;
  format->width = f.ihdr.width;
  format->height = f.ihdr.height;
  format->bitDepth = f.ihdr.bit_depth;
  format->colorType = type;
  format->interlace = f.ihdr.interlace_method;
  std::fill(std::begin(format->palette), std::end(format->palette), 0xFF000000u);  // black past the end
  for (std::uint32_t i = 0; f.hasPlte && i < f.plte.n_entries && i < 256; ++i)
    format->palette[i] =
        ColorToPixel(f.plte.entries[i].red | f.plte.entries[i].green << 8 | f.plte.entries[i].blue << 16);
  format->keyed = f.hasTrns && (type == SPNG_COLOR_TYPE_GRAYSCALE || type == SPNG_COLOR_TYPE_TRUECOLOR);
  format->keyGray = f.trns.gray;
  format->keyRed = f.trns.red;
  format->keyGreen = f.trns.green;
  format->keyBlue = f.trns.blue;
  return format;
}

// A memory stream is read where it lies; anything else is read in whole
// into copy first.
std::pair<const std::uint8_t*, std::size_t> FileBytes(TStream& stream, std::vector<std::uint8_t>& copy) {
  if (auto* memory = dynamic_cast<TMemoryStream*>(&stream); memory && memory->Remaining() >= 0) {
    const std::uint8_t* file = memory->Data() + memory->Position();
    const auto size = static_cast<std::size_t>(memory->Remaining());
    memory->SetPosition(memory->Size());
    return {file, size};
  }
  copy = ReadToEnd(stream);
  return {copy.data(), copy.size()};
}

}  // namespace

void LoadPNGFromStream(Bitmap32& bitmap, TStream& stream, bool& hasTransparency) {
  const std::int64_t fileSize = stream.Size();
  std::vector<std::uint8_t> copy;
  const auto [file, size] = FileBytes(stream, copy);
  const PngFacts facts = ReadPngFacts(file, size);
  const spng_ihdr& ihdr = facts.ihdr;
  const spng_plte& plte = facts.plte;
  const spng_trns& trns = facts.trns;
  const bool hasPlte = facts.hasPlte, hasTrns = facts.hasTrns;
  const std::uint8_t type = ihdr.color_type;
  const bool paletted = type == SPNG_COLOR_TYPE_INDEXED;
  const bool ownAlpha = type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA || type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  const auto format = MakeFormat(facts);
  const bool keyedByCodec = format->keyed;

  // The rows are decoded straight into ARGB.
  std::vector<std::uint32_t> px(std::size_t{ihdr.width} * ihdr.height);
  DecodePngPixels(file, size, *format, px.data());

  std::uint8_t transparency = itNone;
  if (ownAlpha) {
    transparency = itAlphaChannel;
  } else if (keyedByCodec) {
    transparency = itTransparentColor;
  } else if (paletted && hasTrns) {
    unsigned translucent = 0;
    for (std::uint32_t i = 0; i < trns.n_type3_entries; ++i) translucent += trns.type3_alpha[i] != 255;
    if (translucent == 1) {
      std::uint32_t key = 0;  // black when no entry is fully transparent
      for (std::uint32_t i = 0; i < trns.n_type3_entries && hasPlte && i < plte.n_entries; ++i) {
        if (trns.type3_alpha[i] == 0) {
          key = (std::uint32_t{plte.entries[i].red} << 16) | (std::uint32_t{plte.entries[i].green} << 8) |
                plte.entries[i].blue;
          break;
        }
      }
      for (std::uint32_t& p : px)
        if ((p & 0x00FFFFFFu) == key) p = key;
      transparency = itTransparentColor;
    }
    // Several translucent entries: left opaque.
  } else if (paletted && hasPlte && plte.n_entries == 2) {
    for (std::uint32_t& p : px) p = (std::uint32_t{Intensity(p)} << 24) | (p & 0x00FFFFFFu);
    transparency = itPaletteMask;
  }

  bitmap.Adopt(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height), std::move(px));
  hasTransparency = transparency != itNone;
  ImageFileInfo.Format = ifPNG;
  ImageFileInfo.Width = static_cast<std::int32_t>(ihdr.width);
  ImageFileInfo.Height = static_cast<std::int32_t>(ihdr.height);
  ImageFileInfo.FileSize = fileSize;
  ImageFileInfo.Transparency = transparency;
}

void DecodePNGRows(const std::uint8_t* file, std::size_t size, RowSink& sink) {
  const PngFacts facts = ReadPngFacts(file, size);
  const auto format = MakeFormat(facts);
  if (facts.ihdr.color_type == SPNG_COLOR_TYPE_INDEXED && facts.hasTrns)
    for (std::uint32_t i = 0; i < facts.trns.n_type3_entries && i < 256; ++i)
      format->palette[i] = (format->palette[i] & 0x00FFFFFFu) | std::uint32_t{facts.trns.type3_alpha[i]}
                                                                    << 24;
  sink.Start(static_cast<int>(facts.ihdr.width), static_cast<int>(facts.ihdr.height));
  DecodePngRows(file, size, *format, sink);
}

void SavePNGToStream(const Bitmap32& bitmap, TStream& stream, bool withAlpha) {
  if (bitmap.Empty()) throw ImageError("Cannot write an empty picture as PNG");
  const bool alpha = withAlpha && bitmap.GetDrawMode() == DrawMode::Blend;
  const std::size_t channels = alpha ? 4 : 3;
  const auto width = static_cast<std::size_t>(bitmap.Width());

  // One buffer for every chunk: length, type, up to 65,535 data bytes, CRC.
  std::vector<std::uint8_t> chunk(8 + kMaxIdatBytes + 4);
  stream.WriteBuffer(kSignature, sizeof kSignature);
  std::memcpy(chunk.data() + 4, "IHDR", 4);
  PutU32(chunk.data() + 8, static_cast<std::uint32_t>(bitmap.Width()));
  PutU32(chunk.data() + 12, static_cast<std::uint32_t>(bitmap.Height()));
  const std::uint8_t rest[5] = {8, static_cast<std::uint8_t>(alpha ? 6 : 2), 0, 0, 0};
  std::memcpy(chunk.data() + 16, rest, sizeof rest);
  WriteChunk(stream, chunk.data(), 13);

  z_stream z{};
  if (deflateInit2(&z, 7, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw ImageError("Cannot start PNG compression");
  struct End {
    z_stream* z;
    ~End() { deflateEnd(z); }
  } end{&z};

  std::memcpy(chunk.data() + 4, "IDAT", 4);
  std::uint8_t* const idat = chunk.data() + 8;
  z.next_out = idat;
  z.avail_out = kMaxIdatBytes;
  auto pump = [&](int flush) {
    for (;;) {
      const int ret = deflate(&z, flush);
      if (ret == Z_STREAM_ERROR) throw ImageError("PNG compression failed");
      if (z.avail_out == 0) {
        WriteChunk(stream, chunk.data(), kMaxIdatBytes);
        z.next_out = idat;
        z.avail_out = kMaxIdatBytes;
        continue;
      }
      if (flush == Z_FINISH ? ret == Z_STREAM_END : z.avail_in == 0) break;
    }
  };

  // Rows go to zlib many at a time. One spare byte: RGB pixels are stored as
  // whole words, each overlapping the next.
  const std::size_t stride = 1 + width * channels;
  const std::size_t perBatch = std::max<std::size_t>(1, (64u << 10) / stride);
  std::vector<std::uint8_t> rows(perBatch * stride + 1);
  // Every byte minus its left neighbour's (zero left of the first pixel),
  // with no borrow from one byte into the next, stored as R, G, B(, A). A
  // fixed step and no branch in the loop let the compiler vectorise it.
  auto filter = [width](const std::uint32_t* s, std::uint8_t* d, auto step) {
    auto put = [](std::uint8_t* at, std::uint32_t p, std::uint32_t left) {
      const std::uint32_t sub = ((p | 0x80808080u) - (left & 0x7F7F7F7Fu)) ^ ((p ^ ~left) & 0x80808080u);
      if constexpr (std::endian::native == std::endian::little) {
        const std::uint32_t rgba = (sub & 0xFF00FF00u) | ((sub >> 16) & 0xFFu) | ((sub & 0xFFu) << 16);
        std::memcpy(at, &rgba, 4);
      } else {
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(sub >> 16),
                                       static_cast<std::uint8_t>(sub >> 8), static_cast<std::uint8_t>(sub),
                                       static_cast<std::uint8_t>(sub >> 24)};
        std::memcpy(at, bytes, 4);
      }
    };
    put(d, s[0], 0);
    for (std::size_t x = 1; x < width; ++x) put(d + x * step, s[x], s[x - 1]);
  };
  for (int y = 0; y < bitmap.Height();) {
    std::size_t k = 0;
    for (; k < perBatch && y < bitmap.Height(); ++k, ++y) {
      std::uint8_t* row = rows.data() + k * stride;
      row[0] = 1;  // Sub; set after the row before has spilled its spare byte here
      if (alpha)
        filter(bitmap.ScanLine(y), row + 1, std::integral_constant<std::size_t, 4>{});
      else
        filter(bitmap.ScanLine(y), row + 1, std::integral_constant<std::size_t, 3>{});
    }
    z.next_in = rows.data();
    z.avail_in = static_cast<uInt>(k * stride);
    pump(Z_NO_FLUSH);
  }
  pump(Z_FINISH);
  if (z.avail_out < kMaxIdatBytes)
    WriteChunk(stream, chunk.data(), static_cast<std::uint32_t>(kMaxIdatBytes - z.avail_out));

  std::memcpy(chunk.data() + 4, "IEND", 4);
  WriteChunk(stream, chunk.data(), 0);
}

void SavePNGToFile(const Bitmap32& bitmap, const std::string& fileName, bool withAlpha) {
  TMemoryStream encoded;
  SavePNGToStream(bitmap, encoded, withAlpha);
  WriteFileReplacing(fileName, encoded.Bytes());
}

}  // namespace velmora
