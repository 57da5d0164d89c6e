/*
 * Checks how XmlDocument loads text into a tree, how the tree is edited through XmlNode and
 * XmlAttribute handles, and how it stands up to deep, huge or entity-laden input. Two helpers
 * flatten a node's children or attributes into strings, so a whole list is compared in one
 * expectation. The load cases cover folding of white space, CDATA, references, encodings and input
 * that fails to parse. Several tests write the tree back with XmlDocumentText from the writer and
 * load that text again, so they check the reader and the writer together.
 */
#include "theme/xml_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/stream.h"
#include "theme/xml_writer.h"

namespace velmora {
namespace {

// Gives one string per direct child: an element by its name, text and comments with a "#text:" or
// "#comment:" prefix, and a processing instruction as "?name:value". Any other kind becomes a bare
// "?", which no expected list holds, so a node of an unexpected kind fails the comparison.
std::vector<std::string> ChildNames(XmlNode node) {
  std::vector<std::string> names;
  for (XmlNode c : node.Children()) {
    switch (c.Type()) {
      case XmlNodeType::Element:
        names.push_back(c.Name());
        break;
      case XmlNodeType::Text:
        names.push_back("#text:" + c.Value());
        break;
      case XmlNodeType::Comment:
        names.push_back("#comment:" + c.Value());
        break;
      // Appended: g++ 12 warns falsely (-Wrestrict) on "?" + string.
      case XmlNodeType::ProcessingInstruction:
        names.push_back(std::string("?").append(c.Name()).append(":").append(c.Value()));
        break;
      default:
        names.push_back("?");
        break;
    }
  }
  return names;
}

// Lists attributes as "name=value" in their stored order, which lets tests see where SetAttribute
// puts one.
std::vector<std::string> AttributeNames(XmlNode node) {
  std::vector<std::string> names;
  for (XmlAttribute a : node.Attributes()) names.push_back(a.Name() + "=" + a.Value());
  return names;
}

// Runs of spaces, tabs and line breaks fold to one space and are trimmed at both ends. Text that
// is only white space between elements disappears. References to tab, line feed and carriage
// return fold like raw white space: "&#10;x&#9;&#9;y&#13;" gives "x y". CDATA that holds only
// spaces leaves no child at all.
TEST(XmlDocumentLoad, FoldsAndTrimsText) {
  struct Case {
    const char* in;
    std::vector<std::string> children;
  };
  const std::vector<Case> cases = {
      {"<a>  one \t two\r\n\r\n three  </a>", {"#text:one two three"}},
      {"<a>\n  <b/>\n  <c/>\n</a>", {"b", "c"}},
      {"<a> x <!-- c --> y </a>", {"#text:x", "#comment: c ", "#text:y"}},
      // CDATA and neighbouring text merge into one folded text.
      {"<a>x <![CDATA[ <raw>  & ]]> y</a>", {"#text:x <raw> & y"}},
      {"<a><![CDATA[   ]]></a>", {}},
      {"<a>&#10;x&#9;&#9;y&#13;</a>", {"#text:x y"}},
      {"<a>&lt;&amp;&gt;&quot;&apos;</a>", {"#text:<&>\"'"}},
  };
  for (const Case& c : cases) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Load(c.in)) << c.in;
    EXPECT_EQ(ChildNames(doc.DocumentElement()), c.children) << c.in;
  }
}

// The document node keeps the prolog as children. The declaration is a processing instruction
// named "xml" whose single quotes come back as double quotes. Processing-instruction data loses
// only its leading white space. In attribute values a raw tab or newline becomes a space, while a
// character reference keeps its character.
TEST(XmlDocumentLoad, KeepsCommentsPisAndAttributeWhiteSpaceRules) {
  XmlDocument doc;
  ASSERT_TRUE(
      doc.Load("<?xml version='1.0'?>\n<!--  top  -->\n<?app  some data ?>\n"
               "<r a=\"x\ty\nz\" b=\"&#10;\"/>"));
  EXPECT_EQ(ChildNames(doc.Node()),
            (std::vector<std::string>{"?xml:version=\"1.0\"", "#comment:  top  ", "?app:some data ", "r"}));
  XmlNode r = doc.DocumentElement();
  EXPECT_EQ(r.Attribute("a").Value(), "x y z");  // raw white space in values is a space
  EXPECT_EQ(r.Attribute("b").Value(), "\n");     // a reference is kept
}

