#include "picture/png_rows.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <tmmintrin.h>
#define VELMORA_SSSE3_ROWS 1
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "picture/image_file_info.h"

namespace velmora {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw ImageError(MessageText{
      kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "Invalid PNG picture: %1"), {what}, 1u});
}

std::uint32_t GetU32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// One chunk at a time, each checked to lie inside the file.
class ChunkWalker {
 public:
  ChunkWalker(const std::uint8_t* file, std::size_t size) : next_(file + 8), end_(file + size) {}

  void Next() {
    if (end_ - next_ < 12) Fail(VELMORA_TRANSLATE_NOOP("Reasons", "the file is cut short"));
    length_ = GetU32(next_);
    if (length_ > 0x7FFFFFFFu)
      Fail(VELMORA_TRANSLATE_NOOP("Reasons", "a chunk is longer than the format allows"));
    if (length_ > static_cast<std::size_t>(end_ - next_) - 12)
      Fail(VELMORA_TRANSLATE_NOOP("Reasons", "the file is cut short"));
    chunk_ = next_;
    next_ += 12 + std::size_t{length_};
  }
  bool Is(const char* type) const { return std::memcmp(chunk_ + 4, type, 4) == 0; }
  const std::uint8_t* Data() const { return chunk_ + 8; }
  std::uint32_t Length() const { return length_; }
  void CheckCrc() const {
    const uLong crc = crc32(crc32(0L, nullptr, 0), chunk_ + 4, length_ + 4);
    if (crc != GetU32(chunk_ + 8 + length_))
      Fail(VELMORA_TRANSLATE_NOOP("Reasons", "invalid chunk checksum"));
  }

 private:
  const std::uint8_t* next_;
  const std::uint8_t* end_;
  const std::uint8_t* chunk_ = nullptr;
  std::uint32_t length_ = 0;
};

// The zlib stream spread over consecutive IDAT chunks. Reads ask for exactly
// the bytes the rows still need, so a stream that holds more is never
// inflated further, and its check value is verified when it ends right there.
class IdatStream {
 public:
  explicit IdatStream(ChunkWalker& chunks) : chunks_(chunks) {
    if (inflateInit(&z_) != Z_OK) throw ImageError("Cannot start PNG decompression");
  }
  ~IdatStream() { inflateEnd(&z_); }
  IdatStream(const IdatStream&) = delete;
  IdatStream& operator=(const IdatStream&) = delete;

  void Read(std::uint8_t* out, std::size_t count) {
    z_.next_out = out;
    z_.avail_out = static_cast<uInt>(count);
    while (z_.avail_out > 0) {
      if (z_.avail_in == 0) NextChunk();
      const int ret = inflate(&z_, Z_NO_FLUSH);
      if (ret == Z_STREAM_END) {
        if (z_.avail_out > 0) Fail(VELMORA_TRANSLATE_NOOP("Reasons", "the image data ends too early"));
      } else if (ret != Z_OK && ret != Z_BUF_ERROR) {
        Fail(kPictureDamaged);
      }
    }
  }

 private:
  void NextChunk() {
    // The walker starts on the first IDAT; later ones must follow it directly.
    if (started_) {
      chunks_.Next();
      if (!chunks_.Is("IDAT")) Fail(VELMORA_TRANSLATE_NOOP("Reasons", "the image data ends too early"));
    }
    started_ = true;
    chunks_.CheckCrc();
    z_.next_in = const_cast<Bytef*>(chunks_.Data());
    z_.avail_in = chunks_.Length();
  }

  ChunkWalker& chunks_;
  z_stream z_{};
  bool started_ = false;
};

unsigned Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
  return static_cast<unsigned>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Rows of whole pixels of B bytes (B is 1 for packed rows), the left and
