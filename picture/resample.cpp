#include "picture/resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace velmora {
namespace {

// Products of sizes and scaled lengths can pass 63 bits (a GNU type; __extension__ keeps -Wpedantic quiet).
__extension__ typedef __int128 Wide;

// The samples and weights behind each target pixel along one axis. A sample
// is a block of `box` source pixels (one pixel when nothing is averaged
// first).
struct AxisTaps {
  std::vector<int> first;           // first sample, per target pixel
  std::vector<int> count;           // how many samples
  std::vector<std::size_t> offset;  // where its weights start in weights
  std::vector<float> weights;
  int lo = 0, hi = 0;  // the samples any target pixel reads
};

std::int64_t FloorDiv(Wide num, Wide den) {
  Wide q = num / den;
  if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
  return static_cast<std::int64_t>(q);
}

double Lanczos3(double x) {
  x = std::fabs(x);
  if (x < 1e-12) return 1.0;
  if (x >= 3.0) return 0.0;
  const double px = std::numbers::pi * x;
  return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

// Target pixel i is pixel i + crop of the source scaled from length n to
// length scaled; out target pixels in all.
AxisTaps MakeTaps(std::int64_t n, std::int64_t scaled, std::int64_t crop, int out, std::int64_t box) {
  AxisTaps taps;
  taps.first.reserve(out);
  taps.count.reserve(out);
  taps.offset.reserve(out);
  auto begin = [&taps](std::int64_t first) {
    taps.first.push_back(static_cast<int>(first));
    taps.count.push_back(0);
    taps.offset.push_back(taps.weights.size());
  };
  auto add = [&taps](float weight) {
    ++taps.count.back();
    taps.weights.push_back(weight);
  };
  const std::int64_t samples = (n + box - 1) / box;
  std::vector<double> w;
  for (int i = 0; i < out; ++i) {
    const std::int64_t k = i + crop;
    if (scaled < n) {
      // Shrinking: the kernel is stretched to the target's pixel pitch f
      // (in source pixels), so it passes what the target can show. Each
      // sample sits at the middle of its block; the weights are normalised,
      // which also renormalises the kernel cut off at the edges.
      const double f = static_cast<double>(n) / static_cast<double>(scaled);
      const double centre = (static_cast<double>(k) + 0.5) * f;
      const double reach = 3.0 * f;
      const auto b = static_cast<double>(box);
      const std::int64_t j0 =
          std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor((centre - reach) / b - 0.5)));
      const std::int64_t j1 = std::min<std::int64_t>(
          samples - 1, static_cast<std::int64_t>(std::ceil((centre + reach) / b - 0.5)));
      w.clear();
      double sum = 0;
      std::int64_t lo = -1, hi = -1;
      for (std::int64_t j = j0; j <= j1; ++j) {
        const double mid = 0.5 * static_cast<double>(j * box + std::min(j * box + box, n));
        const double v = Lanczos3((mid - centre) / f);
        w.push_back(v);
        sum += v;
        if (v != 0.0) {
          if (lo < 0) lo = j;
          hi = j;
        }
      }
      if (lo < 0 || sum <= 0) {  // cannot happen for a kernel centred inside the picture
        begin(std::clamp<std::int64_t>(static_cast<std::int64_t>(centre / b), 0, samples - 1));
        add(1.0f);
        continue;
      }
      begin(lo);
      for (std::int64_t j = lo; j <= hi; ++j)
        add(static_cast<float>(w[static_cast<std::size_t>(j - j0)] / sum));
    } else {
      // Enlarging (or a scale of one): the centre of target pixel k lies at
      // source position ((k + 0.5) * n / scaled) - 0.5, that is num / den.
      const Wide num = static_cast<Wide>(2 * k + 1) * n - scaled;
      const Wide den = static_cast<Wide>(2) * scaled;
      const std::int64_t j0 = FloorDiv(num, den);
      const Wide rest = num - static_cast<Wide>(j0) * den;
      // Past either edge the border pixel repeats.
      if (j0 < 0) {
        begin(0);
        add(1.0f);
      } else if (j0 >= n - 1) {
        begin(n - 1);
        add(1.0f);
      } else if (rest == 0) {
        begin(j0);
        add(1.0f);
      } else {
        const double f = static_cast<double>(rest) / static_cast<double>(den);
        begin(j0);
        add(static_cast<float>(1.0 - f));
        add(static_cast<float>(f));
      }
    }
  }
  taps.lo = *std::min_element(taps.first.begin(), taps.first.end());
  taps.hi = 0;
  for (int i = 0; i < out; ++i) taps.hi = std::max(taps.hi, taps.first[i] + taps.count[i] - 1);
  return taps;
}

