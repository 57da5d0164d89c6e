/*
 * Checks XmlDocumentText and WriteXmlDocument, which turn an XmlDocument into bytes. Children are
 * indented two spaces per level with CRLF line ends, and the declaration is rebuilt from its
 * parts. Text and attribute values are escaped, while names, comments and processing instructions
 * are written raw in the declared encoding. Most cases load a fragment through Rewrite, write it
 * again and compare bytes, and Diff prints where the output parts from what was expected. A
 * document the declared encoding cannot hold throws XmlWriteError, a StreamError, before any byte
 * is written.
 */
#include "theme/xml_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "base/stream.h"
#include "base/utf8.h"
#include "theme/color_values.h"
#include "theme/element_catalogue.h"
#include "theme/xml_document.h"

namespace velmora {
namespace {

// The file is read in binary mode so CR LF pairs reach the comparison unchanged. A missing file
// adds a failure and yields an empty string.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(VELMORA_FIXTURES) + "/xml/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shows where two byte strings part, with the bytes around it escaped.
std::string Diff(const std::string& got, const std::string& want) {
  // i stops at the first differing byte, or at the end of the shorter string when one is a prefix
  // of the other.
  std::size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  auto show = [i](const std::string& s) {
    std::string out;
    // Shows up to 20 bytes either side of i, starting at 0 when i is below 20.
    for (std::size_t k = i < 20 ? 0 : i - 20; k < s.size() && k < i + 20; ++k) {
      const unsigned char c = static_cast<unsigned char>(s[k]);
      if (c == '\r')
        out += "\\r";
      else if (c == '\n')
        out += "\\n";
      else if (c < 32 || c > 126) {
        char b[8];
        std::snprintf(b, sizeof b, "\\x%02X", c);
        out += b;
      } else
        out += static_cast<char>(c);
    }
    return out;
  };
  return "first difference at byte " + std::to_string(i) + "\n  got:  " + show(got) +
         "\n  want: " + show(want);
}

// A failed load is recorded as a failure, but the write still runs on the now empty document,
// which gives "".
std::string Rewrite(std::string_view input) {
  XmlDocument doc;
  EXPECT_TRUE(doc.Load(input)) << input;
  return XmlDocumentText(doc);
}

// The new-theme description, built the way the theme model builds it.
TEST(XmlWriter, NewThemeDescriptionIsByteExact) {
  ResetElementState();
  XmlDocument doc;
  doc.Node().AppendProcessingInstruction("xml", "version=\"1.0\"");
  doc.Node().AppendComment(" Created by Velmora ");
  XmlNode root = doc.Node().AppendElement("Sony_Ericsson_theme");
  root.SetAttribute("version", "4.6");
  root.AppendComment(" These lines added with Velmora ");
  TtvColorsList colors;
  // Colours are keyed by element name and then sorted, so their lines come out in name order
  // whatever the indices.
  for (int i = 0; i < kColorElementCount; ++i) colors.SetValue(ElementName(i), GetElementColor(i));
  colors.SortByName();
  // Each colour fills a freshly appended element that has no name.
  for (int i = 0; i < colors.Count(); ++i) colors[i].WriteToElement(root.AppendElement(""));

  const std::string want = ReadFixture("new_theme.xml");
  const std::string got = XmlDocumentText(doc);
  EXPECT_EQ(got, want) << Diff(got, want);

  // Read back and written again, it does not change.
  EXPECT_EQ(Rewrite(got), want) << Diff(Rewrite(got), want);

  // Writing to a stream gives the same bytes as XmlDocumentText.
  TMemoryStream stream;
  WriteXmlDocument(doc, stream);
  EXPECT_EQ(std::string(stream.Bytes().begin(), stream.Bytes().end()), want);
}

// An element with no children is self-closed, even when the input was "<a></a>". An element
// holding only text stays on one line. Child elements, comments and processing instructions each
// start a new line indented two spaces deeper. Top-level nodes go on separate lines with no
// indent. Spacing around attributes is normalised to one space, single quotes become double, and
// prefixes are kept.
TEST(XmlWriter, LayoutOfChildren) {
  struct Case {
    const char* in;
    const char* want;
  };
  const Case cases[] = {
      {"<a/>", "<a/>"},
      {"<a></a>", "<a/>"},
      {"<a>text</a>", "<a>text</a>"},
      {"<a><b/></a>", "<a>\r\n  <b/>\r\n</a>"},
      {"<a><b><c/></b></a>", "<a>\r\n  <b>\r\n    <c/>\r\n  </b>\r\n</a>"},
      // Text follows directly, and the closing tag follows text directly.
      {"<a><b/>tail</a>", "<a>\r\n  <b/>tail</a>"},
      {"<a>head<b/></a>", "<a>head\r\n  <b/>\r\n</a>"},
      {"<a><b>x</b></a>", "<a>\r\n  <b>x</b>\r\n</a>"},
      // Text right after a comment starts on a new line without indentation.
      {"<a><!--c-->after</a>", "<a>\r\n  <!--c-->\r\nafter</a>"},
      {"<a><b><!--c-->x<c/></b></a>", "<a>\r\n  <b>\r\n    <!--c-->\r\nx\r\n    <c/>\r\n  </b>\r\n</a>"},
      {"<a><?pi data?></a>", "<a>\r\n  <?pi data?>\r\n</a>"},
      {"<!--top--><?pi x?><a/><!--end-->", "<!--top-->\r\n<?pi x?>\r\n<a/>\r\n<!--end-->"},
      {"<a x=\"1\"  y = '2'/>", "<a x=\"1\" y=\"2\"/>"},
      {"<p:a p:x=\"1\"/>", "<p:a p:x=\"1\"/>"},
  };
  for (const Case& c : cases) {
    const std::string got = Rewrite(c.in);
    EXPECT_EQ(got, c.want) << c.in << "\n" << Diff(got, c.want);
  }
}

// Single quotes become double, extra spaces go, the encoding keeps the case it was written in, and
// the blank lines after the declaration become a single CRLF.
TEST(XmlWriter, DeclarationIsRebuiltFromItsParts) {
  struct Case {
    const char* in;
    const char* want;
  };
  const Case cases[] = {
      {"<?xml version='1.0'?><a/>", "<?xml version=\"1.0\"?>\r\n<a/>"},
      {"<?xml version=\"1.0\"   encoding='iso-8859-1' ?><a/>",
       "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<a/>"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n\n<a/>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<a/>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rewrite(c.in), c.want) << c.in;
}

// UTF-8 text as UTF-16 (little or big endian) or UTF-32LE, byte-order mark first.
std::string Wide(std::string_view utf8, int unitBytes, bool bigEndian) {
  std::string out;
  auto unit = [&](std::uint32_t u) {
    for (int i = 0; i < unitBytes; ++i) {
      const int shift = 8 * (bigEndian ? unitBytes - 1 - i : i);
      out += static_cast<char>((u >> shift) & 0xFF);
    }
  };
  // The byte-order mark goes first, so the loader can tell the width and byte order.
  unit(0xFEFF);
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const unsigned char* end = p + utf8.size();
  while (p < end) {
    char32_t cp;
    // Decodes one character from the UTF-8 input and advances by the number of bytes it used.
    p += DecodeUtf8OrLatin1(p, end, cp);
    // In UTF-16 a code point above 0xFFFF becomes a surrogate pair. Worked example: U+1F600 minus
    // 0x10000 is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    if (unitBytes == 2 && cp > 0xFFFF) {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

// A description in UTF-16 or UTF-32 is saved as UTF-8 under a declaration
// that says so; one the writer does produce keeps its declaration.
TEST(XmlWriter, WideDescriptionIsSavedAsUtf8) {
  const std::string body =
      "\r\n<!-- caf\xc3\xa9 \xe2\x82\xac -->\r\n<Sony_Ericsson_theme version=\"4.7\">\r\n"
      "  <N\xc3\xa9 v=\"&#233;\"/>\r\n</Sony_Ericsson_theme>";
  struct Case {
    const char* declared;
    int unitBytes;
    bool bigEndian;
    const char* written;
  };
  const Case cases[] = {
      {"encoding=\"UTF-16\"", 2, false, "encoding=\"UTF-8\""},
      {"encoding=\"utf-16be\" standalone=\"yes\"", 2, true, "encoding=\"UTF-8\" standalone=\"yes\""},
      {"encoding=\"UTF-16LE\"", 2, false, "encoding=\"UTF-8\""},
      {"encoding=\"ISO-10646-UCS-2\"", 2, true, "encoding=\"UTF-8\""},
      {"encoding=\"UTF-32\"", 4, false, "encoding=\"UTF-8\""},
  };
  // Only the encoding pseudo-attribute changes to UTF-8. Standalone stays, and the body comes out
  // byte for byte as the UTF-8 text that was encoded. Loading that output and writing it again
  // must not change it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.declared);
    const std::string in = std::string("<?xml version=\"1.0\" ") + c.declared + "?>" + body;
    XmlDocument doc;
    ASSERT_TRUE(doc.Load(Wide(in, c.unitBytes, c.bigEndian)));
    const std::string out = XmlDocumentText(doc);
    const std::string want = std::string("<?xml version=\"1.0\" ") + c.written + "?>" + body;
    EXPECT_EQ(out, want) << Diff(out, want);
    XmlDocument back;
    ASSERT_TRUE(back.Load(out));
    EXPECT_EQ(XmlDocumentText(back), out);
  }
  // Names the writer does produce stay as they are.
  for (const char* kept : {"UTF-8", "ISO-8859-1", "windows-1252", "UTF-7"}) {
    const std::string text = std::string("<?xml version=\"1.0\" encoding=\"") + kept + "\"?>\r\n<a/>";
    EXPECT_EQ(Rewrite(text), text);
  }
}

// Outside parsers read the saved text back; checked where python3 is present.
TEST(XmlWriter, SavedUtf16DescriptionPassesAnOutsideParser) {
  // A test that cannot run is skipped, not failed.
  if (std::system("python3 -c pass 2>/dev/null") != 0)
    GTEST_SKIP() << "python3 is not installed (scripts/install-deps installs it)";
  XmlDocument doc;
  ASSERT_TRUE(
      doc.Load(Wide("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!-- caf\xc3\xa9 --><r/>", 2, false)));
  const std::string path = ::testing::TempDir() + "velmora_utf16_saved.xml";
  { std::ofstream(path, std::ios::binary) << XmlDocumentText(doc); }
  // Python's minidom parses the saved file, and the script exits non-zero unless the first node is
  // the comment with its text intact. std::system then reports that exit status.
  const std::string check =
      "python3 -c \"import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); "
      "sys.exit(d.childNodes[0].data != ' caf\\u00e9 ')\" " +
      path;
  EXPECT_EQ(std::system(check.c_str()), 0) << check;
  std::remove(path.c_str());
}

// In both places & becomes &amp; and < becomes &lt;, while > stays raw. In the attribute, ", tab,
// CR and LF become references, so reading back does not turn them into spaces. In text they stay
// raw. A multi-byte UTF-8 character becomes a reference to its code point in both.
TEST(XmlWriter, EscapesTextAndAttributeValues) {
  XmlDocument doc;
  XmlNode a = doc.Node().AppendElement("a");
  // Bytes 32 to 126 are written as they are; 31 and 127 just outside them as references.
  a.SetAttribute("v", "a&b<c>d\"e'f\tg\r\nh\x7f\xc3\xa9\xe2\x82\xac\x01\x1f ~");
  a.AppendText("a&b<c>d\"e'f\tg\r\nh\x7f\xc3\xa9\xe2\x82\xac\x01\x1f ~");
  EXPECT_EQ(XmlDocumentText(doc),
            "<a v=\"a&amp;b&lt;c>d&#34;e'f&#9;g&#13;&#10;h&#127;&#233;&#8364;&#1;&#31; ~\">"
            "a&amp;b&lt;c>d\"e'f\tg\r\nh&#127;&#233;&#8364;&#1;&#31; ~</a>");
  // "]]>" may not stand in text.
  XmlDocument cdata;
  // The two CDATA sections and the trailing "]" merge into the text "x]]>y]". In text the ">" of
  // "]]>" is written as &gt;, while the same three characters in the attribute value stay as they
  // are.
  ASSERT_TRUE(cdata.Load("<a b=\"]]>\"><![CDATA[x]]]]><![CDATA[>y]]>]></a>"));
  EXPECT_EQ(XmlDocumentText(cdata), "<a b=\"]]>\">x]]&gt;y]></a>");
}

TEST(XmlWriter, EscapedValuesReadBackUnchanged) {
  // Because CR, LF and tab are escaped as references in attribute values, the value reads back
  // exactly as set. Raw, the loader would fold them to spaces.
  XmlDocument doc;
  const std::string value = "line1\r\nline2\t& \"quoted\" <tag> ]]> \xc3\xa9\xe2\x82\xac";
  doc.Node().AppendElement("a").SetAttribute("v", value);
  XmlDocument back;
  ASSERT_TRUE(back.Load(XmlDocumentText(doc)));
  EXPECT_EQ(back.DocumentElement().Attribute("v").Value(), value);
}

// Names, comments and processing instructions carry their characters raw.
TEST(XmlWriter, RawCharactersFollowTheDeclaredEncoding) {
  struct Case {
    const char* declaration;
    const char* want;
  };
  const Case cases[] = {
      {"version=\"1.0\" encoding=\"ISO-8859-1\"", "\xe9"},
      {"version=\"1.0\" encoding=\"latin1\"", "\xe9"},
      {"version=\"1.0\" encoding=\"windows-1252\"", "\xe9"},
      {"version=\"1.0\" encoding=\"UTF-8\"", "\xc3\xa9"},
      {"version=\"1.0\" encoding=\"utf8\"", "\xc3\xa9"},
      {"version=\"1.0\"", "\xc3\xa9"},
      {nullptr, "\xc3\xa9"},
  };
  // Under ISO-8859-1, latin1 or windows-1252 the character is written as its single byte. Under
  // UTF-8, a declaration without an encoding, or no declaration at all, it is written as UTF-8.
  // Attribute values are not raw, which is why "x" is used for them.
  for (const Case& c : cases) {
    XmlDocument doc;
    if (c.declaration) doc.Node().AppendProcessingInstruction("xml", c.declaration);
    XmlNode e = doc.Node().AppendElement("caf\xc3\xa9");
    e.SetAttribute("n\xc3\xa9", "x");
    e.AppendComment("\xc3\xa9");
    e.AppendProcessingInstruction("p\xc3\xa9", "\xc3\xa9");
    const std::string x = c.want;
    std::string want = "<caf" + x + " n" + x + "=\"x\">\r\n  <!--" + x + "-->\r\n  <?p" + x + " " + x +
                       "?>\r\n</caf" + x + ">";
    if (c.declaration) want = std::string("<?xml ") + c.declaration + "?>\r\n" + want;
    EXPECT_EQ(XmlDocumentText(doc), want) << (c.declaration ? c.declaration : "(none)");
  }
}

// Each case builds an ISO-8859-1 document with one thing it cannot write. WriteXmlDocument must
// throw and leave the stream empty, so the whole tree is checked before the first byte goes out.
// Characters outside the encoding in names, comments and processing instructions cannot be escaped
// as references. A comment holding "-->", a processing instruction holding "?>" and an element
// with no name are refused as well. U+0100 is the first code point past Latin-1.
TEST(XmlWriter, RefusesWhatCannotBeWrittenBeforeWritingAnything) {
  struct Case {
    const char* name;
    void (*build)(XmlNode top);
  };
  const Case cases[] = {
      {"element name above 255", [](XmlNode top) { top.AppendElement("a").AppendElement("x\xe2\x82\xac"); }},
      {"attribute name above 255",
       [](XmlNode top) { top.AppendElement("a").SetAttribute("\xe4\xb8\xad", "1"); }},
      {"comment above 255", [](XmlNode top) { top.AppendElement("a").AppendComment("\xe2\x82\xac"); }},
      {"comment at U+0100", [](XmlNode top) { top.AppendElement("a").AppendComment("\xc4\x80"); }},
      {"pi above 255",
       [](XmlNode top) { top.AppendElement("a").AppendProcessingInstruction("p", "\xf0\x9f\x98\x80"); }},
      {"comment with -->", [](XmlNode top) { top.AppendElement("a").AppendComment("x-->y"); }},
      {"pi with ?>", [](XmlNode top) { top.AppendElement("a").AppendProcessingInstruction("p", "x?>"); }},
      {"element without name", [](XmlNode top) { top.AppendElement("a").AppendElement(""); }},
  };
  for (const Case& c : cases) {
    XmlDocument doc;
    doc.Node().AppendProcessingInstruction("xml", "version=\"1.0\" encoding=\"ISO-8859-1\"");
    c.build(doc.Node());
    TMemoryStream stream;
    EXPECT_THROW(WriteXmlDocument(doc, stream), XmlWriteError) << c.name;
    EXPECT_EQ(stream.Size(), 0) << c.name;
  }
  // U+00FF, the last character ISO-8859-1 holds, is written as its byte.
  XmlDocument latin1;
  latin1.Node().AppendProcessingInstruction("xml", "version=\"1.0\" encoding=\"ISO-8859-1\"");
  latin1.Node().AppendComment("\xc3\xbf");
  EXPECT_EQ(XmlDocumentText(latin1), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<!--\xff-->");
  // The same characters are fine once the declaration names UTF-8.
  XmlDocument doc;
  doc.Node().AppendProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\"");
  doc.Node().AppendElement("x\xe2\x82\xac");
  EXPECT_EQ(XmlDocumentText(doc), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<x\xe2\x82\xac/>");
}

// The error is caught as a StreamError, so code that handles stream failures handles it too. Its
// message gives the code point, the kind of node and the encoding.
TEST(XmlWriter, WriteErrorIsAStreamError) {
  XmlDocument doc;
  doc.Node().AppendProcessingInstruction("xml", "version=\"1.0\" encoding=\"ISO-8859-1\"");
  doc.Node().AppendComment("\xe2\x82\xac");
  try {
    XmlDocumentText(doc);
    FAIL() << "no error";
  } catch (const StreamError& e) {
    EXPECT_STREQ(e.what(), "The character U+20AC in a comment cannot be written in ISO-8859-1");
  }
}

// A Latin-1 description keeps its raw bytes through a load and a save.
TEST(XmlWriter, Latin1DescriptionRoundTripsByteForByte) {
  // The character references in the attribute and the text come back as references, because those
  // bytes fall outside 32 to 126. The raw Latin-1 bytes in the comment and the names come back as
  // the same bytes.
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<!-- caf\xe9 -->\r\n"
      "<Sony_Ericsson_theme version=\"4.7\">\r\n  <Th\xe8me_\xfc Name=\"&#233;t&#233;\">"
      "gr&#252;n</Th\xe8me_\xfc>\r\n</Sony_Ericsson_theme>";
  EXPECT_EQ(Rewrite(text), text) << Diff(Rewrite(text), text);
}

// An empty document writes zero bytes, with no declaration, and so does one that a failed load
// left empty.
TEST(XmlWriter, EmptyDocumentWritesNothing) {
  XmlDocument doc;
  EXPECT_EQ(XmlDocumentText(doc), "");
  doc.Load("not xml");
  EXPECT_EQ(XmlDocumentText(doc), "");
}

}  // namespace
}  // namespace velmora