// Each input is loaded into a document that already holds "<old/>". A failed Load must return
// false and also drop the earlier tree. The cases are empty input, a missing or mismatched end
// tag, unquoted or unfinished attributes, a prolog with no root element, stray bytes after the
// root, and a byte-order mark followed by too little to parse.
TEST(XmlDocumentLoad, WhatDoesNotParseLeavesTheDocumentEmpty) {
  const char* cases[] = {"",
                         "   ",
                         "not xml",
                         "<a>",
                         "<a></b>",
                         "<a x=1/>",
                         "<a x=\"1\" x=\"",
                         "<!-- only a comment -->",
                         "<?xml version=\"1.0\"?>",
                         "<a/>\xff<",
                         "\xfe\xff\x00<"};
  for (const char* in : cases) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Load("<old/>"));
    EXPECT_FALSE(doc.Load(in)) << in;
    EXPECT_TRUE(doc.Empty()) << in;
    EXPECT_FALSE(doc.DocumentElement()) << in;
  }
}

// Every expected value is UTF-8, so the loader converts whatever it reads. A declared Latin-1
// name, in either spelling or quoting, maps each byte to one character. Without a declaration, or
// under UTF-8, valid sequences stay as they are and stray bytes are read as Latin-1. A UTF-8
// byte-order mark wins over a Latin-1 declaration. UTF-16 is read little-endian with a mark and
// big-endian without one.
TEST(XmlDocumentLoad, FollowsTheEncoding) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string want;
  };
  const std::string e = "\xc3\xa9";  // U+00E9 in UTF-8
  // The UTF-16 cases pass explicit lengths (22 and 20 bytes) because their literals hold NUL
  // bytes, which would otherwise end the string early.
  const std::vector<Case> cases = {
      {"utf-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a v=\"\xc3\xa9\"/>", e},
      {"nothing declared", "<a v=\"\xc3\xa9\"/>", e},
      {"latin-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xe9\"/>", e},
      {"latin-1 in single quotes", "<?xml version='1.0' encoding='latin1'?><a v=\"\xe9\"/>", e},
      // Valid UTF-8 in a Latin-1 document is two Latin-1 characters.
      {"latin-1 declared, utf-8 bytes", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xc3\xa9\"/>",
       "\xc3\x83\xc2\xa9"},
      // Bytes that are not UTF-8 are read as Latin-1, valid sequences as UTF-8.
      {"utf-8 declared, stray byte", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a v=\"\xe9\xc3\xa9\"/>",
       e + e},
      {"nothing declared, stray bytes", "<a v=\"\xe9\xc3\"/>", e + "\xc3\x83"},
      {"utf-8 bom beats the declaration",
       "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xc3\xa9\"/>", e},
      {"utf-16le with bom", std::string("\xff\xfe<\0a\0 \0v\0=\0\"\0\xe9\0\"\0/\0>\0", 22), e},
      {"utf-16be without bom", std::string("\0<\0a\0 \0v\0=\0\"\0\xe9\0\"\0/\0>", 20), e},
  };
  for (const Case& c : cases) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Load(c.bytes)) << c.name;
    EXPECT_EQ(doc.DocumentElement().Attribute("v").Value(), c.want) << c.name;
  }
}

// Element names and comment text go through the same Latin-1 conversion as attribute values. The
// comment is the second child of the document node because the declaration comes first.
// DeclaredEncoding returns the name as it was written.
TEST(XmlDocumentLoad, NamesAndCommentsDecodeLikeValues) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Load("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><!--\xe9--><caf\xe9/>"));
  EXPECT_EQ(doc.DocumentElement().Name(), "caf\xc3\xa9");
  EXPECT_EQ(doc.Node().FirstChild().NextSibling().Value(), "\xc3\xa9");
  EXPECT_EQ(doc.DeclaredEncoding(), "ISO-8859-1");
}

// Loading starts at the stream's current position, so the two leading 'x' bytes, which would not
// parse, are skipped. The rest of the stream is consumed, which leaves Remaining() at 0.
TEST(XmlDocumentLoad, LoadFromStreamReadsFromThePosition) {
  TMemoryStream stream(std::vector<std::uint8_t>{'x', 'x', '<', 'a', '/', '>'});
  stream.SetPosition(2);
  XmlDocument doc;
  EXPECT_TRUE(doc.LoadFromStream(stream));
  EXPECT_EQ(doc.DocumentElement().Name(), "a");
  EXPECT_EQ(stream.Remaining(), 0);
}

