#pragma once
// The theme description as a tree: a thin layer over pugixml holding exactly
// what the theme model needs. Handles are cheap values that may be empty; every
// call on an empty handle is safe and gives an empty handle, empty text or false.
//
// Text is UTF-8 std::string throughout. A handle stays valid until its node is
// removed or its document is cleared, reloaded or destroyed. Names are compared
// by their local part (the text after the first colon) with ASCII letter case
// ignored wherever a lookup says "local name".
//
// Load rules (what a theme description looks like once read):
// - no parse error is reported: a description that does not parse, or has no
//   element at all, leaves the document empty (Load returns false);
// - every run of white space in text becomes one space and white space at both
//   ends of a text goes, so white space between elements disappears; CDATA
//   sections and adjacent texts merge into one text node;
// - the declaration becomes a processing instruction with the target xml whose
//   data is rebuilt from its parts (version, then encoding and standalone when
//   present);
// - a DOCTYPE is skipped and entity references other than the five predefined
//   ones are kept as literal text: nothing is ever expanded.
// The exact text written back is xml_writer.h's business.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace velmora {

class TStream;

enum class XmlNodeType { None, Document, Element, Text, Comment, ProcessingInstruction };

class XmlAttribute {
 public:
  XmlAttribute() = default;
  explicit XmlAttribute(pugi::xml_attribute attr) : attr_(attr) {}

  bool Empty() const { return !attr_; }
  explicit operator bool() const { return bool(attr_); }
  bool operator==(const XmlAttribute& other) const { return attr_ == other.attr_; }

  std::string Name() const;                        // as written, prefix included
  std::string LocalName() const;                   // after the first colon
  bool HasLocalName(std::string_view name) const;  // ASCII case ignored
  std::string Value() const;
  bool SetValue(std::string_view value);
  // Name and value without a copy, for walks over many attributes; valid
  // until the attribute changes or goes.
  std::string_view NameView() const { return attr_.name(); }
  std::string_view ValueView() const { return attr_.value(); }

  XmlAttribute Next() const { return XmlAttribute(attr_.next_attribute()); }
  XmlAttribute Previous() const { return XmlAttribute(attr_.previous_attribute()); }

 private:
  friend class XmlNode;
  pugi::xml_attribute attr_;
};

class XmlNode;

// Forward ranges over siblings. Do not remove the current item while iterating
// one: take its NextSibling() first and loop by hand instead.
template <class Item>
class XmlSiblingRange {
 public:
  class iterator {
   public:
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(Item item) : item_(item) {}
    Item operator*() const { return item_; }
    iterator& operator++() {
      item_ = item_.Next();
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& other) const { return item_ == other.item_; }

   private:
    Item item_;
  };
  explicit XmlSiblingRange(Item first) : first_(first) {}
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(); }

 private:
  Item first_;
};

class XmlNode {
 public:
  XmlNode() = default;
  explicit XmlNode(pugi::xml_node node) : node_(node) {}

  bool Empty() const { return !node_; }
  explicit operator bool() const { return bool(node_); }
  bool operator==(const XmlNode& other) const { return node_ == other.node_; }

  XmlNodeType Type() const;
  bool IsElement() const { return Type() == XmlNodeType::Element; }
  bool IsText() const { return Type() == XmlNodeType::Text; }
  bool IsComment() const { return Type() == XmlNodeType::Comment; }
  bool IsProcessingInstruction() const { return Type() == XmlNodeType::ProcessingInstruction; }

  // Element name or processing-instruction target; empty for other nodes.
  std::string Name() const;
  std::string LocalName() const;
  bool HasLocalName(std::string_view name) const;  // ASCII case ignored
  bool SetName(std::string_view name);             // elements and processing instructions only

  // Text, comment text or processing-instruction data; empty for elements.
  std::string Value() const;
  bool SetValue(std::string_view value);  // not for elements
  // Name and Value without a copy, for walks over many nodes; valid until the
  // node changes or goes.
  std::string_view NameView() const;
  std::string_view ValueView() const;

  // Tree walking.
  XmlNode Parent() const { return XmlNode(node_.parent()); }
  XmlNode FirstChild() const { return XmlNode(node_.first_child()); }
  XmlNode LastChild() const { return XmlNode(node_.last_child()); }
  XmlNode NextSibling() const { return XmlNode(node_.next_sibling()); }
  XmlNode PreviousSibling() const { return XmlNode(node_.previous_sibling()); }
  XmlNode Next() const { return NextSibling(); }  // for XmlSiblingRange
  bool HasChildren() const { return bool(node_.first_child()); }
  XmlSiblingRange<XmlNode> Children() const { return XmlSiblingRange<XmlNode>(FirstChild()); }
  // The first child element whose local name equals localName, ASCII case ignored.
  XmlNode FindChildElement(std::string_view localName) const;

