#include "picture/resample.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

// Products of sizes and scaled lengths can pass 63 bits (a GNU type; __extension__ keeps -Wpedantic quiet).
__extension__ typedef __int128 Wide;

// The source pixels and weights behind each target pixel along one axis.
struct AxisTaps {
  std::vector<int> first;           // first source pixel, per target pixel
  std::vector<int> count;           // how many source pixels
  std::vector<std::size_t> offset;  // where its weights start in weights
  std::vector<float> weights;
};

std::int64_t FloorDiv(Wide num, Wide den) {
  Wide q = num / den;
  if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
  return static_cast<std::int64_t>(q);
}

// Target pixel i is pixel i + crop of the source scaled from length n to
// length scaled; out target pixels in all.
AxisTaps MakeTaps(std::int64_t n, std::int64_t scaled, std::int64_t crop, int out) {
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
  for (int i = 0; i < out; ++i) {
    const std::int64_t k = i + crop;
    if (scaled < n) {
      // Shrinking: measured in 1/scaled of a source pixel, target pixel k
      // spans [k*n, (k+1)*n) and source pixel j spans [j*scaled, (j+1)*scaled),
      // so the overlaps are exact whole numbers and sum to n.
      const Wide lo = static_cast<Wide>(k) * n, hi = lo + n;
      const std::int64_t j0 = static_cast<std::int64_t>(lo / scaled);
      const std::int64_t j1 = static_cast<std::int64_t>((hi - 1) / scaled);
      begin(j0);
      for (std::int64_t j = j0; j <= j1; ++j) {
        const Wide overlap = std::min<Wide>(hi, static_cast<Wide>(j + 1) * scaled) -
                             std::max<Wide>(lo, static_cast<Wide>(j) * scaled);
        add(static_cast<float>(static_cast<double>(overlap) / static_cast<double>(n)));
      }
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

}  // namespace

void FitToCover(const Bitmap32& source, Bitmap32& target, int width, int height) {
  if (source.Empty()) throw std::invalid_argument("Cannot fit an empty picture");
  if (width < 1 || height < 1) throw std::invalid_argument("Cannot fit a picture to an empty size");
  // Built aside and moved in at the end, so target may be source itself.
  Bitmap32 result(width, height);
  const std::int64_t sw = source.Width(), sh = source.Height(), tw = width, th = height;

  // The side whose scale is the larger fills its target exactly; the other is
  // scaled by the same factor, rounded to whole pixels, and cropped.
  std::int64_t lw = tw, lh = th;
  if (static_cast<Wide>(tw) * sh >= static_cast<Wide>(th) * sw)
    lh = std::max<std::int64_t>(th,
                                static_cast<std::int64_t>((static_cast<Wide>(2) * sh * tw + sw) / (2 * sw)));
  else
    lw = std::max<std::int64_t>(tw,
                                static_cast<std::int64_t>((static_cast<Wide>(2) * sw * th + sh) / (2 * sh)));
  const AxisTaps across = MakeTaps(sw, lw, (lw - tw) / 2, width);
  const AxisTaps down = MakeTaps(sh, lh, (lh - th) / 2, height);

  // Each source row is resampled across once, when the first target row
  // needs it, into a ring of as many rows as one target row reads: the
  // windows of source rows only move down, so a row never leaves the ring
  // while a later target row still needs it. Memory stays a few rows wide
  // and rows no target row reads (the crop of a tall picture) cost nothing.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  const int ringRows = *std::max_element(down.count.begin(), down.count.end());
  std::vector<float> ring(static_cast<std::size_t>(ringRows) * stride);
  std::vector<int> ringHolds(static_cast<std::size_t>(ringRows), -1);
  auto acrossRow = [&](int row) -> const float* {
    const std::size_t slot = static_cast<std::size_t>(row % ringRows);
    float* dst = ring.data() + slot * stride;
    if (ringHolds[slot] == row) return dst;
    ringHolds[slot] = row;
    const std::uint32_t* src = source.ScanLine(row);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t* s = src + across.first[x];
      const float* w = across.weights.data() + across.offset[x];
      float b = 0, g = 0, r = 0, a = 0;
      for (int t = 0, n = across.count[x]; t < n; ++t) {
        const std::uint32_t p = s[t];
        b += w[t] * static_cast<float>(p & 0xFFu);
        g += w[t] * static_cast<float>((p >> 8) & 0xFFu);
        r += w[t] * static_cast<float>((p >> 16) & 0xFFu);
        a += w[t] * static_cast<float>(p >> 24);
      }
      dst[4 * x] = b;
      dst[4 * x + 1] = g;
      dst[4 * x + 2] = r;
      dst[4 * x + 3] = a;
    }
    return dst;
  };

  std::vector<float> acc(stride);
  for (int y = 0; y < height; ++y) {
    std::fill(acc.begin(), acc.end(), 0.0f);
    const float* w = down.weights.data() + down.offset[y];
    for (int t = 0, n = down.count[y]; t < n; ++t) {
      const float* m = acrossRow(down.first[y] + t);
      for (std::size_t i = 0; i < stride; ++i) acc[i] += w[t] * m[i];
    }
    std::uint32_t* out = result.ScanLine(y);
    for (int x = 0; x < width; ++x) out[x] = Pack(acc.data() + 4 * x);
  }
  result.SetDrawMode(source.GetDrawMode());
  target = std::move(result);
}

}  // namespace velmora
