#include "theme/color_values.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "theme/text_util.h"

namespace velmora {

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
  return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)].get();
}

const TtvColorValue* TtvColorsList::Find(std::string_view name) const {
  return const_cast<TtvColorsList*>(this)->Find(name);
}

TtvColorValue& TtvColorsList::Add(std::string name, TColor value) {
  items_.push_back(std::make_unique<TtvColorValue>(std::move(name), value));
  return *items_.back();
}

void TtvColorsList::SetValue(std::string_view name, TColor value) {
  if (TtvColorValue* v = Find(name))
    v->SetValue(value);
  else
    Add(std::string(name), value);
}

void TtvColorsList::SortByName() {
  // Compared in place, lower-casing as it goes: a loaded description can hold
  // thousands of coloured elements, and a key string per comparison adds up.
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
    const std::string& x = a->Name();
    const std::string& y = b->Name();
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
      const auto cx = static_cast<unsigned char>(LowerAsciiChar(x[i]));
      const auto cy = static_cast<unsigned char>(LowerAsciiChar(y[i]));
      if (cx != cy) return cx < cy;  // by character code
    }
    return x.size() < y.size();
  });
}

}  // namespace velmora
