/*
 * Wraps pugixml behind XmlDocument, XmlNode and XmlAttribute, and fixes how a description is read.
 * Load picks the encoding of 8-bit text itself and parses with comments, processing instructions
 * and the declaration kept. NormalizeTree then rebuilds the declaration as an ordinary "xml"
 * processing instruction, merges each run of text and CDATA into one white-space-folded text node,
 * and records how deep elements nest. Most lookups compare local names with SameText, while
 * Attribute and RemoveAttribute match the whole name exactly. The xml_text helpers read and
 * rewrite the name="value" pairs inside a declaration's data.
 */
#include "theme/xml_document.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/stream.h"
#include "base/utf8.h"
#include "theme/element_catalogue.h"

namespace velmora {

namespace xml_text {

namespace {
bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

namespace {
// Where the value of pseudo-attribute `name` stands in the data: its start
// and length, or npos.
std::pair<std::size_t, std::size_t> FindPseudoAttribute(std::string_view data, std::string_view name) {
  // Walks the name=value pairs from the start. A pair without '=' or without a closed quoted value
  // ends the search with no result, even when the wanted name comes later. Names match exactly. In
  // version="1.0" encoding='UTF-8', encoding gives start 24 and length 5; either quote may be
  // used, and the value ends at the next quote of the same kind.
  constexpr std::pair<std::size_t, std::size_t> kNone{std::string_view::npos, 0};
  std::size_t i = 0;
  while (i < data.size()) {
    while (i < data.size() && IsXmlSpace(data[i])) ++i;
    const std::size_t nameStart = i;
    while (i < data.size() && !IsXmlSpace(data[i]) && data[i] != '=') ++i;
    const std::string_view key = data.substr(nameStart, i - nameStart);
    while (i < data.size() && IsXmlSpace(data[i])) ++i;
    if (i >= data.size() || data[i] != '=') return kNone;
    ++i;
    while (i < data.size() && IsXmlSpace(data[i])) ++i;
    if (i >= data.size() || (data[i] != '"' && data[i] != '\'')) return kNone;
    const char quote = data[i++];
    const std::size_t close = data.find(quote, i);
    if (close == std::string_view::npos) return kNone;
    if (key == name) return {i, close - i};
    i = close + 1;
  }
  return kNone;
}
}  // namespace

// A missing pseudo-attribute and an empty value both give an empty string.
std::string PseudoAttribute(std::string_view data, std::string_view name) {
  const auto [at, length] = FindPseudoAttribute(data, name);
  return at == std::string_view::npos ? std::string() : std::string(data.substr(at, length));
}

// Only the text between the existing quotes is replaced; a missing pseudo-attribute is not added,
// and data comes back unchanged.
std::string WithPseudoAttribute(std::string_view data, std::string_view name, std::string_view value) {
  const auto [at, length] = FindPseudoAttribute(data, name);
  std::string out(data);
  if (at != std::string_view::npos) out.replace(at, length, value);
  return out;
}

bool IsUtf8Name(std::string_view encoding) {
  return SameText(encoding, "UTF-8") || SameText(encoding, "UTF8");
}

// Compares by prefix after lowering and dropping '-' and '_': UTF-16LE becomes utf16le and matches
// utf16, and UCS_2 becomes ucs2.
bool IsWideEncodingName(std::string_view encoding) {
  std::string key;  // lower case, without - and _
  for (char c : encoding)
    if (c != '-' && c != '_') key += LowerAsciiChar(c);
  for (std::string_view family : {"utf16", "utf32", "ucs2", "ucs4", "iso10646ucs2", "iso10646ucs4"})
    if (key.starts_with(family)) return true;
  return false;
}

}  // namespace xml_text

namespace {

// Text always becomes plain pcdata, and a processing instruction never becomes a declaration node;
// Document and None map to node_null.
pugi::xml_node_type NativeType(XmlNodeType type) {
  switch (type) {
    case XmlNodeType::Element:
      return pugi::node_element;
    case XmlNodeType::Text:
      return pugi::node_pcdata;
    case XmlNodeType::Comment:
      return pugi::node_comment;
    case XmlNodeType::ProcessingInstruction:
      return pugi::node_pi;
    default:
      return pugi::node_null;  // documents are never children
  }
}

// CDATA counts as text so that it joins the runs NormalizeTextRun merges.
bool IsTextLike(pugi::xml_node n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

// One space for every run of XML white space, none at either end.
std::string FoldWhiteSpace(std::string_view text) {
  // pendingSpace is set only once something has been written, and a space is written only before a
  // following character, so "  a \n b  " becomes "a b".
  std::string out;
  out.reserve(text.size());
  bool pendingSpace = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      pendingSpace = !out.empty();
    } else {
      if (pendingSpace) out += ' ';
      pendingSpace = false;
      out += c;
    }
  }
  return out;
}

// A cheap check that leaves text already in folded form untouched. Empty text counts as needing
// folding so that its node is removed; "a b" needs none, while "a  b" and "a\tb" do.
bool NeedsFolding(std::string_view text) {
  if (text.empty()) return true;
  if (text.front() == ' ' || text.back() == ' ') return true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\t' || c == '\r' || c == '\n') return true;
    if (c == ' ' && i + 1 < text.size() && text[i + 1] == ' ') return true;
  }
  return false;
}

// Applies the text rules to the run of adjacent text and CDATA nodes that
// starts at `child`: it becomes one folded text node, or none. Returns the
// node after the run.
pugi::xml_node NormalizeTextRun(pugi::xml_node parent, pugi::xml_node child) {
  // after is taken before any node is removed, so the caller's walk goes on from a node still in
  // the tree. A run holding CDATA or more than one node is joined and put back as one new pcdata
  // node before child, and then the old run is removed whole, so CDATA content comes back as plain
  // text.
  pugi::xml_node last = child;
  bool simple = child.type() == pugi::node_pcdata;
  while (IsTextLike(last.next_sibling())) {
    last = last.next_sibling();
    simple = false;
  }
  pugi::xml_node after = last.next_sibling();
  if (simple) {
    if (NeedsFolding(child.value())) {
      const std::string folded = FoldWhiteSpace(child.value());
      if (folded.empty())
        parent.remove_child(child);
      else
        child.set_value(folded.c_str(), folded.size());
    }
  } else {
    std::string joined;
    for (pugi::xml_node n = child;; n = n.next_sibling()) {
      joined += n.value();
      if (n == last) break;
    }
    const std::string folded = FoldWhiteSpace(joined);
    if (!folded.empty()) {
      pugi::xml_node text = parent.insert_child_before(pugi::node_pcdata, child);
      text.set_value(folded.c_str(), folded.size());
    }
    for (pugi::xml_node n = child; n != after;) {
      pugi::xml_node next = n.next_sibling();
      parent.remove_child(n);
      n = next;
    }
  }
  return after;
}

// The declaration comes back as a processing instruction rebuilt from its
// parts, in their usual order, whatever order the file had them in.
void RebuildDeclaration(pugi::xml_node doc) {
  // next is read before n may be removed. Only version, encoding and standalone are carried over,
  // in double quotes: encoding="UTF-8" version="1.0" comes back as version="1.0" encoding="UTF-8".
  for (pugi::xml_node n = doc.first_child(); n;) {
    pugi::xml_node next = n.next_sibling();
    if (n.type() == pugi::node_declaration) {
      std::string data;
      for (const char* part : {"version", "encoding", "standalone"}) {
        pugi::xml_attribute a = n.attribute(part);
        if (!a) continue;
        if (!data.empty()) data += ' ';
        data += part;
        data += "=\"";
        data += a.value();
        data += '"';
      }
      pugi::xml_node pi = doc.insert_child_before(pugi::node_pi, n);
      pi.set_name("xml");
      pi.set_value(data.c_str(), data.size());
      doc.remove_child(n);
    }
    n = next;
  }
}

// Visits every node once, without recursion: documents nest as deep as they
// like, and a description can hold thousands of elements.
// Returns how deep elements nest (a top-level element is level 1): the walk
// is the one pass over every node a load makes.
int NormalizeTree(pugi::xml_node doc) {
  // Done first, so DeclaredEncoding later finds the declaration as a processing instruction.
  RebuildDeclaration(doc);
  pugi::xml_node parent = doc;
  pugi::xml_node cur = doc.first_child();
  int depth = 0;  // of parent
  int deepest = 0;
  for (;;) {
    // Out of children: climb to the parent's next sibling. depth is the parent's, so <a><b/></a>
    // puts a at level 1 and b at 2, giving 2. Only elements are descended into.
    if (!cur) {
      if (parent == doc) return deepest;
      cur = parent.next_sibling();
      parent = parent.parent();
      --depth;
      continue;
    }
    const pugi::xml_node_type type = cur.type();
    if (type == pugi::node_element) deepest = std::max(deepest, depth + 1);
    if (type == pugi::node_pcdata || type == pugi::node_cdata) {
      // The run is replaced in place and the walk resumes at the node after it, which may be empty
      // and so ends this level.
      cur = NormalizeTextRun(parent, cur);
    } else if (pugi::xml_node first = type == pugi::node_element ? cur.first_child() : pugi::xml_node()) {
      parent = cur;
      cur = first;
      ++depth;
    } else {
      cur = cur.next_sibling();
    }
  }
}

// Counts element levels on the way down and stops as soon as limit is passed, so a deep tree is
// not walked whole; with limit 0, any element passes it. Climbing out always returns to an element
// parent, hence the decrement.
bool TreeDeeperThan(pugi::xml_node doc, int limit) {
  int depth = 0;
  pugi::xml_node cur = doc.first_child();
  while (cur) {
    if (cur.type() == pugi::node_element) {
      if (++depth > limit) return true;
      if (pugi::xml_node first = cur.first_child()) {
        cur = first;
        continue;
      }
      --depth;
    }
    while (!cur.next_sibling()) {
      cur = cur.parent();
      if (cur == doc) return false;
      --depth;
    }
    cur = cur.next_sibling();
  }
  return false;
}

// Only the first two bytes are looked at. A UTF-32 byte order mark starts with FF FE or with 00,
// so it is caught here too.
bool IsWideEncoded(const unsigned char* p, std::size_t size) {
  if (size < 2) return false;
  if ((p[0] == 0xFE && p[1] == 0xFF) || (p[0] == 0xFF && p[1] == 0xFE)) return true;
  // A zero byte among the first two can only be UTF-16 or UTF-32 text.
  return p[0] == 0 || p[1] == 0;
}

// The encoding named in a leading declaration of 8-bit text, or empty.
std::string SniffDeclaredEncoding(std::string_view text) {
  // The declaration must open the text and be followed by white space, so <?xml-stylesheet is not
  // taken for one; its data run to the first ?>.
  if (text.substr(0, 5) != "<?xml") return {};
  if (text.size() < 6 || !(text[5] == ' ' || text[5] == '\t' || text[5] == '\r' || text[5] == '\n'))
    return {};
  const std::size_t end = text.find("?>");
  if (end == std::string_view::npos) return {};
  return xml_text::PseudoAttribute(text.substr(5, end - 5), "encoding");
}

}  // namespace