// Name() keeps the prefix. LocalName, HasLocalName, FindChildElement and FindAttributeByLocalName
// compare only the part after the colon, and ignore letter case. A prefixed name passed to
// HasLocalName therefore never matches. FindChildElement returns the first match: "s:Media_icon",
// not the later "Media_ICON".
TEST(XmlDocumentTree, LookupsUseLocalNamesAndIgnoreCase) {
  XmlDocument doc;
  ASSERT_TRUE(
      doc.Load("<t:Sony_Ericsson_theme><!--x--><other/><s:Media_icon x:COLOR=\"1\" version=\"v\"/>"
               "<Media_ICON/></t:Sony_Ericsson_theme>"));
  XmlNode root = doc.DocumentElement();
  EXPECT_EQ(root.Name(), "t:Sony_Ericsson_theme");
  EXPECT_EQ(root.LocalName(), "Sony_Ericsson_theme");
  EXPECT_TRUE(root.HasLocalName("sony_ericsson_THEME"));
  EXPECT_FALSE(root.HasLocalName("t:Sony_Ericsson_theme"));

  XmlNode icon = root.FindChildElement("media_icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon.Name(), "s:Media_icon");
  EXPECT_EQ(icon.FindAttributeByLocalName("color").Name(), "x:COLOR");
  EXPECT_EQ(icon.FindAttributeByLocalName("color").LocalName(), "COLOR");
  EXPECT_TRUE(icon.FindAttributeByLocalName("Color").HasLocalName("color"));
  // Attribute(name) is exact.
  EXPECT_FALSE(icon.Attribute("COLOR"));
  EXPECT_FALSE(icon.Attribute("Version"));
  EXPECT_EQ(icon.Attribute("version").Value(), "v");
  // A comment is never found as an element.
  EXPECT_FALSE(root.FindChildElement("x"));
  EXPECT_EQ(root.FirstChild().Type(), XmlNodeType::Comment);
}

// Setting an attribute that already exists removes it from its place and appends it with the new
// value. Trace: Color moves from second to last, then "a" moves behind it. Removing by name
// returns false once the name is gone. Removing by handle takes out FirstAttribute, here "b=2".
TEST(XmlDocumentTree, SetAttributeMovesItToTheEnd) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Load("<e a=\"1\" Color=\"0x000000\" b=\"2\"/>"));
  XmlNode e = doc.DocumentElement();
  e.SetAttribute("Color", "0xff0000");
  EXPECT_EQ(AttributeNames(e), (std::vector<std::string>{"a=1", "b=2", "Color=0xff0000"}));
  e.SetAttribute("a", "3");
  EXPECT_EQ(AttributeNames(e), (std::vector<std::string>{"b=2", "Color=0xff0000", "a=3"}));
  // Names match exactly: another letter case is another attribute.
  e.SetAttribute("color", "x");
  EXPECT_EQ(AttributeNames(e), (std::vector<std::string>{"b=2", "Color=0xff0000", "a=3", "color=x"}));
  EXPECT_TRUE(e.RemoveAttribute("Color"));
  EXPECT_FALSE(e.RemoveAttribute("Color"));
  EXPECT_TRUE(e.RemoveAttribute(e.FirstAttribute()));
  EXPECT_EQ(AttributeNames(e), (std::vector<std::string>{"a=3", "color=x"}));
  e.RemoveAttributes();
  EXPECT_FALSE(e.HasAttributes());
  // Only elements carry attributes.
  EXPECT_FALSE(doc.Node().SetAttribute("a", "b"));
}

// InsertChildBefore, InsertChildAfter and PrependChild take a node kind and return a node with no
// name or value, which is filled in afterwards. RemoveChild returns false and changes nothing for
// a grandchild or an empty handle. In the refusals below, a comment takes no children and no name,
// an element takes no value (Value() stays ""), and a document node cannot be appended as a child.
TEST(XmlDocumentTree, CreatesInsertsAndRemovesNodes) {
  XmlDocument doc;
  XmlNode root = doc.Node().AppendElement("root");
  XmlNode b = root.AppendElement("b");
  XmlNode a = root.InsertChildBefore(XmlNodeType::Element, b);
  a.SetName("a");
  XmlNode c = root.InsertChildAfter(XmlNodeType::Comment, b);
  c.SetValue("c");
  root.PrependChild(XmlNodeType::Text).SetValue("t");
  root.AppendText("u");
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"#text:t", "a", "b", "#comment:c", "#text:u"}));
  EXPECT_EQ(root.LastChild().PreviousSibling(), c);
  EXPECT_EQ(b.Parent(), root);

  EXPECT_TRUE(root.RemoveChild(b));
  EXPECT_FALSE(root.RemoveChild(a.AppendElement("deep")));  // not a direct child
  EXPECT_FALSE(root.RemoveChild(XmlNode()));
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"#text:t", "a", "#comment:c", "#text:u"}));
  root.RemoveChildren();
  EXPECT_FALSE(root.HasChildren());

  // Kinds that cannot go where asked are refused.
  EXPECT_FALSE(c.AppendElement("x"));
  EXPECT_FALSE(root.AppendChild(XmlNodeType::Document));
  EXPECT_FALSE(c.SetName("x"));
  EXPECT_FALSE(root.SetValue("x"));
  EXPECT_EQ(root.Value(), "");

  doc.Clear();
  EXPECT_TRUE(doc.Empty());
}