// upper-left neighbours kept in registers rather than re-read from the row.
template <std::size_t B>
void UnfilterPixels(std::uint8_t filter, const std::uint8_t* s, const std::uint8_t* up, std::uint8_t* d,
                    std::size_t n) {
  unsigned left[B] = {}, upLeft[B] = {};
  switch (filter) {
    case 0:
      std::memcpy(d, s, n);
      break;
    case 1:
      if constexpr (B == 4) {  // four bytes added at once, no carry from one into the next
        std::uint32_t l = 0;
        std::size_t i = 0;
#if defined(__SSE2__)
        // Four pixels at a time: a running sum across the lanes, plus the last
        // pixel of the block before.
        __m128i carry = _mm_setzero_si128();
        for (; i + 16 <= n; i += 16) {
          __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
          x = _mm_add_epi8(x, _mm_slli_si128(x, 4));
          x = _mm_add_epi8(x, _mm_slli_si128(x, 8));
          x = _mm_add_epi8(x, carry);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), x);
          carry = _mm_shuffle_epi32(x, _MM_SHUFFLE(3, 3, 3, 3));
        }
        if (i > 0) std::memcpy(&l, d + i - 4, 4);
#endif
        for (; i < n; i += 4) {
          std::uint32_t v;
          std::memcpy(&v, s + i, 4);
          l = ((l & 0x7F7F7F7Fu) + (v & 0x7F7F7F7Fu)) ^ ((l ^ v) & 0x80808080u);
          std::memcpy(d + i, &l, 4);
        }
        break;
      }
      {
        std::size_t i = 0;
#if defined(__SSE2__)
        if constexpr (B == 3) {
          // Four pixels at a time: a running sum across them, plus the sum of
          // every block's last pixel before, kept spread over all four. That
          // sum grows by one addition a block, which keeps the loop from
          // waiting on the block before.
          __m128i carry = _mm_setzero_si128();
          for (; i + 16 <= n; i += 12) {
            __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            x = _mm_add_epi8(x, _mm_slli_si128(x, 3));
            x = _mm_add_epi8(x, _mm_slli_si128(x, 6));
            __m128i last = _mm_srli_si128(_mm_slli_si128(x, 4), 13);  // bytes 9-11 alone in 0-2
            last = _mm_or_si128(last, _mm_slli_si128(last, 3));
            last = _mm_or_si128(last, _mm_slli_si128(last, 6));
            // Bytes 12-15 are stored too, and written over by what follows.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_add_epi8(x, carry));
            carry = _mm_add_epi8(carry, last);
          }
          for (std::size_t k = 0; i > 0 && k < B; ++k) left[k] = d[i - B + k];
        }
#endif
        for (; i < n; i += B)
          for (std::size_t k = 0; k < B; ++k)
            d[i + k] = static_cast<std::uint8_t>(left[k] = (left[k] + s[i + k]) & 0xFFu);
      }
      break;
    case 2:
      for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<std::uint8_t>(s[i] + up[i]);
      break;
    case 3:
      for (std::size_t i = 0; i < n; i += B)
        for (std::size_t k = 0; k < B; ++k)
          d[i + k] = static_cast<std::uint8_t>(left[k] = (s[i + k] + ((left[k] + up[i + k]) >> 1)) & 0xFFu);
      break;
    case 4:
      for (std::size_t i = 0; i < n; i += B)
        for (std::size_t k = 0; k < B; ++k) {
          const unsigned b = up[i + k];
          d[i + k] = static_cast<std::uint8_t>(left[k] = (s[i + k] + Paeth(left[k], b, upLeft[k])) & 0xFFu);
          upLeft[k] = b;
        }
      break;
    default:
      Fail(VELMORA_TRANSLATE_NOOP("Reasons", "invalid scanline filter"));
  }
}

// n is a whole number of pixels of bpp bytes (bpp 1 for packed rows).
void Unfilter(std::uint8_t filter, const std::uint8_t* s, const std::uint8_t* up, std::uint8_t* d,
              std::size_t n, std::size_t bpp) {
  switch (bpp) {
    case 1:
      return UnfilterPixels<1>(filter, s, up, d, n);
    case 2:
      return UnfilterPixels<2>(filter, s, up, d, n);
    case 3:
      return UnfilterPixels<3>(filter, s, up, d, n);
    case 4:
      return UnfilterPixels<4>(filter, s, up, d, n);
    case 6:
      return UnfilterPixels<6>(filter, s, up, d, n);
    default:
      return UnfilterPixels<8>(filter, s, up, d, n);
  }
}

// Sample i of a row packed at 1, 2 or 4 bits.
unsigned Packed(const std::uint8_t* s, std::uint32_t i, unsigned depth) {
  const unsigned bit = i * depth;
  return (s[bit >> 3] >> (8 - depth - (bit & 7))) & ((1u << depth) - 1);
}

std::uint32_t Opaque(unsigned r, unsigned g, unsigned b) { return 0xFF000000u | r << 16 | g << 8 | b; }

#if defined(VELMORA_SSSE3_ROWS)
// Four RGB pixels to opaque ARGB words in one byte shuffle, on processors
// that have it (asked once). Returns how many pixels it did: it stops where
// a 16-byte read would pass the end of the row.
__attribute__((target("ssse3"))) std::uint32_t OpaqueRgbRowShuffled(const std::uint8_t* s, std::uint32_t n,
                                                                    std::uint32_t* d) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  std::uint32_t i = 0;
  for (; i + 6 <= n; i += 4) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 3 * std::size_t{i}));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_shuffle_epi8(x, order), alpha));
  }
  return i;
}

bool HasByteShuffle() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}
#endif

