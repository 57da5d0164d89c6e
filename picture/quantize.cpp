#include "picture/quantize.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {
namespace {

constexpr int kSide = 32;  // 5 bits per channel
constexpr int kCells = kSide * kSide * kSide;

struct Cell {
  std::uint64_t count = 0;
  std::uint64_t sum[3] = {0, 0, 0};  // red, green, blue of the pixels in the cell
};

int CellIndex(int r, int g, int b) { return (r * kSide + g) * kSide + b; }

// A box of cells, inclusive bounds per channel (red, green, blue).
struct Box {
  std::array<int, 3> lo{0, 0, 0}, hi{kSide - 1, kSide - 1, kSide - 1};
  std::uint64_t count = 0;

  int LongestSide() const {
    int axis = 0;
    for (int a = 1; a < 3; ++a)
      if (hi[a] - lo[a] > hi[axis] - lo[axis]) axis = a;
    return axis;
  }
  bool Splittable() const { return lo != hi; }
};

template <typename Visit>
void ForEachCell(const Box& box, Visit visit) {
  for (int r = box.lo[0]; r <= box.hi[0]; ++r)
    for (int g = box.lo[1]; g <= box.hi[1]; ++g)
      for (int b = box.lo[2]; b <= box.hi[2]; ++b) visit(r, g, b, CellIndex(r, g, b));
}

// Narrows the box to the cells that hold pixels and counts them.
void Shrink(Box& box, const std::vector<Cell>& cells) {
  std::array<int, 3> lo{kSide, kSide, kSide}, hi{-1, -1, -1};
  std::uint64_t count = 0;
  ForEachCell(box, [&](int r, int g, int b, int i) {
    if (cells[i].count == 0) return;
    count += cells[i].count;
    const int v[3] = {r, g, b};
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], v[a]);
      hi[a] = std::max(hi[a], v[a]);
    }
  });
  box.count = count;
  if (count != 0) box.lo = lo, box.hi = hi;
}

// Splits at the median of the longest side; both halves keep pixels, as the
// box's bounds are tight.
std::pair<Box, Box> Split(const Box& box, const std::vector<Cell>& cells) {
  const int axis = box.LongestSide();
  std::array<std::uint64_t, kSide> slice{};
  ForEachCell(box, [&](int r, int g, int b, int i) {
    const int v[3] = {r, g, b};
    slice[v[axis]] += cells[i].count;
  });
  int cut = box.lo[axis];
  for (std::uint64_t below = 0; cut < box.hi[axis] - 1; ++cut) {
    below += slice[cut];
    if (below * 2 >= box.count) break;
  }
  Box low = box, high = box;
  low.hi[axis] = cut;
  high.lo[axis] = cut + 1;
  Shrink(low, cells);
  Shrink(high, cells);
  return {low, high};
}

}  // namespace

std::vector<std::uint32_t> MainColors(const std::vector<const Bitmap32*>& pictures, int maxColors) {
  std::vector<Cell> cells(kCells);
  for (const Bitmap32* picture : pictures) {
    if (picture == nullptr) continue;
    for (std::uint32_t p : picture->Pixels()) {
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      Cell& c = cells[CellIndex(r >> 3, g >> 3, b >> 3)];
      ++c.count;
      c.sum[0] += r;
      c.sum[1] += g;
      c.sum[2] += b;
    }
  }

  std::vector<Box> boxes(1);
  Shrink(boxes[0], cells);
  if (boxes[0].count == 0 || maxColors < 1) return {};
  while (static_cast<int>(boxes.size()) < maxColors) {
    // The most pixels spread the widest: a large plain area is not cut into
    // shades while a smaller, different colour waits.
    auto pick = boxes.end();
    std::uint64_t best = 0;
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
      if (!it->Splittable()) continue;
      const Box& b = *it;
      const std::uint64_t weight =
          b.count * static_cast<std::uint64_t>(b.hi[b.LongestSide()] - b.lo[b.LongestSide()]);
      if (pick == boxes.end() || weight > best) pick = it, best = weight;
    }
    if (pick == boxes.end()) break;
    auto [low, high] = Split(*pick, cells);
    *pick = low;
    boxes.push_back(high);
  }

  std::vector<std::pair<std::uint64_t, std::uint32_t>> found;  // count, colour
  for (const Box& box : boxes) {
    std::uint64_t sum[3] = {0, 0, 0};
    ForEachCell(box, [&](int, int, int, int i) {
      for (int a = 0; a < 3; ++a) sum[a] += cells[i].sum[a];
    });
    std::uint32_t color = 0;
    for (int a = 0; a < 3; ++a)
      color |= static_cast<std::uint32_t>((sum[a] + box.count / 2) / box.count) << (8 * a);
    // Two boxes may average to one colour; it is offered once.
    auto same =
        std::find_if(found.begin(), found.end(), [color](const auto& f) { return f.second == color; });
    if (same != found.end())
      same->first += box.count;
    else
      found.emplace_back(box.count, color);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::vector<std::uint32_t> colors;
  for (const auto& f : found) colors.push_back(f.second);
  return colors;
}

}  // namespace velmora