// On a default-constructed handle every reader returns "", None, false or another empty handle,
// and every editing call returns false or does nothing. Even HasLocalName("") is false. An empty
// handle is also refused as an argument, as in RemoveChild and InsertChildBefore.
TEST(XmlDocumentTree, EmptyHandlesAreSafe) {
  XmlNode n;
  XmlAttribute a;
  EXPECT_TRUE(n.Empty());
  EXPECT_EQ(n.Type(), XmlNodeType::None);
  EXPECT_EQ(n.Name(), "");
  EXPECT_EQ(n.LocalName(), "");
  EXPECT_EQ(n.Value(), "");
  EXPECT_FALSE(n.HasLocalName(""));
  EXPECT_FALSE(n.SetName("x"));
  EXPECT_FALSE(n.SetValue("x"));
  EXPECT_FALSE(n.Parent() || n.FirstChild() || n.LastChild() || n.NextSibling() || n.PreviousSibling());
  EXPECT_FALSE(n.FindChildElement("x"));
  EXPECT_FALSE(n.HasAttributes() || n.HasChildren());
  EXPECT_FALSE(n.Attribute("x") || n.FindAttributeByLocalName("x") || n.SetAttribute("x", "y"));
  EXPECT_FALSE(n.RemoveAttribute("x") || n.RemoveAttribute(a) || n.RemoveChild(n));
  n.RemoveAttributes();
  n.RemoveChildren();
  EXPECT_FALSE(n.AppendElement("x") || n.AppendText("x") || n.AppendComment("x") ||
               n.AppendProcessingInstruction("x", "y") || n.InsertChildBefore(XmlNodeType::Element, n));
  EXPECT_EQ(n.Children().begin(), n.Children().end());
  EXPECT_EQ(a.Name(), "");
  EXPECT_EQ(a.Value(), "");
  EXPECT_FALSE(a.HasLocalName(""));
  EXPECT_FALSE(a.SetValue("x"));
  EXPECT_FALSE(a.Next() || a.Previous());
}

// A handle taken before the move still names the same node, and still reads its name, once the
// tree belongs to the new document.
TEST(XmlDocumentTree, MovedDocumentKeepsItsHandles) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Load("<a><b/></a>"));
  XmlNode b = doc.DocumentElement().FirstChild();
  XmlDocument other(std::move(doc));
  EXPECT_EQ(other.DocumentElement().FirstChild(), b);
  EXPECT_EQ(b.Name(), "b");
}

// Hostile input: nothing may blow the stack, expand or hang.
TEST(XmlDocumentHostile, DeepNestingLoadsAndWrites) {
  // With 100000 levels, NestsDeeperThan(n) is true for 99999 and false for 100000, so it means
  // strictly deeper than n. The size bound allows, per level, two tags of at most 2 + 128 + 4
  // bytes each: 100000 × 2 × 134 = 26,800,000 bytes.
  constexpr int kDepth = 100000;
  std::string text;
  text.reserve(kDepth * 8);
  for (int i = 0; i < kDepth; ++i) text += "<e>";
  text += "x";
  for (int i = 0; i < kDepth; ++i) text += "</e>";
  XmlDocument doc;
  ASSERT_TRUE(doc.Load(text));
  EXPECT_EQ(doc.LoadedDepth(), kDepth);
  EXPECT_TRUE(doc.NestsDeeperThan(kDepth - 1));
  EXPECT_FALSE(doc.NestsDeeperThan(kDepth));
  const std::string out = XmlDocumentText(doc);
  // Indentation stops growing at 128 spaces, so the text stays linear in the
  // depth (it would be some 20 GB otherwise).
  EXPECT_LT(out.size(), std::size_t{kDepth} * 2 * (2 + 128 + 4));
  // The outer level has no indent and the second has two spaces. The innermost element sits on one
  // line with its text, at the 128-space cap. Loading that output and writing it again gives the
  // same text, so the capped indentation is read back as white space that can be ignored.
  EXPECT_EQ(out.substr(0, 10), "<e>\r\n  <e>");
  EXPECT_EQ(out.substr(out.size() - 14), "\r\n  </e>\r\n</e>");
  EXPECT_NE(out.find("\r\n" + std::string(128, ' ') + "<e>x</e>\r\n" + std::string(128, ' ') + "</e>"),
            std::string::npos);
  XmlDocument back;
  ASSERT_TRUE(back.Load(out));
  EXPECT_EQ(XmlDocumentText(back), out);
}