// One unfiltered row of n pixels to ARGB, every step-th word of d.
void ConvertRow(const PngPixelFormat& f, const std::uint8_t* s, std::uint32_t n, std::uint32_t* d,
                std::uint32_t step) {
  const unsigned depth = f.bitDepth;
  switch (f.colorType) {
    case 6:
      if (depth == 8) {
        if (step == 1) {  // the common case, kept simple enough to vectorise
          for (std::uint32_t i = 0; i < n; ++i, s += 4)
            d[i] = std::uint32_t{s[3]} << 24 | std::uint32_t{s[0]} << 16 | std::uint32_t{s[1]} << 8 | s[2];
        } else {
          for (std::uint32_t i = 0; i < n; ++i, s += 4, d += step)
            *d = std::uint32_t{s[3]} << 24 | std::uint32_t{s[0]} << 16 | std::uint32_t{s[1]} << 8 | s[2];
        }
      } else {
        for (std::uint32_t i = 0; i < n; ++i, s += 8, d += step)
          *d = std::uint32_t{s[6]} << 24 | std::uint32_t{s[0]} << 16 | std::uint32_t{s[2]} << 8 | s[4];
      }
      break;
    case 4:
      for (std::uint32_t i = 0; i < n; ++i, s += depth / 4, d += step)
        *d = std::uint32_t{s[depth / 8]} << 24 | (s[0] * 0x010101u);
      break;
    case 2:
      if (depth == 8) {
        if (!f.keyed) {
          std::uint32_t i = 0;
#if defined(VELMORA_SSSE3_ROWS)
          if (step == 1 && HasByteShuffle()) {
            i = OpaqueRgbRowShuffled(s, n, d);
            s += 3 * std::size_t{i};
            d += i;
          }
#endif
          if constexpr (std::endian::native == std::endian::little) {
            // Four bytes read for three: R G B become the low bytes of the
            // word in one swap. The last pixel is left to the loop below.
            for (; i + 1 < n; ++i, s += 3, d += step) {
              std::uint32_t word;
              std::memcpy(&word, s, 4);
              *d = 0xFF000000u | __builtin_bswap32(word) >> 8;
            }
          }
          for (; i < n; ++i, s += 3, d += step) *d = Opaque(s[0], s[1], s[2]);
        } else {
          for (std::uint32_t i = 0; i < n; ++i, s += 3, d += step) {
            const bool key = s[0] == f.keyRed && s[1] == f.keyGreen && s[2] == f.keyBlue;
            *d = Opaque(s[0], s[1], s[2]) & (key ? 0x00FFFFFFu : 0xFFFFFFFFu);
          }
        }
      } else {
        for (std::uint32_t i = 0; i < n; ++i, s += 6, d += step) {
          const bool key = f.keyed && (s[0] << 8 | s[1]) == f.keyRed && (s[2] << 8 | s[3]) == f.keyGreen &&
                           (s[4] << 8 | s[5]) == f.keyBlue;
          *d = Opaque(s[0], s[2], s[4]) & (key ? 0x00FFFFFFu : 0xFFFFFFFFu);
        }
      }
      break;
    case 0:
      for (std::uint32_t i = 0; i < n; ++i, d += step) {
        unsigned v, grey;
        if (depth == 16) {
          v = s[2 * i] << 8 | s[2 * i + 1];
          grey = s[2 * i];
        } else if (depth == 8) {
          v = grey = s[i];
        } else {
          v = Packed(s, i, depth);
          grey = v * (255 / ((1u << depth) - 1));  // scaled to the full 0..255 range
        }
        const bool key = f.keyed && v == f.keyGray;
        *d = Opaque(grey, grey, grey) & (key ? 0x00FFFFFFu : 0xFFFFFFFFu);
      }
      break;
    case 3:
      if (depth == 8) {
        for (std::uint32_t i = 0; i < n; ++i, d += step) *d = f.palette[s[i]];
      } else {
        for (std::uint32_t i = 0; i < n; ++i, d += step) *d = f.palette[Packed(s, i, depth)];
      }
      break;
    default:
      Fail(VELMORA_TRANSLATE_NOOP("Reasons", "unsupported colour type"));
  }
}

struct Pass {
  std::uint32_t x0, y0, dx, dy;
};
constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr Pass kWhole[1] = {{0, 0, 1, 1}};

// After the rows: the rest of the data chunks are only checksummed, then the
// chunks up to IEND are checked.
void CheckRest(ChunkWalker& chunks) {
  for (;;) {
    chunks.Next();
    chunks.CheckCrc();
    if (!chunks.Is("IDAT")) break;
  }
  for (;;) {
    if (chunks.Is("IEND")) {
      if (chunks.Length() != 0) Fail(VELMORA_TRANSLATE_NOOP("Reasons", "invalid chunk length"));
      return;
    }
    if (chunks.Is("IDAT") || chunks.Is("IHDR"))
      Fail(VELMORA_TRANSLATE_NOOP("Reasons", "invalid chunk position"));
    chunks.Next();
    chunks.CheckCrc();
  }
}