// --- XmlAttribute -----------------------------------------------------------

std::string XmlAttribute::Name() const { return attr_.name(); }
std::string XmlAttribute::LocalName() const { return std::string(LocalPart(attr_.name())); }
bool XmlAttribute::HasLocalName(std::string_view name) const {
  return attr_ && SameText(LocalPart(attr_.name()), name);
}
std::string XmlAttribute::Value() const { return attr_.value(); }
bool XmlAttribute::SetValue(std::string_view value) { return attr_.set_value(value.data(), value.size()); }

// --- XmlNode ----------------------------------------------------------------

XmlNodeType XmlNode::Type() const {
  switch (node_.type()) {
    case pugi::node_document:
      return XmlNodeType::Document;
    case pugi::node_element:
      return XmlNodeType::Element;
    case pugi::node_pcdata:
    case pugi::node_cdata:
      return XmlNodeType::Text;
    case pugi::node_comment:
      return XmlNodeType::Comment;
    case pugi::node_pi:
    case pugi::node_declaration:
      return XmlNodeType::ProcessingInstruction;
    default:
      return XmlNodeType::None;
  }
}

// Only elements and processing instructions, declarations among them, report a name; other nodes
// give an empty one.
std::string XmlNode::Name() const {
  const XmlNodeType t = Type();
  if (t != XmlNodeType::Element && t != XmlNodeType::ProcessingInstruction) return {};
  return node_.name();
}

