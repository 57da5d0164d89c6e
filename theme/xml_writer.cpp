#include "theme/xml_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "base/text_util.h"
#include "base/utf8.h"

namespace velmora {

namespace {

constexpr int kMaxIndentDepth = 64;

// A line end and the deepest indentation: each new line is a piece of it.
constexpr std::array<char, 2 + 2 * kMaxIndentDepth> kLineStart = [] {
  std::array<char, 2 + 2 * kMaxIndentDepth> t{};
  t.fill(' ');
  t[0] = '\r';
  t[1] = '\n';
  return t;
}();

// Bytes that text and attribute values hold as they are: ASCII 32-126 but
// for & < " >. The zero byte is not one of them.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> t{};
  for (int c = 32; c <= 126; ++c)
    t[static_cast<std::size_t>(c)] = c != '&' && c != '<' && c != '"' && c != '>';
  return t;
}();

// The text being written: appends that need no call of their own, into a
// buffer grown ahead in large steps and never zero-filled, copied into the
// string once at the end.
class Output {
 public:
  Output(std::string& text, std::size_t expectedSize) : text_(text) { Room(expectedSize); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void Finish() { text_.assign(buffer_.get(), size()); }
  std::size_t size() const { return static_cast<std::size_t>(at_ - buffer_.get()); }
  bool EndsWith(std::string_view tail) const {
    return size() >= tail.size() && std::memcmp(at_ - tail.size(), tail.data(), tail.size()) == 0;
  }

  void operator+=(char c) {
    Room(1);
    *at_++ = c;
  }
  void operator+=(std::string_view t) { append(t.data(), t.size()); }
  void append(const char* p, std::size_t n) {
    Room(n);
    std::memcpy(at_, p, n);
    at_ += n;
  }
  // Copies bytes up to the first one `keep` refuses, and returns its place.
  template <class Keep>
  const char* CopyWhile(const char* p, Keep keep) {
    for (;;) {
      char* d = at_;
      char* const end = end_;
      while (d != end && keep(static_cast<unsigned char>(*p))) *d++ = *p++;
      at_ = d;
      if (d != end) return p;
      Room(1);
    }
  }

 private:
  void Room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - at_) >= n) return;
    const std::size_t used = size();
    const std::size_t capacity =
        std::max({2 * static_cast<std::size_t>(end_ - buffer_.get()), used + n, std::size_t{64} << 10});
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (used) std::memcpy(grown.get(), buffer_.get(), used);
    buffer_ = std::move(grown);
    at_ = buffer_.get() + used;
    end_ = buffer_.get() + capacity;
  }

  std::string& text_;
  std::unique_ptr<char[]> buffer_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

class Writer {
 public:
  Writer(std::string& out, std::size_t expectedSize, bool utf8) : out_(out, expectedSize), utf8_(utf8) {}

  void Finish() { out_.Finish(); }

  // Writes `data` in place of the declaration's own data.
  void ReplaceDeclaration(pugi::xml_node declaration, std::string data) {
    declaration_ = declaration;
    declarationData_ = std::move(data);
  }

