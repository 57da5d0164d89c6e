#include "picture/jpeg_codec.h"

// jpeglib.h needs FILE and size_t declared first.
#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include <jerror.h>
#include <jpeglib.h>

#include "picture/image_file_info.h"
#include "picture/image_io.h"

namespace velmora {

namespace {

// libjpeg reports fatal errors by calling error_exit, which must not return:
// we longjmp back into the one function per direction that called setjmp.
// Those functions and everything between them and libjpeg hold only plain C
// data, so no destructor is skipped; the failure becomes an exception in
// their C++ callers.
struct ErrorState {
  jpeg_error_mgr mgr;  // first, so cinfo->err points at the whole state
  std::jmp_buf jump;
  char text[JMSG_LENGTH_MAX];
};

constexpr int kMaxScans = 500;  // a progressive file with more is an attack, not a picture
// The native ARGB word as libjpeg sees its bytes.
constexpr J_COLOR_SPACE kPixelSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
constexpr J_COLOR_SPACE kPixelSpaceIn =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// libjpeg's own texts speak of its internals; a user is told what is wrong
// with the file.
void DescribeError(j_common_ptr cinfo, char* text) {
  const char* said = kPictureDamaged;
  switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JERR_INPUT_EOF:
    case JERR_INPUT_EMPTY:
      said = kPictureCutShort;
      break;
    case JERR_OUT_OF_MEMORY:
      said = kPictureNoMemory;
      break;
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
      if (cinfo->is_decompressor) {
        const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        std::snprintf(text, JMSG_LENGTH_MAX, "the picture is too large (%ux%u pixels)",
                      static_cast<unsigned>(d->image_width), static_cast<unsigned>(d->image_height));
        return;
      }
      said = VELMORA_TRANSLATE_NOOP("Reasons", "the picture is too large");
      break;
    case JERR_BAD_PRECISION:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_NOTIMPL:
    case JERR_NOT_COMPILED:
      said = VELMORA_TRANSLATE_NOOP("Reasons", "this kind of JPEG picture is not supported");
      break;
    default:
      break;
  }
  std::snprintf(text, JMSG_LENGTH_MAX, "%s", said);
}

[[noreturn]] void OnError(j_common_ptr cinfo) {
  auto* state = reinterpret_cast<ErrorState*>(cinfo->err);
  DescribeError(cinfo, state->text);
  std::longjmp(state->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
  // libjpeg pads a truncated file with grey and calls it a warning; a
  // picture cut short (even by only its end marker) is damaged, so it fails.
  // Other warnings stay silent.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) OnError(cinfo);
}

void OnProgress(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
    auto* state = reinterpret_cast<ErrorState*>(cinfo->err);
    std::snprintf(state->text, sizeof state->text, "%s", kPictureDamaged);
    std::longjmp(state->jump, 1);
  }
}

void InitErrors(jpeg_common_struct* cinfo, ErrorState* state) {
  cinfo->err = jpeg_std_error(&state->mgr);
  state->mgr.error_exit = OnError;
  state->mgr.emit_message = OnMessage;
  state->text[0] = '\0';
}

// --- decoding ----------------------------------------------------------------

struct DecodeJob {
  jpeg_decompress_struct cinfo;
  jpeg_progress_mgr progress;
  ErrorState errors;
  const unsigned char* data;
  unsigned long size;
  // Called once the header is read, before libjpeg allocates for the picture;
  // returns the buffer for width*height pixels (one row of width when row is
  // set), or null (with errors.text set) to refuse. Never throws.
  std::uint32_t* (*allocate)(DecodeJob* job);
  // When set, called after each row is decoded into the buffer. Never throws.
  void (*row)(DecodeJob* job, std::uint32_t* pixels);
  void* owner;
  // Decoded at the smallest DCT scale (1/2 to 1/8) that leaves at least
  // this size; 0 decodes at full size.
  JDIMENSION minWidth;
  JDIMENSION minHeight;
  JDIMENSION imageWidth;  // as the file declares it
  JDIMENSION imageHeight;
  JDIMENSION width;  // as decoded
  JDIMENSION height;
  bool cmyk;      // the pixels hold C, M, Y, K bytes, still to be made RGB
  bool inverted;  // and those are stored inverted, as Adobe's programs do
};

bool RunDecode(DecodeJob* job) {
  j_decompress_ptr cinfo = &job->cinfo;
  std::memset(cinfo, 0, sizeof *cinfo);
  InitErrors(reinterpret_cast<j_common_ptr>(cinfo), &job->errors);
  if (setjmp(job->errors.jump)) {
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  jpeg_create_decompress(cinfo);
  job->progress.progress_monitor = OnProgress;
  cinfo->progress = &job->progress;
  jpeg_mem_src(cinfo, job->data, job->size);
  jpeg_read_header(cinfo, TRUE);
  // libjpeg makes no RGB of four-channel pictures; it gives their CMYK (a
  // YCCK file made CMYK), which the caller turns into RGB.
  job->cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  job->inverted = job->cmyk && cinfo->saw_Adobe_marker;
  cinfo->out_color_space = job->cmyk ? JCS_CMYK : kPixelSpace;
  job->imageWidth = cinfo->image_width;
  job->imageHeight = cinfo->image_height;
  if (job->minWidth > 0 && job->minHeight > 0) {
    for (unsigned denom = 8; denom >= 2; denom /= 2) {
      if ((cinfo->image_width + denom - 1) / denom < job->minWidth ||
          (cinfo->image_height + denom - 1) / denom < job->minHeight)
        continue;
      cinfo->scale_num = 1;
      cinfo->scale_denom = denom;
      break;
    }
  }
  jpeg_calc_output_dimensions(cinfo);
  job->width = cinfo->output_width;
  job->height = cinfo->output_height;
  std::uint32_t* pixels = job->allocate(job);
  if (!pixels) {
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  jpeg_start_decompress(cinfo);
  if (cinfo->output_width != job->width || cinfo->output_height != job->height ||
      cinfo->output_components != 4) {
    std::snprintf(job->errors.text, sizeof job->errors.text, "unexpected output format");
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  while (cinfo->output_scanline < cinfo->output_height) {
    std::uint32_t* at =
        job->row ? pixels : pixels + static_cast<std::size_t>(cinfo->output_scanline) * job->width;
    JSAMPROW row = reinterpret_cast<JSAMPROW>(at);
    if (jpeg_read_scanlines(cinfo, &row, 1) == 1 && job->row) job->row(job, at);
  }
  jpeg_finish_decompress(cinfo);
  jpeg_destroy_decompress(cinfo);
  return true;
}

struct DecodeOwner {
  std::vector<std::uint32_t> pixels;
  // Row by row: one row's buffer, and where the rows go.
  std::unique_ptr<std::uint32_t[]> row;
  RowSink* sink = nullptr;
  bool sinkFailed = false;
};

// The limits every decode checks before it allocates; false (with
// errors.text set) refuses the picture.
bool PictureAllowed(DecodeJob* job) noexcept {
  const jpeg_decompress_struct& c = job->cinfo;
  const std::uint64_t imageWidth = job->imageWidth, imageHeight = job->imageHeight;
  if (imageWidth * imageHeight > kMaxImagePixels) {
    std::snprintf(job->errors.text, sizeof job->errors.text, "the picture is too large (%ux%u pixels)",
                  static_cast<unsigned>(imageWidth), static_cast<unsigned>(imageHeight));
    return false;
  }
  // Sequential Huffman data spends at least two bits on every block, so a
  // short file cannot hold a huge picture.
  if (!c.progressive_mode && !c.arith_code && c.max_h_samp_factor > 0 && c.max_v_samp_factor > 0) {
    const std::uint64_t mcuW = 8u * static_cast<unsigned>(c.max_h_samp_factor);
    const std::uint64_t mcuH = 8u * static_cast<unsigned>(c.max_v_samp_factor);
    const std::uint64_t mcus = ((imageWidth + mcuW - 1) / mcuW) * ((imageHeight + mcuH - 1) / mcuH);
    if (mcus > 4 * std::uint64_t{job->size} + 64) {
      std::snprintf(job->errors.text, sizeof job->errors.text,
                    "the file is too short for the picture it declares");
      return false;
    }
  }
  return true;
}

std::uint32_t* AllocatePixels(DecodeJob* job) noexcept {
  if (!PictureAllowed(job)) return nullptr;
  const std::uint64_t count = std::uint64_t{job->width} * job->height;
  try {
    auto* owner = static_cast<DecodeOwner*>(job->owner);
    // The vector is handed on to the bitmap. Large pictures never come
    // here: a background is refused by its header first and a fit is
    // decoded row by row.
    owner->pixels.resize(static_cast<std::size_t>(count));
    return count ? owner->pixels.data() : reinterpret_cast<std::uint32_t*>(owner);
  } catch (...) {
    std::snprintf(job->errors.text, sizeof job->errors.text, "%s", kPictureNoMemory);
    return nullptr;
  }
}

std::uint32_t* AllocateRow(DecodeJob* job) noexcept {
  if (!PictureAllowed(job)) return nullptr;
  auto* owner = static_cast<DecodeOwner*>(job->owner);
  try {
    owner->sink->Start(static_cast<int>(job->width), static_cast<int>(job->height));
    owner->row = std::make_unique_for_overwrite<std::uint32_t[]>(std::max<JDIMENSION>(job->width, 1));
    return owner->row.get();
  } catch (...) {
    owner->sinkFailed = true;
    std::snprintf(job->errors.text, sizeof job->errors.text, "%s", kPictureNoMemory);
    return nullptr;
  }
}

void CmykToArgb(std::uint32_t* pixels, std::size_t count, bool inverted);

void HandRow(DecodeJob* job, std::uint32_t* pixels) {
  if (job->cmyk)
    CmykToArgb(pixels, job->width, job->inverted);
  else
    for (JDIMENSION x = 0; x < job->width; ++x) pixels[x] |= 0xFF000000u;
  static_cast<DecodeOwner*>(job->owner)->sink->Row(pixels);
}

// Each pixel's C, M, Y, K bytes (in memory order) become opaque RGB: every
// colour channel is its ink's absence times the black's absence. Adobe's
// files store the absences themselves.
void CmykToArgb(std::uint32_t* pixels, std::size_t count, bool inverted) {
  const unsigned flip = inverted ? 0 : 255;
  for (std::uint32_t& p : std::span(pixels, count)) {
    unsigned char b[4];
    std::memcpy(b, &p, 4);
    const unsigned k = b[3] ^ flip;
    const auto channel = [&](unsigned ink) { return ((ink ^ flip) * k + 127) / 255; };
    p = 0xFF000000u | channel(b[0]) << 16 | channel(b[1]) << 8 | channel(b[2]);
  }
}

// --- encoding ----------------------------------------------------------------

struct EncodeJob {
  jpeg_compress_struct cinfo;
  ErrorState errors;
  const std::uint32_t* pixels;
  JDIMENSION width;
  JDIMENSION height;
  int quality;
  unsigned char* out;  // malloc'ed by libjpeg; the caller frees it
  unsigned long outSize;
};

bool RunEncode(EncodeJob* job) {
  j_compress_ptr cinfo = &job->cinfo;
  std::memset(cinfo, 0, sizeof *cinfo);
  InitErrors(reinterpret_cast<j_common_ptr>(cinfo), &job->errors);
  if (setjmp(job->errors.jump)) {
    jpeg_destroy_compress(cinfo);
    return false;
  }
  jpeg_create_compress(cinfo);
  jpeg_mem_dest(cinfo, &job->out, &job->outSize);
  cinfo->image_width = job->width;
  cinfo->image_height = job->height;
  cinfo->input_components = 4;
  cinfo->in_color_space = kPixelSpaceIn;
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, job->quality, TRUE);
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    // libjpeg only reads the row; its prototype is not const-correct.
    JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(
        job->pixels + static_cast<std::size_t>(cinfo->next_scanline) * job->width));
    jpeg_write_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_compress(cinfo);
  jpeg_destroy_compress(cinfo);
  return true;
}

}  // namespace

void DecodeJPEGRows(const std::uint8_t* file, std::size_t size, int minWidth, int minHeight, RowSink& sink) {
  if (size == 0)
    throw ImageError(MessageText{
        kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "Invalid JPEG picture: the file is empty"), {}});
  DecodeOwner owner;
  owner.sink = &sink;
  auto job = std::make_unique<DecodeJob>();
  job->data = file;
  job->size = static_cast<unsigned long>(size);
  job->allocate = AllocateRow;
  job->row = HandRow;
  job->owner = &owner;
  job->minWidth = static_cast<JDIMENSION>(std::max(minWidth, 0));
  job->minHeight = static_cast<JDIMENSION>(std::max(minHeight, 0));
  if (!RunDecode(job.get())) {
    if (owner.sinkFailed) throw std::bad_alloc();
    throw ImageError(MessageText{kMessagesContext,
                                 VELMORA_TRANSLATE_NOOP("Messages", "Invalid JPEG picture: %1"),
                                 {job->errors.text},
                                 1u});
  }
}

