#include "shell/locale_text.h"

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
  // Powers of 1024 with the names people know (KB, MB), as the file managers
  // of the older systems these themes come from show them.
  return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace velmora