  // Attributes, in list order (which is also the written order).
  bool HasAttributes() const { return bool(node_.first_attribute()); }
  XmlAttribute FirstAttribute() const { return XmlAttribute(node_.first_attribute()); }
  XmlAttribute LastAttribute() const { return XmlAttribute(node_.last_attribute()); }
  XmlSiblingRange<XmlAttribute> Attributes() const { return XmlSiblingRange<XmlAttribute>(FirstAttribute()); }
  // The attribute whose name is exactly `name`.
  XmlAttribute Attribute(std::string_view name) const;
  // The first attribute whose local name equals localName, ASCII case ignored.
  XmlAttribute FindAttributeByLocalName(std::string_view localName) const;
  // Removes any attribute named exactly `name` and appends a new one at the end
  // of the list, so setting an existing attribute moves it last. Elements only.
  XmlAttribute SetAttribute(std::string_view name, std::string_view value);
  bool RemoveAttribute(XmlAttribute attr);
  bool RemoveAttribute(std::string_view name);  // exact name
  void RemoveAttributes();

  // Creating and removing children. Creation fails (empty handle) on nodes
  // that cannot hold children and for kinds a document or element cannot hold.
  XmlNode AppendChild(XmlNodeType type);
  XmlNode PrependChild(XmlNodeType type);
  XmlNode InsertChildBefore(XmlNodeType type, XmlNode ref);
  XmlNode InsertChildAfter(XmlNodeType type, XmlNode ref);
  XmlNode AppendElement(std::string_view name);
  XmlNode AppendText(std::string_view text);
  XmlNode AppendComment(std::string_view text);
  // A target of xml makes it the document's declaration, e.g. data version="1.0".
  XmlNode AppendProcessingInstruction(std::string_view target, std::string_view data);
  // Appends a copy of `source` with all it holds (from this document or
  // another); empty when this node cannot hold it.
  XmlNode AppendCopy(XmlNode source);
  // Removes and frees `child` with all it holds; false when it is not a child.
  bool RemoveChild(XmlNode child);
  void RemoveChildren();

 private:
  pugi::xml_node node_;
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Replaces the content with the parsed bytes (load rules above). Returns
  // false, leaving the document empty, when they do not parse.
  bool Load(const void* data, std::size_t size);
  bool Load(std::string_view bytes) { return Load(bytes.data(), bytes.size()); }
  // Reads the stream from its position to its end.
  bool LoadFromStream(TStream& stream);

  void Clear();
  bool Empty() const { return !Node().HasChildren(); }
  // Whether elements nest more than `levels` deep (a top-level element is
  // level 1); found without recursion.
  bool NestsDeeperThan(int levels) const;
  // How deep elements nested when the document was last loaded, as above,
  // found by the load's own walk (0 after a failed load); changes made since
  // do not move it.
  int LoadedDepth() const { return loadedDepth_; }

  // The document node: its children are the top-level nodes in order.
  XmlNode Node() const;
  // The first top-level element, or an empty handle.
  XmlNode DocumentElement() const;
  // The encoding named by the declaration (the first top-level processing
  // instruction with target xml), empty when there is none or it names none.
  std::string DeclaredEncoding() const;

  // True when both hold the same nodes with the same names, attributes and
  // texts, in the same order.
  bool SameContent(const XmlDocument& other) const;

 private:
  // The exact writer (xml_writer.cpp) belongs to this layer and walks the
  // tree itself.
  friend std::string XmlDocumentText(const XmlDocument& doc, std::size_t expectedSize);

  std::unique_ptr<pugi::xml_document> doc_;
  int loadedDepth_ = 0;
};

// Helpers shared by the reader and the writer.
namespace xml_text {
// The value of the pseudo-attribute `name` in declaration data such as
// version="1.0" encoding='ISO-8859-1'; empty when absent.
std::string PseudoAttribute(std::string_view data, std::string_view name);
// The data with the value of pseudo-attribute `name` replaced, quotes and
// everything around it kept; the data unchanged when it has no such part.
std::string WithPseudoAttribute(std::string_view data, std::string_view name, std::string_view value);
// True for UTF-8 and its alias UTF8 (ASCII case ignored).
bool IsUtf8Name(std::string_view encoding);
// True for the UTF-16 and UTF-32 families (UTF-16LE, UCS-2, ISO-10646-UCS-4,
// ...): encodings of two or four bytes a character.
bool IsWideEncodingName(std::string_view encoding);
}  // namespace xml_text

}  // namespace velmora