std::uint32_t Pack(const float* acc) {
  std::uint32_t p = 0;
  for (int c = 0; c < 4; ++c) {
    const float v = std::clamp(acc[c] + 0.5f, 0.0f, 255.0f);
    p |= static_cast<std::uint32_t>(v) << (8 * c);
  }
  return p;
}

// Whole blocks are averaged first when the picture shrinks four times or
// more, leaving two to three times the target for the filter. Block sums of
// 8-bit channels stay within 32 bits.
constexpr std::int64_t kMaxBox = 1024;

}  // namespace

struct CoverResampler::State {
  int sourceWidth = 0, sourceHeight = 0;
  int box = 1;
  AxisTaps across, down;
  // Box sums of the block row being gathered, for the sample columns the
  // across taps read (from across.lo), four channels each.
  std::vector<std::uint32_t> sums;
  int rowsSummed = 0;
  std::vector<float> samples;  // the finished sample row, as averages
  // Sample rows resampled across, as many as one target row reads: the
  // windows only move down, so a row is never overwritten while a later
  // target row still needs it.
  int ringRows = 1;
  std::vector<float> ring;
  std::vector<float> acc;
  int nextSource = 0;
  int nextTarget = 0;
  Bitmap32 result;
};

CoverResampler::CoverResampler(int width, int height) : width_(width), height_(height) {
  if (width < 1 || height < 1) throw std::invalid_argument("Cannot fit a picture to an empty size");
}

CoverResampler::~CoverResampler() = default;

void CoverResampler::Start(int sourceWidth, int sourceHeight) {
  if (sourceWidth < 1 || sourceHeight < 1) throw std::invalid_argument("Cannot fit an empty picture");
  auto s = std::make_unique<State>();
  s->sourceWidth = sourceWidth;
  s->sourceHeight = sourceHeight;
  const std::int64_t sw = sourceWidth, sh = sourceHeight, tw = width_, th = height_;

  // The side whose scale is the larger fills its target exactly; the other is
  // scaled by the same factor, rounded to whole pixels, and cropped.
  std::int64_t lw = tw, lh = th;
  if (static_cast<Wide>(tw) * sh >= static_cast<Wide>(th) * sw)
    lh = std::max<std::int64_t>(th,
                                static_cast<std::int64_t>((static_cast<Wide>(2) * sh * tw + sw) / (2 * sw)));
  else
    lw = std::max<std::int64_t>(tw,
                                static_cast<std::int64_t>((static_cast<Wide>(2) * sw * th + sh) / (2 * sh)));
  const double shrink = std::min(static_cast<double>(sw) / static_cast<double>(lw),
                                 static_cast<double>(sh) / static_cast<double>(lh));
  if (shrink >= 4.0)
    s->box = static_cast<int>(std::min<std::int64_t>(kMaxBox, static_cast<std::int64_t>(shrink / 2)));
  s->across = MakeTaps(sw, lw, (lw - tw) / 2, width_, s->box);
  s->down = MakeTaps(sh, lh, (lh - th) / 2, height_, s->box);

  const std::size_t columns = static_cast<std::size_t>(s->across.hi - s->across.lo + 1);
  const std::size_t stride = static_cast<std::size_t>(width_) * 4;
  s->sums.assign(columns * 4, 0u);
  s->samples.resize(columns * 4);
  s->ringRows = *std::max_element(s->down.count.begin(), s->down.count.end());
  s->ring.resize(static_cast<std::size_t>(s->ringRows) * stride);
  s->acc.resize(stride);
  s->result = Bitmap32(width_, height_);
  state_ = std::move(s);
}

