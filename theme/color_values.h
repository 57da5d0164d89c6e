#pragma once
// The named colours of a theme: one value per description element whose
// Color the model has taken in, and one for each of the 21 media colours.
// The list is the bridge between the shared colour state and the elements
// written on save.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "theme/element_catalogue.h"
#include "theme/xml_document.h"

namespace velmora {

class TtvColorValue {
 public:
  TtvColorValue(std::string name, TColor value) : name_(std::move(name)), value_(value) {}

  // The element name, in the letter case it was first added with.
  const std::string& Name() const { return name_; }
  TColor Value() const { return value_; }
  // Six upper-case hexadecimal digits, red first.
  std::string ValueText() const { return ColorToColorText(value_); }
  void SetValue(TColor value) { value_ = value; }

  // Turns an element node into <Name Color="0xrrggbb"/>: every attribute and
  // child goes first. Anything but an element is left alone.
  void WriteToElement(XmlNode element) const;

 private:
  std::string name_;
  TColor value_;
};

// Owns its values. Names stay unique (ASCII case ignored) as long as values
// come in through SetValue; Add does not check.
class TtvColorsList {
 public:
  // Moves keep every value where it is; a copy would share them, so none.
  TtvColorsList() = default;
  TtvColorsList(const TtvColorsList&) = delete;
  TtvColorsList& operator=(const TtvColorsList&) = delete;
  TtvColorsList(TtvColorsList&&) = default;
  TtvColorsList& operator=(TtvColorsList&&) = default;

  int Count() const { return static_cast<int>(items_.size()); }
  // Throws std::out_of_range("List index out of bounds (%d)") outside 0..Count()-1.
  TtvColorValue& Items(int index);
  const TtvColorValue& Items(int index) const;
  TtvColorValue& operator[](int index) { return Items(index); }
  const TtvColorValue& operator[](int index) const { return Items(index); }

  // First value whose name equals `name`, ASCII case ignored; -1 when none.
  int IndexOf(std::string_view name) const;
  TtvColorValue* Find(std::string_view name);
  const TtvColorValue* Find(std::string_view name) const;
  TtvColorValue& Add(std::string name, TColor value);
  // Updates the value found by IndexOf, or adds one.
  void SetValue(std::string_view name, TColor value);
  // Ascending by ASCII-lower-cased names compared by character code; values
  // with equal keys keep their order.
  void SortByName();
  // SortByName, then one value per name: of each run of names equal with
  // ASCII case ignored the first stays and takes the last one's value. A load
  // adds every colour it meets and merges once, rather than looking each
  // name up as it comes.
  void SortAndMergeNames();
  void Clear() {
    items_.clear();
    store_.clear();
    sorted_ = true;
  }

 private:
  // Values live in blocks (a load adds thousands, one allocation each would
  // add up) and stay put there; the order is that of items_.
  std::deque<TtvColorValue> store_;
  std::vector<TtvColorValue*> items_;
  // In SortByName order for sure: sorting again has nothing to do.
  bool sorted_ = true;
};

}  // namespace velmora