// Rows of a non-interlaced picture go to sink one by one through rowOut;
// otherwise every row is written into out.
void Decode(const std::uint8_t* file, std::size_t size, const PngPixelFormat& f, std::uint32_t* out,
            RowSink* sink, std::uint32_t* rowOut) {
  ChunkWalker chunks(file, size);
  do {
    chunks.Next();
    if (chunks.Is("IEND")) Fail(VELMORA_TRANSLATE_NOOP("Reasons", "there is no image data"));
  } while (!chunks.Is("IDAT"));

  const unsigned channels = f.colorType == 2 ? 3 : f.colorType == 4 ? 2 : f.colorType == 6 ? 4 : 1;
  const std::uint64_t bitsPerPixel = std::uint64_t{channels} * f.bitDepth;
  const std::size_t bpp = static_cast<std::size_t>(std::max<std::uint64_t>(1, bitsPerPixel / 8));
  const Pass* passes = f.interlace ? kAdam7 : kWhole;
  const int passCount = f.interlace ? 7 : 1;

  struct Extent {
    std::uint32_t w = 0, h = 0;
    std::size_t rowBytes = 0;
  } extent[7];
  std::size_t maxRow = 0;
  for (int p = 0; p < passCount; ++p) {
    const Pass& q = passes[p];
    Extent& e = extent[p];
    e.w = f.width > q.x0 ? (f.width - q.x0 + q.dx - 1) / q.dx : 0;
    e.h = f.height > q.y0 ? (f.height - q.y0 + q.dy - 1) / q.dy : 0;
    if (e.w == 0 || e.h == 0) e.w = e.h = 0;  // an empty pass has no rows, not even filter bytes
    e.rowBytes = static_cast<std::size_t>((e.w * bitsPerPixel + 7) / 8);
    maxRow = std::max(maxRow, e.rowBytes);
  }

  // Inflated in blocks of many rows: zlib runs its fast path when it has room.
  constexpr std::size_t kBlock = 128u << 10;
  // Never zero-filled: only bytes inflated into it are read.
  const std::size_t blockSize = std::max(kBlock, 2 * (maxRow + 1));
  const auto block = std::make_unique_for_overwrite<std::uint8_t[]>(blockSize);
  std::vector<std::uint8_t> rows(2 * maxRow);
  std::size_t have = 0, used = 0;
  IdatStream stream(chunks);

  for (int p = 0; p < passCount; ++p) {
    const Extent& e = extent[p];
    if (e.h == 0) continue;
    const Pass& q = passes[p];
    const std::size_t stride = e.rowBytes + 1;
    std::uint8_t* up = rows.data();
    std::uint8_t* cur = rows.data() + maxRow;
    std::memset(up, 0, e.rowBytes);
    // What the remaining rows of this and later passes still need.
    std::uint64_t need = 0;
    for (int r = p; r < passCount; ++r) need += std::uint64_t{extent[r].h} * (extent[r].rowBytes + 1);
    need -= have - used;
    for (std::uint32_t y = 0; y < e.h; ++y) {
      if (have - used < stride) {
        std::memmove(block.get(), block.get() + used, have - used);
        have -= used;
        used = 0;
        const auto more = static_cast<std::size_t>(std::min<std::uint64_t>(blockSize - have, need));
        stream.Read(block.get() + have, more);
        have += more;
        need -= more;
      }
      const std::uint8_t* s = block.get() + used;
      Unfilter(s[0], s + 1, up, cur, e.rowBytes, bpp);
      if (sink) {
        ConvertRow(f, cur, e.w, rowOut, 1);
        sink->Row(rowOut);
      } else {
        ConvertRow(f, cur, e.w, out + std::size_t{q.y0 + y * q.dy} * f.width + q.x0, q.dx);
      }
      std::swap(up, cur);
      used += stride;
    }
  }
  CheckRest(chunks);
}

}  // namespace

void DecodePngPixels(const std::uint8_t* file, std::size_t size, const PngPixelFormat& f,
                     std::uint32_t* out) {
  Decode(file, size, f, out, nullptr, nullptr);
}

void DecodePngRows(const std::uint8_t* file, std::size_t size, const PngPixelFormat& f, RowSink& sink) {
  if (f.interlace) {
    const std::size_t width = f.width;
    const auto whole = std::make_unique_for_overwrite<std::uint32_t[]>(width * f.height);
    Decode(file, size, f, whole.get(), nullptr, nullptr);
    for (std::uint32_t y = 0; y < f.height; ++y) sink.Row(whole.get() + y * width);
    return;
  }
  const auto row = std::make_unique_for_overwrite<std::uint32_t[]>(std::max<std::uint32_t>(f.width, 1));
  Decode(file, size, f, nullptr, &sink, row.get());
}

}  // namespace velmora
