/*
 * Default versions of Dialogs' optional members: two colour rows are flattened into one list for
 * SetCustomColors, reading a row gives nothing, and a web page opens through QDesktopServices.
 */
#include "shell/dialogs.h"

#include <QDesktopServices>
#include <QUrl>

namespace velmora {

void Dialogs::SetCustomColorRows(const std::vector<std::uint32_t>& first,
                                 const std::vector<std::uint32_t>& second) {
  // Every slot starts white in the core's layout, so rows shorter than kCustomRowLength leave
  // blanks.
  std::vector<std::uint32_t> flat(2 * kCustomRowLength, 0x00FFFFFFu);
  for (std::size_t i = 0; i < first.size() && i < kCustomRowLength; ++i) flat[i] = first[i];
  for (std::size_t i = 0; i < second.size() && i < kCustomRowLength; ++i)
    flat[kCustomRowLength + i] = second[i];
  SetCustomColors(flat);
}

std::vector<std::uint32_t> Dialogs::CustomColorRow(int) const { return {}; }

bool Dialogs::OpenWebPage(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace velmora
