#include "shell/translated_message.h"

#include <QCoreApplication>

namespace velmora {

QString TranslatedMessage(const MessageText& text) {
  const QString source = QCoreApplication::translate(text.context, text.source);
  // One pass, as the core fills them: a file name holding "%1" stays as it is.
  QString out;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source[i];
    if (c == QLatin1Char('%') && i + 1 < source.size() && source[i + 1] >= QLatin1Char('1') &&
        source[i + 1] <= QLatin1Char('9')) {
      const auto n = static_cast<std::size_t>(source[i + 1].unicode() - '1');
      if (n < text.parts.size()) {
        // A reason the core marked ("the file is cut short") in the user's
        // language; any other part (a name, a number) as it is.
        const std::string& part = text.parts[n];
        out += text.reasonParts & (1u << n) ? QCoreApplication::translate(kReasonsContext, part.c_str())
                                            : QString::fromStdString(part);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace velmora
