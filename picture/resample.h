#pragma once
// Scaling a picture to fill a screen: the smaller scale that covers both
// sides, then the middle cut out, so nothing is stretched and no border shows.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "picture/bitmap32.h"
#include "picture/row_sink.h"

namespace velmora {

// Makes target a width x height picture of source scaled to cover that size
// and cropped to its middle.
//
// The scale is max(width / source width, height / source height); the side
// that overflows is scaled to the nearest whole pixel and its middle taken
// (the extra pixel of an odd overflow goes to the far edge). Each axis is
// resampled on its own. Shrinking uses a Lanczos filter (three lobes), which
// keeps detail a plain average blurs; a reduction by four or more first
// averages whole blocks of pixels down to two to three times the target, so
// the filter stays short. Enlarging interpolates linearly between the two
// nearest pixel centres (edges repeat the border pixels), so small pictures
// get no ringing, and a scale of exactly one copies pixels. All four
// channels, alpha included, are treated alike and without premultiplying:
// callers that care flatten transparency first. The draw mode is copied.
//
// Throws std::invalid_argument for an empty source or a size below 1x1.
void FitToCover(const Bitmap32& source, Bitmap32& target, int width, int height);

// FitToCover for a picture that arrives row by row (a decoder's RowSink):
// only a few rows are held at any time, never the whole source.
class CoverResampler : public RowSink {
 public:
  // Throws std::invalid_argument for a size below 1x1.
  CoverResampler(int width, int height);
  ~CoverResampler() override;
  CoverResampler(const CoverResampler&) = delete;
  CoverResampler& operator=(const CoverResampler&) = delete;

  // Throws std::invalid_argument for an empty source.
  void Start(int sourceWidth, int sourceHeight) override;
  void Row(std::uint32_t* row) noexcept override { PushRow(row); }
  void PushRow(const std::uint32_t* row) noexcept;
  // The fitted picture, once every source row has arrived; throws
  // std::logic_error before.
  Bitmap32 Take();

 private:
  struct State;
  int width_, height_;
  std::unique_ptr<State> state_;
};

}  // namespace velmora
