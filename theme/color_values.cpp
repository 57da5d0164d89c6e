#include "theme/color_values.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "base/text_util.h"

namespace velmora {

namespace {

// Adds 32 to every byte of the word from 'A' to 'Z'.
std::uint64_t LowerWord(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  const std::uint64_t low7 = w & (0x7F * kOnes);
  const std::uint64_t atLeastA = low7 + (0x80 - 'A') * kOnes;   // top bit: byte >= 'A'
  const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kOnes;  // top bit: byte > 'Z'
  return w | ((atLeastA & ~pastZ & ~w & (0x80 * kOnes)) >> 2);
}

// Eight bytes of the lower-cased name, the first one highest: comparing two
// such words compares those bytes by character code.
std::uint64_t KeyWord(const unsigned char* bytes) {
  std::uint64_t w;
  std::memcpy(&w, bytes, 8);
  w = LowerWord(w);
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  return w;
}

// Lower-cased names by character code, a name before any longer one it starts.
int CompareLower(const std::string& x, const std::string& y) {
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto cx = static_cast<unsigned char>(LowerAsciiChar(x[i]));
    const auto cy = static_cast<unsigned char>(LowerAsciiChar(y[i]));
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  return x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

struct SortKey {
  std::uint64_t high, low;  // the first 16 lower-cased bytes, big-endian, zero-padded
  TtvColorValue* value;
};

bool KeyLess(const SortKey& a, const SortKey& b) {
  // Past 16 bytes, or a zero byte against the padding: the names decide.
  if (a.high == b.high && a.low == b.low) return CompareLower(a.value->Name(), b.value->Name()) < 0;
  return (a.high < b.high) | ((a.high == b.high) & (a.low < b.low));
}

bool SameKey(const SortKey& a, const SortKey& b) {
  return a.high == b.high && a.low == b.low && SameText(a.value->Name(), b.value->Name());
}

// The keys are built once: a loaded description can hold thousands of
// coloured elements, and lower-casing in every comparison adds up.
std::vector<SortKey> KeysOf(const std::vector<TtvColorValue*>& items) {
  std::vector<SortKey> keys(items.size());
  for (std::size_t k = 0; k < items.size(); ++k) {
    const std::string& name = items[k]->Name();
    unsigned char bytes[16] = {};  // zeros past the end of the name
    std::memcpy(bytes, name.data(), std::min<std::size_t>(name.size(), 16));
    keys[k] = {KeyWord(bytes), KeyWord(bytes + 8), items[k]};
  }
  return keys;
}

// A stable merge sort over the runs already in order: names often come in
// long ordered stretches, and the merge picks without a branch that random
// names would keep mispredicting. Returns false when the keys were in order.
bool MergeSortKeys(std::vector<SortKey>& keys) {
  const std::size_t n = keys.size();
  std::vector<std::size_t> runs;  // where each run starts
  for (std::size_t i = 0; i < n; ++i)
    if (i == 0 || KeyLess(keys[i], keys[i - 1])) runs.push_back(i);
  if (runs.size() <= 1) return false;
  std::vector<SortKey> other(n);
  std::vector<SortKey>* from = &keys;
  std::vector<SortKey>* to = &other;
  while (runs.size() > 1) {
    std::vector<std::size_t> merged;
    for (std::size_t r = 0; r < runs.size(); r += 2) {
      const std::size_t begin = runs[r];
      const std::size_t middle = r + 1 < runs.size() ? runs[r + 1] : n;
      const std::size_t end = r + 2 < runs.size() ? runs[r + 2] : n;
      merged.push_back(begin);
      const SortKey* left = from->data() + begin;
      const SortKey* const leftEnd = from->data() + middle;
      const SortKey* right = leftEnd;
      const SortKey* const rightEnd = from->data() + end;
      SortKey* out = to->data() + begin;
      while (left < leftEnd && right < rightEnd) {
        const bool takeRight = KeyLess(*right, *left);  // the left one on a tie
        *out++ = *(takeRight ? right : left);
        right += takeRight;
        left += !takeRight;
      }
      out = std::copy(left, leftEnd, out);
      std::copy(right, rightEnd, out);
    }
    runs.swap(merged);
    std::swap(from, to);
  }
  if (from != &keys) keys.swap(*from);
  return true;
}

}  // namespace

void TtvColorValue::WriteToElement(XmlNode element) const {
  if (!element.IsElement()) return;
  element.RemoveAttributes();
  element.RemoveChildren();
  element.SetName(name_);
  element.SetAttribute("Color", "0x" + LowerAscii(ValueText()));
}

TtvColorValue& TtvColorsList::Items(int index) {
  return const_cast<TtvColorValue&>(std::as_const(*this).Items(index));
}

const TtvColorValue& TtvColorsList::Items(int index) const {
  if (index < 0 || index >= Count()) {
    char text[64];
    std::snprintf(text, sizeof text, "List index out of bounds (%d)", index);
    throw std::out_of_range(text);
  }
  return *items_[static_cast<std::size_t>(index)];
}

int TtvColorsList::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (SameText(items_[i]->Name(), name)) return static_cast<int>(i);
  return -1;
}

TtvColorValue* TtvColorsList::Find(std::string_view name) {
  const int i = IndexOf(name);
  return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)];
}

const TtvColorValue* TtvColorsList::Find(std::string_view name) const {
  return const_cast<TtvColorsList*>(this)->Find(name);
}

TtvColorValue& TtvColorsList::Add(std::string name, TColor value) {
  // Room first, so that a failure leaves no stray value behind.
  if (items_.size() == items_.capacity()) items_.reserve(2 * items_.size() + 16);
  TtvColorValue& added = store_.emplace_back(std::move(name), value);
  items_.push_back(&added);
  if (sorted_ && items_.size() > 1)
    sorted_ = CompareLower(items_[items_.size() - 2]->Name(), added.Name()) <= 0;
  return added;
}

void TtvColorsList::SetValue(std::string_view name, TColor value) {
  if (TtvColorValue* v = Find(name))
    v->SetValue(value);
  else
    Add(std::string(name), value);
}

void TtvColorsList::SortByName() {
  if (sorted_) return;
  std::vector<SortKey> keys = KeysOf(items_);
  if (MergeSortKeys(keys))
    for (std::size_t k = 0; k < keys.size(); ++k) items_[k] = keys[k].value;
  sorted_ = true;
}

void TtvColorsList::SortAndMergeNames() {
  std::vector<SortKey> keys = KeysOf(items_);
  MergeSortKeys(keys);
  // Nothing below can fail: the list changes whole or not at all. The
  // values dropped stay in the store until the list is cleared.
  items_.clear();
  for (std::size_t k = 0; k < keys.size();) {
    std::size_t end = k + 1;
    while (end < keys.size() && SameKey(keys[k], keys[end])) ++end;
    keys[k].value->SetValue(keys[end - 1].value->Value());
    items_.push_back(keys[k].value);
    k = end;
  }
  sorted_ = true;
}

}  // namespace velmora
