#include "shell/locale_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace velmora {

QString DecimalText(const std::string& number) {
  const QString text = QString::fromStdString(number);
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  if (!ok) return text;
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  const int decimals = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
  return QLocale().toString(value, 'f', decimals);
}

QString DataSizeText(std::int64_t bytes) {
  if (bytes >= 0 && bytes < 1024) {
    // Qt's own word for bytes takes no plural forms ("900 байты").
    const int n = static_cast<int>(bytes);
    //: The same translation as for "%n bytes": this one is used when the number is 1.
    if (n == 1) return QCoreApplication::translate("DataSize", "%n byte", nullptr, n);
    //: The same translation as for "%n byte": this one is used when the number is not 1.
    return QCoreApplication::translate("DataSize", "%n bytes", nullptr, n);
  }
  // Powers of 1024 with the units people know (kB, MB) in the language's
  // own spelling, as the file managers of the older systems show them.
  return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace velmora