void CoverResampler::PushRow(const std::uint32_t* row) noexcept {
  State* s = state_.get();
  if (!s || s->nextSource >= s->sourceHeight) return;
  const int y = s->nextSource++;
  const int box = s->box;
  const int k = y / box;
  const AxisTaps& across = s->across;
  const AxisTaps& down = s->down;
  const bool needed = k >= down.lo && k <= down.hi;  // rows cropped away cost nothing
  if (needed) {
    std::uint32_t* sum = s->sums.data();
    for (int kx = across.lo; kx <= across.hi; ++kx, sum += 4) {
      const int x0 = kx * box, x1 = std::min(x0 + box, s->sourceWidth);
      std::uint32_t b = 0, g = 0, r = 0, a = 0;
      for (int x = x0; x < x1; ++x) {
        const std::uint32_t p = row[x];
        b += p & 0xFFu;
        g += (p >> 8) & 0xFFu;
        r += (p >> 16) & 0xFFu;
        a += p >> 24;
      }
      sum[0] += b;
      sum[1] += g;
      sum[2] += r;
      sum[3] += a;
    }
    ++s->rowsSummed;
  }
  if ((y + 1) % box != 0 && y + 1 != s->sourceHeight) return;  // the block row goes on
  if (!needed) return;

  // The block row is complete: its averages, then resampled across into the ring.
  const std::size_t columns = static_cast<std::size_t>(across.hi - across.lo + 1);
  for (std::size_t c = 0; c < columns; ++c) {
    const int kx = across.lo + static_cast<int>(c);
    const int width = std::min(box, s->sourceWidth - kx * box);
    const float scale = 1.0f / static_cast<float>(width * s->rowsSummed);
    for (int ch = 0; ch < 4; ++ch) {
      s->samples[4 * c + static_cast<std::size_t>(ch)] =
          static_cast<float>(s->sums[4 * c + static_cast<std::size_t>(ch)]) * scale;
      s->sums[4 * c + static_cast<std::size_t>(ch)] = 0;
    }
  }
  s->rowsSummed = 0;
  const std::size_t stride = static_cast<std::size_t>(width_) * 4;
  float* dst = s->ring.data() + static_cast<std::size_t>(k % s->ringRows) * stride;
  for (int x = 0; x < width_; ++x) {
    const float* src = s->samples.data() + static_cast<std::size_t>(across.first[x] - across.lo) * 4;
    const float* w = across.weights.data() + across.offset[x];
    float b = 0, g = 0, r = 0, a = 0;
    for (int t = 0, n = across.count[x]; t < n; ++t, src += 4) {
      b += w[t] * src[0];
      g += w[t] * src[1];
      r += w[t] * src[2];
      a += w[t] * src[3];
    }
    dst[4 * x] = b;
    dst[4 * x + 1] = g;
    dst[4 * x + 2] = r;
    dst[4 * x + 3] = a;
  }

  // Every target row whose last sample row this was.
  while (s->nextTarget < height_ && down.first[s->nextTarget] + down.count[s->nextTarget] - 1 <= k) {
    const int ty = s->nextTarget++;
    std::fill(s->acc.begin(), s->acc.end(), 0.0f);
    const float* w = down.weights.data() + down.offset[ty];
    for (int t = 0, n = down.count[ty]; t < n; ++t) {
      const float* m = s->ring.data() + static_cast<std::size_t>((down.first[ty] + t) % s->ringRows) * stride;
      for (std::size_t i = 0; i < stride; ++i) s->acc[i] += w[t] * m[i];
    }
    std::uint32_t* out = s->result.ScanLine(ty);
    for (int x = 0; x < width_; ++x) out[x] = Pack(s->acc.data() + 4 * x);
  }
}

Bitmap32 CoverResampler::Take() {
  if (!state_ || state_->nextTarget < height_) throw std::logic_error("The picture has not been read whole");
  Bitmap32 result = std::move(state_->result);
  state_.reset();
  return result;
}

void FitToCover(const Bitmap32& source, Bitmap32& target, int width, int height) {
  if (source.Empty()) throw std::invalid_argument("Cannot fit an empty picture");
  CoverResampler resampler(width, height);
  resampler.Start(source.Width(), source.Height());
  for (int y = 0; y < source.Height(); ++y) resampler.PushRow(source.ScanLine(y));
  // Built aside and moved in at the end, so target may be source itself.
  Bitmap32 result = resampler.Take();
  result.SetDrawMode(source.GetDrawMode());
  target = std::move(result);
}

}  // namespace velmora
