#pragma once
// Writes an XmlDocument as the exact text of a theme description. The output
// is always formatted:
// - top-level nodes separated by CR LF, no line end after the last;
// - inside an element at depth d (the root's children have depth 1) each child
//   element, comment and processing instruction starts on a new line indented
//   by 2 x d spaces; text follows directly, except text right after a comment,
//   which starts with CR LF; the closing tag of an element with children goes
//   on its own line indented like its opening tag unless its last child is text;
//   indentation stops growing below depth 64 so that absurdly deep documents
//   are not blown up quadratically (they load back the same);
// - "<?target data?>", "<!--text-->", "<name a=\"v\"/>" or "<name>...</name>";
// - in text and attribute values & and < are escaped, in values also " as
//   &#34; and tab, CR and LF as &#9;, &#13; and &#10; (raw, they would be read
//   back as spaces); in text > only after "]]"; tab and ASCII 32-126 otherwise
//   stand as they are, text keeps raw CR and LF, and every other character is
//   a decimal reference.
//
// Names, comments and processing instructions are written as raw characters:
// as UTF-8 when the declaration names UTF-8 or no encoding, otherwise as one
// byte per character (ISO-8859-1). A declaration naming UTF-16 or UTF-32 (or
// a variant) is written naming UTF-8, and the text is UTF-8: the writer makes
// no wide text. A character above 255 in the ISO-8859-1 case, a
// comment holding "-->", processing-instruction data holding "?>" or an
// element without a name throw XmlWriteError before anything is written.
#include <cstddef>
#include <string>

#include "base/stream.h"
#include "theme/xml_document.h"

namespace velmora {

struct XmlWriteError : StreamError {
  using StreamError::StreamError;
};

// The bytes of the whole document. A good guess of their number (the size of
// the text the document was read from, say) saves growing the buffer.
std::string XmlDocumentText(const XmlDocument& doc, std::size_t expectedSize = 0);
// Writes those bytes to the stream at its position.
void WriteXmlDocument(const XmlDocument& doc, TStream& stream);

}  // namespace velmora