  void Document(pugi::xml_node doc) {
    bool first = true;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
      if (!first) out_ += "\r\n";
      first = false;
      Subtree(n);
    }
  }

 private:
  // Walks the subtree through parent links, so depth costs no stack. Each
  // node's kind is asked once and handed along: a description can hold
  // thousands of elements.
  void Subtree(pugi::xml_node top) {
    pugi::xml_node node = top;
    pugi::xml_node_type type = node.type();
    int depth = 0;  // depth of `node` below the document
    for (;;) {
      if (const pugi::xml_node child = Open(node, type)) {
        const pugi::xml_node_type childType = child.type();
        ++depth;
        Prefix(childType, pugi::node_null, depth);  // a first child follows no sibling
        node = child;
        type = childType;
        continue;
      }
      for (;;) {
        if (node == top) return;
        if (const pugi::xml_node next = node.next_sibling()) {
          const pugi::xml_node_type nextType = next.type();
          Prefix(nextType, type, depth);
          node = next;
          type = nextType;
          break;
        }
        const bool lastIsText = IsText(type);
        node = node.parent();
        type = pugi::node_element;  // only elements have children here
        --depth;
        if (!lastIsText) NewLine(depth);
        out_ += "</";
        Raw(node.name(), "an element name");
        out_ += '>';
      }
    }
  }

  static bool IsText(pugi::xml_node_type type) {
    return type == pugi::node_pcdata || type == pugi::node_cdata;
  }

  void NewLine(int depth) {
    out_.append(kLineStart.data(), 2 + 2 * static_cast<std::size_t>(std::min(depth, kMaxIndentDepth)));
  }

  // What goes in front of a child: its own line, except for text.
  void Prefix(pugi::xml_node_type child, pugi::xml_node_type previousSibling, int depth) {
    if (!IsText(child)) {
      NewLine(depth);
    } else if (previousSibling == pugi::node_comment) {
      out_ += "\r\n";
    }
  }

  // Writes a node, or the opening tag of an element with children and
  // returns its first child (the caller descends then).
  pugi::xml_node Open(pugi::xml_node n, pugi::xml_node_type type) {
    switch (type) {
      case pugi::node_element: {
        const char* name = n.name();
        if (!*name) throw XmlWriteError("An element without a name cannot be written");
        out_ += '<';
        Raw(name, "an element name");
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
          out_ += ' ';
          Raw(a.name(), "an attribute name");
          out_ += "=\"";
          Escaped(a.value(), true);
          out_ += '"';
        }
        const pugi::xml_node child = n.first_child();
        if (child)
          out_ += '>';
        else
          out_ += "/>";
        return child;
      }
      case pugi::node_pcdata:
      case pugi::node_cdata:
        Escaped(n.value(), false);
        return {};
      case pugi::node_comment: {
        const char* text = n.value();
        if (std::string_view(text).find("-->") != std::string_view::npos)
          throw XmlWriteError("A comment holding \"-->\" cannot be written");
        out_ += "<!--";
        Raw(text, "a comment");
        out_ += "-->";
        return {};
      }
      case pugi::node_pi:
        if (std::string_view(n.value()).find("?>") != std::string_view::npos)
          throw XmlWriteError("A processing instruction holding \"?>\" cannot be written");
        out_ += "<?";
        Raw(n.name(), "a processing instruction");
        out_ += ' ';
        Raw(n == declaration_ ? std::string_view(declarationData_) : std::string_view(n.value()),
            "a processing instruction");
        out_ += "?>";
        return {};
      default:
        return {};  // loading leaves no other kinds behind
    }
  }

  // pugixml's texts end with a zero byte: plain ASCII, by far the usual
  // case, is copied in one run without measuring it first.
  void Raw(const char* s, const char* what) {
    const char* p = out_.CopyWhile(s, [](unsigned char c) { return c != 0 && c < 0x80; });
    if (*p) Raw(std::string_view(p), what);
  }

  void Escaped(const char* s, bool attribute) {
    const char* p = out_.CopyWhile(s, [](unsigned char c) { return kPlain[c]; });
    if (*p) Escaped(std::string_view(p), attribute);
  }

  // Names, comments and processing instructions: characters as they are, in
  // the output encoding.
  void Raw(std::string_view s, const char* what) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char* end = p + s.size();
    while (p < end) {
      const unsigned char* run = p;
      while (p < end && *p < 0x80) ++p;
      out_.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
      if (p == end) break;
      char32_t cp;
      p += DecodeUtf8OrLatin1(p, end, cp);
      if (utf8_) {
        std::string bytes;
        AppendUtf8(bytes, cp);
        out_ += bytes;
      } else if (cp <= 0xFF) {
        out_ += static_cast<char>(cp);
      } else {
        char text[160];
        std::snprintf(text, sizeof text, "The character U+%04X in %s cannot be written in ISO-8859-1",
                      static_cast<unsigned>(cp), what);
        throw XmlWriteError(text);
      }
    }
  }

  void Escaped(std::string_view s, bool attribute) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char* end = p + s.size();
    while (p < end) {
      const unsigned char* run = p;
      while (p < end && kPlain[*p]) ++p;
      out_.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
      if (p == end) break;
      char32_t cp;
      p += DecodeUtf8OrLatin1(p, end, cp);
      switch (cp) {
        case '&':
          out_ += "&amp;";
          break;
        case '<':
          out_ += "&lt;";
          break;
        case '"':
          out_ += attribute ? "&#34;" : "\"";
          break;
        case '>':
          // "]]>" may not stand in text; a lone > may.
          if (!attribute && out_.EndsWith("]]"))
            out_ += "&gt;";
          else
            out_ += '>';
          break;
        case '\t':
          // A raw tab in a value would be read back as a space.
          if (attribute)
            Reference(cp);
          else
            out_ += '\t';
          break;
        case '\r':
        case '\n':
          // Raw line breaks in a value would be read back as spaces.
          if (attribute)
            Reference(cp);
          else
            out_ += static_cast<char>(cp);
          break;
        default:
          Reference(cp);
      }
    }
  }

  void Reference(char32_t cp) {
    char text[16];
    const int n = std::snprintf(text, sizeof text, "&#%u;", static_cast<unsigned>(cp));
    out_.append(text, static_cast<std::size_t>(n));
  }

  Output out_;
  bool utf8_;
  pugi::xml_node declaration_;
  std::string declarationData_;
};

// The first top-level processing instruction with the target xml.
pugi::xml_node Declaration(pugi::xml_node doc) {
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_pi && SameText(n.name(), "xml")) return n;
  return {};
}

}  // namespace

std::string XmlDocumentText(const XmlDocument& doc, std::size_t expectedSize) {
  const std::string encoding = doc.DeclaredEncoding();
  std::string out;
  // Text of two or four bytes a character is not written: a description read
  // as UTF-16 or UTF-32 is saved as UTF-8 and its declaration says so, so
  // every parser reads back the same characters.
  const bool wide = xml_text::IsWideEncodingName(encoding);
  Writer writer(out, expectedSize, wide || encoding.empty() || xml_text::IsUtf8Name(encoding));
  const pugi::xml_node top = doc.doc_->root();
  if (wide) {
    const pugi::xml_node declaration = Declaration(top);
    writer.ReplaceDeclaration(declaration,
                              xml_text::WithPseudoAttribute(declaration.value(), "encoding", "UTF-8"));
  }
  writer.Document(top);
  writer.Finish();
  return out;
}

void WriteXmlDocument(const XmlDocument& doc, TStream& stream) {
  const std::string text = XmlDocumentText(doc);
  stream.WriteBuffer(text.data(), text.size());
}

}  // namespace velmora