// Comments, processing instructions and text add no level, and the deepest chain of elements sets
// the depth: a > c > d gives 3. A load that fails reports 0.
TEST(XmlDocumentTree, LoadedDepthCountsElementsOnly) {
  const struct {
    const char* text;
    int depth;
  } cases[] = {
      {"<a/>", 1},
      {"<!-- c --><?pi x?><a>text<b><!-- c --></b><c><d/></c></a>", 3},
      {"<a><b><c/></b></a><!-- after -->", 3},
      {"<a", 0},  // not well-formed: nothing loaded
  };
  for (const auto& c : cases) {
    XmlDocument doc;
    doc.Load(c.text);
    EXPECT_EQ(doc.LoadedDepth(), c.depth) << c.text;
  }
}

// Each entity lolN holds ten references to lol(N-1), so expanding lol9 would give 10^9 copies of
// "lol", about 3 GB. Loading must succeed and keep "&lol9;" as literal text, both in the content
// and in the attribute. When written, the DOCTYPE is dropped and the ampersand is escaped, so the
// text can no longer act as a reference.
TEST(XmlDocumentHostile, EntitiesAreNeverExpanded) {
  std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
  text += "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n";
  for (int i = 2; i <= 9; ++i)
    text += "<!ENTITY lol" + std::to_string(i) + " \"" + [&] {
      std::string s;
      for (int k = 0; k < 10; ++k) s += "&lol" + std::to_string(i - 1) + ";";
      return s;
    }() + "\">\n";
  text += "]>\n<lolz a=\"&lol9;\">&lol9;</lolz>";
  XmlDocument doc;
  ASSERT_TRUE(doc.Load(text));
  EXPECT_EQ(doc.DocumentElement().FirstChild().Value(), "&lol9;");
  EXPECT_EQ(doc.DocumentElement().Attribute("a").Value(), "&lol9;");
  // The DOCTYPE is not kept, and the reference comes back as plain text.
  EXPECT_EQ(XmlDocumentText(doc), "<?xml version=\"1.0\"?>\r\n<lolz a=\"&amp;lol9;\">&amp;lol9;</lolz>");
}

TEST(XmlDocumentHostile, LargeDescriptionLoadsAndWrites) {
  // About 50 MB of elements, attributes, text and comments.
  const std::string item =
      "<Media_item Color=\"0x123456\" name=\"caf&#233; &amp; more\">some   text\n here</Media_item>"
      "<!-- a comment -->\n";
  std::string text = "<?xml version=\"1.0\"?><Sony_Ericsson_theme version=\"4.7\">";
  // Count is the number of whole items that fit in 50,000,000 bytes.
  const std::size_t count = 50'000'000 / item.size();
  text.reserve(count * item.size() + 100);
  for (std::size_t i = 0; i < count; ++i) text += item;
  text += "</Sony_Ericsson_theme>";
  XmlDocument doc;
  ASSERT_TRUE(doc.Load(text));
  text.clear();
  text.shrink_to_fit();
  const std::string out = XmlDocumentText(doc);
  // Each item is written with its text folded to "some text here", the é written back as &#233;,
  // and the item and its comment each on their own line indented two spaces. The exact size check
  // then catches even one extra byte per item.
  const std::string written =
      "\r\n  <Media_item Color=\"0x123456\" name=\"caf&#233; &amp; more\">some text here</Media_item>"
      "\r\n  <!-- a comment -->";
  EXPECT_EQ(out.size(),
            std::string("<?xml version=\"1.0\"?>\r\n<Sony_Ericsson_theme version=\"4.7\">").size() +
                count * written.size() + std::string("\r\n</Sony_Ericsson_theme>").size());
  EXPECT_NE(out.find(written), std::string::npos);
}

}  // namespace
}  // namespace velmora