std::string XmlNode::LocalName() const { return std::string(LocalPart(Name().c_str())); }

bool XmlNode::HasLocalName(std::string_view name) const {
  const XmlNodeType t = Type();
  if (t != XmlNodeType::Element && t != XmlNodeType::ProcessingInstruction) return false;
  return SameText(LocalPart(node_.name()), name);
}

bool XmlNode::SetName(std::string_view name) {
  const XmlNodeType t = Type();
  if (t != XmlNodeType::Element && t != XmlNodeType::ProcessingInstruction) return false;
  // pugixml takes names as C strings.
  return node_.set_name(std::string(name).c_str());
}

std::string_view XmlNode::NameView() const {
  const XmlNodeType t = Type();
  if (t != XmlNodeType::Element && t != XmlNodeType::ProcessingInstruction) return {};
  return node_.name();
}

// The view points into the document's own storage and lasts only while the node keeps its value.
std::string_view XmlNode::ValueView() const {
  const XmlNodeType t = Type();
  if (t == XmlNodeType::Element || t == XmlNodeType::Document || t == XmlNodeType::None) return {};
  return node_.value();
}

XmlNode XmlNode::AppendCopy(XmlNode source) { return XmlNode(node_.append_copy(source.node_)); }

std::string XmlNode::Value() const {
  const XmlNodeType t = Type();
  if (t == XmlNodeType::Element || t == XmlNodeType::Document || t == XmlNodeType::None) return {};
  return node_.value();
}

