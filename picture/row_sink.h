#pragma once
// Where a decoder hands a picture row by row, so a fit never holds the whole
// picture at full size.
#include <cstdint>

namespace velmora {

class RowSink {
 public:
  virtual ~RowSink() = default;
  // Before the first row, with the size of the picture the rows make. May
  // throw (it allocates).
  virtual void Start(int width, int height) = 0;
  // The next row from the top: width ARGB pixels with the alpha the file
  // carries. The sink may change them. Called between a C library's calls,
  // so it never throws.
  virtual void Row(std::uint32_t* row) noexcept = 0;
};

}  // namespace velmora