void LoadJPEGFromStream(Bitmap32& bitmap, TStream& stream, bool& hasTransparency) {
  const std::int64_t fileSize = stream.Size();
  // A memory stream is read where it lies.
  std::vector<std::uint8_t> copy;
  const std::uint8_t* file = nullptr;
  std::size_t size = 0;
  if (auto* memory = dynamic_cast<TMemoryStream*>(&stream); memory && memory->Remaining() >= 0) {
    file = memory->Data() + memory->Position();
    size = static_cast<std::size_t>(memory->Remaining());
    memory->SetPosition(memory->Size());
  } else {
    copy = ReadToEnd(stream);
    file = copy.data();
    size = copy.size();
  }
  if (size == 0)
    throw ImageError(MessageText{
        kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "Invalid JPEG picture: the file is empty"), {}});
  DecodeOwner owner;
  auto job = std::make_unique<DecodeJob>();
  job->data = file;
  job->size = static_cast<unsigned long>(size);
  job->allocate = AllocatePixels;
  job->owner = &owner;
  if (!RunDecode(job.get()))
    throw ImageError(MessageText{kMessagesContext,
                                 VELMORA_TRANSLATE_NOOP("Messages", "Invalid JPEG picture: %1"),
                                 {job->errors.text},
                                 1u});

  const int width = static_cast<int>(job->width);
  const int height = static_cast<int>(job->height);
  if (job->cmyk)
    CmykToArgb(owner.pixels.data(), owner.pixels.size(), job->inverted);
  else
    for (std::uint32_t& p : owner.pixels) p |= 0xFF000000u;
  bitmap.Adopt(width, height, std::move(owner.pixels));
  hasTransparency = false;
  ImageFileInfo.JPEGQuality = 90;
  ImageFileInfo.Format = ifJPEG;
  ImageFileInfo.Width = width;
  ImageFileInfo.Height = height;
  ImageFileInfo.FileSize = fileSize;
  ImageFileInfo.Transparency = itNone;
}

void SaveJPEGToStream(const Bitmap32& bitmap, TStream& stream) {
  if (bitmap.Empty()) throw ImageError("Cannot write an empty picture as JPEG");
  auto job = std::make_unique<EncodeJob>();
  job->pixels = bitmap.Bits();
  job->width = static_cast<JDIMENSION>(bitmap.Width());
  job->height = static_cast<JDIMENSION>(bitmap.Height());
  job->quality = std::clamp<int>(ImageFileInfo.JPEGQuality, 1, 100);
  const bool ok = RunEncode(job.get());
  std::unique_ptr<unsigned char, decltype(&std::free)> out(job->out, &std::free);
  if (!ok)
    throw ImageError(MessageText{kMessagesContext,
                                 VELMORA_TRANSLATE_NOOP("Messages", "Cannot write JPEG picture: %1"),
                                 {job->errors.text},
                                 1u});
  stream.WriteBuffer(out.get(), job->outSize);
}

void SaveJPEGToFile(const Bitmap32& bitmap, const std::string& fileName) {
  TMemoryStream encoded;
  SaveJPEGToStream(bitmap, encoded);
  WriteFileReplacing(fileName, encoded.Bytes());
}

}  // namespace velmora