bool XmlNode::SetValue(std::string_view value) {
  const XmlNodeType t = Type();
  if (t == XmlNodeType::Element || t == XmlNodeType::Document || t == XmlNodeType::None) return false;
  return node_.set_value(value.data(), value.size());
}

XmlNode XmlNode::FindChildElement(std::string_view localName) const {
  for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && SameText(LocalPart(c.name()), localName)) return XmlNode(c);
  return {};
}

// Matches the whole name, prefix included, exactly, unlike FindAttributeByLocalName.
XmlAttribute XmlNode::Attribute(std::string_view name) const {
  for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
    if (name == a.name()) return XmlAttribute(a);
  return {};
}

XmlAttribute XmlNode::FindAttributeByLocalName(std::string_view localName) const {
  for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
    if (SameText(LocalPart(a.name()), localName)) return XmlAttribute(a);
  return {};
}

// Every attribute of that exact name is removed first, duplicates included, so the new one is the
// only one and stands last. A node that is not an element gets nothing and returns an empty
// attribute.
XmlAttribute XmlNode::SetAttribute(std::string_view name, std::string_view value) {
  if (!IsElement()) return {};
  // Ends when Attribute finds none and removing the empty attribute fails.
  while (RemoveAttribute(name)) {
  }
  pugi::xml_attribute a = node_.append_attribute(std::string(name).c_str());
  a.set_value(value.data(), value.size());
  return XmlAttribute(a);
}

bool XmlNode::RemoveAttribute(XmlAttribute attr) { return node_.remove_attribute(attr.attr_); }

bool XmlNode::RemoveAttribute(std::string_view name) { return RemoveAttribute(Attribute(name)); }

void XmlNode::RemoveAttributes() { node_.remove_attributes(); }

XmlNode XmlNode::AppendChild(XmlNodeType type) { return XmlNode(node_.append_child(NativeType(type))); }

XmlNode XmlNode::PrependChild(XmlNodeType type) { return XmlNode(node_.prepend_child(NativeType(type))); }

XmlNode XmlNode::InsertChildBefore(XmlNodeType type, XmlNode ref) {
  return XmlNode(node_.insert_child_before(NativeType(type), ref.node_));
}

XmlNode XmlNode::InsertChildAfter(XmlNodeType type, XmlNode ref) {
  return XmlNode(node_.insert_child_after(NativeType(type), ref.node_));
}

XmlNode XmlNode::AppendElement(std::string_view name) {
  XmlNode n = AppendChild(XmlNodeType::Element);
  n.SetName(name);
  return n;
}

XmlNode XmlNode::AppendText(std::string_view text) {
  XmlNode n = AppendChild(XmlNodeType::Text);
  n.SetValue(text);
  return n;
}

XmlNode XmlNode::AppendComment(std::string_view text) {
  XmlNode n = AppendChild(XmlNodeType::Comment);
  n.SetValue(text);
  return n;
}

XmlNode XmlNode::AppendProcessingInstruction(std::string_view target, std::string_view data) {
  XmlNode n = AppendChild(XmlNodeType::ProcessingInstruction);
  n.SetName(target);
  n.SetValue(data);
  return n;
}

// A child of another node, or an empty one, is refused rather than handed to pugixml.
bool XmlNode::RemoveChild(XmlNode child) {
  return child.node_ && child.node_.parent() == node_ && node_.remove_child(child.node_);
}

void XmlNode::RemoveChildren() { node_.remove_children(); }

// --- XmlDocument ------------------------------------------------------------

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
// The moved-from document gets a fresh empty one rather than null, so it stays usable; move
// assignment swaps instead, leaving the other with this document's old tree.
XmlDocument::XmlDocument(XmlDocument&& other) noexcept
    : doc_(std::exchange(other.doc_, std::make_unique<pugi::xml_document>())),
      loadedDepth_(std::exchange(other.loadedDepth_, 0)) {}
XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept {
  std::swap(doc_, other.doc_);
  std::swap(loadedDepth_, other.loadedDepth_);
  return *this;
}

void XmlDocument::Clear() {
  doc_->reset();
  loadedDepth_ = 0;
}

bool XmlDocument::NestsDeeperThan(int levels) const { return TreeDeeperThan(doc_->root(), levels); }

XmlNode XmlDocument::Node() const { return XmlNode(doc_->root()); }

// format_raw adds no indentation, so two trees compare equal only with the same nodes, attribute
// order and text.
bool XmlDocument::SameContent(const XmlDocument& other) const {
  // Cheap enough for a description: compare the trees as pugixml writes them.
  struct Writer : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
  };
  Writer mine, theirs;
  doc_->save(mine, "", pugi::format_raw);
  other.doc_->save(theirs, "", pugi::format_raw);
  return mine.out == theirs.out;
}

XmlNode XmlDocument::DocumentElement() const { return XmlNode(doc_->document_element()); }

// Looks only at top-level nodes; after Load the declaration is a processing instruction named xml.
std::string XmlDocument::DeclaredEncoding() const {
  for (pugi::xml_node n = doc_->first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_pi && SameText(n.name(), "xml"))
      return xml_text::PseudoAttribute(n.value(), "encoding");
  return {};
}

bool XmlDocument::Load(const void* data, std::size_t size) {
  doc_->reset();
  const auto* bytes = static_cast<const unsigned char*>(data);
  // No parse_doctype: a DOCTYPE is skipped, never kept or expanded.
  const unsigned options =
      pugi::parse_default | pugi::parse_pi | pugi::parse_comments | pugi::parse_declaration;
  pugi::xml_parse_result result;
  if (IsWideEncoded(bytes, size)) {
    // UTF-16 and UTF-32 (with or without a byte order mark): pugixml detects
    // and converts them itself.
    result = doc_->load_buffer(data, size, options, pugi::encoding_auto);
  } else {
    // 8-bit text. We decide the encoding here rather than leave it to pugixml:
    // - a UTF-8 byte order mark, a declaration naming UTF-8 or none at all:
    //   UTF-8, but any byte that is not part of a valid UTF-8 sequence is read
    //   as the Latin-1 character of that value (older tools wrote raw Latin-1
    //   without saying so, and this loses nothing);
    // - a declaration naming any other encoding: Latin-1, one byte one
    //   character. That is what the writer produces for such documents, so
    //   names and comments come back byte for byte.
    std::string_view text(static_cast<const char*>(data), size);
    bool latin1 = false;
    // A UTF-8 byte order mark is dropped and wins over whatever the declaration names.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
      text.remove_prefix(3);
    } else {
      const std::string encoding = SniffDeclaredEncoding(text);
      // encoding="ISO-8859-1" sets latin1; with it the byte 0xE9 becomes U+00E9, the two bytes C3
      // A9 in the converted text.
      latin1 = !encoding.empty() && !xml_text::IsUtf8Name(encoding);
    }
    // Valid UTF-8 is parsed as it stands, without conversion.
    if (!latin1 && IsValidUtf8(text)) {
      result = doc_->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    } else {
      std::string utf8;
      // Leaves room for some bytes to grow to two.
      utf8.reserve(text.size() + text.size() / 8);
      const auto* p = reinterpret_cast<const unsigned char*>(text.data());
      const unsigned char* end = p + text.size();
      while (p < end) {
        char32_t cp;
        const std::size_t len = latin1 ? 1 : DecodeUtf8OrLatin1(p, end, cp);
        if (latin1) cp = *p;
        AppendUtf8(utf8, cp);
        p += len;
      }
      result = doc_->load_buffer(utf8.data(), utf8.size(), options, pugi::encoding_utf8);
    }
  }
  // A failed parse leaves an empty document and depth 0, as Clear does.
  if (!result) {
    doc_->reset();
    loadedDepth_ = 0;
    return false;
  }
  loadedDepth_ = NormalizeTree(doc_->root());
  return true;
}

bool XmlDocument::LoadFromStream(TStream& stream) {
  const std::int64_t remaining = stream.Remaining();
  // Reads whatever the stream has left; a negative Remaining reads nothing.
  std::vector<unsigned char> bytes(remaining > 0 ? static_cast<std::size_t>(remaining) : 0);
  if (!bytes.empty()) stream.ReadBuffer(bytes.data(), bytes.size());
  return Load(bytes.data(), bytes.size());
}

}  // namespace velmora
