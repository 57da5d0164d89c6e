#pragma once
// The dialogs as the colour panels see them: before the colour dialog opens,
// the first row of its custom colours is filled from a source (the main
// colours of the theme's background pictures, blank without any), so a
// colour of the picture is one click away; the second row is the user's,
// kept in the settings across themes and runs. Everything else goes straight
// to the shared dialogs.
#include <functional>
#include <utility>
#include <vector>

#include "shell/dialogs.h"

namespace velmora {

class SettingsStore;

class PanelColorDialogs : public Dialogs {
 public:
  using ColorSource = std::function<std::vector<std::uint32_t>()>;

  // `dialogs` and `store` must outlive this object.
  PanelColorDialogs(Dialogs& dialogs, ColorSource source, const SettingsStore& store)
      : dialogs_(dialogs), source_(std::move(source)), store_(store) {}

  void ShowMessage(MessageKind icon, const QString& text) override { dialogs_.ShowMessage(icon, text); }
  bool AskYesNo(MessageKind icon, const QString& text) override { return dialogs_.AskYesNo(icon, text); }
  int AskChoice(MessageKind icon, const QString& text, const QStringList& buttons) override {
    return dialogs_.AskChoice(icon, text, buttons);
  }
  std::optional<QString> OpenFile(const FileDialogOptions& options) override {
    return dialogs_.OpenFile(options);
  }
  std::optional<QString> SaveFile(const FileDialogOptions& options) override {
    return dialogs_.SaveFile(options);
  }
  std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override;
  void SetCustomColors(const std::vector<std::uint32_t>& colors) override {
    dialogs_.SetCustomColors(colors);
  }
  void SetCustomColorRows(const std::vector<std::uint32_t>& first,
                          const std::vector<std::uint32_t>& second) override {
    dialogs_.SetCustomColorRows(first, second);
  }
  std::vector<std::uint32_t> CustomColorRow(int row) const override { return dialogs_.CustomColorRow(row); }
  void Beep() override { dialogs_.Beep(); }
  bool OpenWebPage(const QString& url) override { return dialogs_.OpenWebPage(url); }

 private:
  Dialogs& dialogs_;
  ColorSource source_;
  const SettingsStore& store_;
};

}  // namespace velmora
