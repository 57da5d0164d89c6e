#pragma once
// The dialogs as the colour panels see them: before the colour dialog opens,
// its custom colours are filled from a source (the main window's background
// pictures), so a colour of the picture is one click away. Everything else
// goes straight to the shared dialogs.
#include <functional>
#include <utility>
#include <vector>

#include "shell/dialogs.h"

namespace velmora {

class PanelColorDialogs : public Dialogs {
 public:
  using ColorSource = std::function<std::vector<std::uint32_t>()>;

  // `dialogs` must outlive this object.
  PanelColorDialogs(Dialogs& dialogs, ColorSource source) : dialogs_(dialogs), source_(std::move(source)) {}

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
  // An empty source leaves the custom colours as the user last had them.
  std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override {
    if (source_) {
      const std::vector<std::uint32_t> colors = source_();
      if (!colors.empty()) dialogs_.SetCustomColors(colors);
    }
    return dialogs_.ChooseColor(initial);
  }
  void SetCustomColors(const std::vector<std::uint32_t>& colors) override {
    dialogs_.SetCustomColors(colors);
  }
  void Beep() override { dialogs_.Beep(); }

 private:
  Dialogs& dialogs_;
  ColorSource source_;
};

}  // namespace velmora
