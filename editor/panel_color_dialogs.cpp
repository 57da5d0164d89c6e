/*
 * Wraps the shared dialogs so that ChooseColor fills both custom-colour rows first and saves the
 * user row afterwards. The first row gets up to kCustomRowLength colours from the source. The
 * second gets the stored user colours, padded with 0x00FFFFFF. An edited second row is written
 * back to the settings.
 */
#include "editor/panel_color_dialogs.h"

#include <exception>

#include <QStringList>

#include "base/color_value.h"
#include "shell/command_guard.h"
#include "shell/settings_store.h"

namespace velmora {

namespace {

std::vector<std::uint32_t> ReadUserColors(const SettingsStore& store) {
  std::vector<std::uint32_t> colors;
  // Hand-edited entries that are no colour are skipped, not shown as black.
  for (const QString& text : store.Read(kUserColors)) {
    // Stops at one row's worth, so any longer stored list is cut.
    if (colors.size() >= static_cast<std::size_t>(Dialogs::kCustomRowLength)) break;
    if (const auto color = ParseColorText(text.toStdString())) colors.push_back(*color);
  }
  return colors;
}

}  // namespace

std::optional<std::uint32_t> PanelColorDialogs::ChooseColor(std::uint32_t initial) {
  std::vector<std::uint32_t> picture = source_ ? source_() : std::vector<std::uint32_t>{};
  if (picture.size() > static_cast<std::size_t>(kCustomRowLength)) picture.resize(kCustomRowLength);
  std::vector<std::uint32_t> user = ReadUserColors(store_);
  user.resize(kCustomRowLength, 0x00FFFFFFu);
  dialogs_.SetCustomColorRows(picture, user);
  const std::optional<std::uint32_t> chosen = dialogs_.ChooseColor(initial);

  const std::vector<std::uint32_t> after = dialogs_.CustomColorRow(1);
  // after is compared with the padded row that was shown, so closing without edits writes nothing.
  if (!after.empty() && after != user) {
    QStringList texts;
    for (std::uint32_t c : after) texts << QString::fromStdString(ColorToColorText(c));
    try {
      store_.Write(kUserColors, texts);
    } catch (...) {
      // The colour chosen still counts; only keeping the row failed.
      dialogs_.ShowMessage(MessageKind::Error, CommandErrorText(std::current_exception()));
    }
  }
  return chosen;
}

}  // namespace velmora
