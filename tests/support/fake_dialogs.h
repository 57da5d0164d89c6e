#pragma once
// A scripted Dialogs for window tests: records every dialog shown and answers
// from queues. An empty queue answers No / cancel and counts as unanswered, so
// a test can tell an unexpected dialog from an expected one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "shell/dialogs.h"

namespace velmora {

class FakeDialogs : public Dialogs {
 public:
  enum class Kind { Message, Question, OpenFile, SaveFile, Color, Choice };

  struct Shown {
    Kind kind;
    MessageKind icon = MessageKind::Information;  // messages and questions
    QString text;                                 // messages and questions
    QString buttons;                              // "OK", "Yes|No" or the choices joined by |
    FileDialogOptions file;                       // file dialogs
    std::uint32_t color = 0;                      // initial colour of a colour dialog
    std::vector<std::uint32_t> customColors;      // a colour dialog's custom colours
  };

  // Scripted answers, consumed front first.
  std::deque<bool> yesNoAnswers;
  std::deque<int> choiceAnswers;                          // button index; nothing = closed (-1)
  std::deque<std::optional<QString>> fileAnswers;         // nothing = cancel
  std::deque<std::optional<std::uint32_t>> colorAnswers;  // nothing = cancel
  // Colours the user puts into the second custom row in the next colour dialog.
  std::optional<std::vector<std::uint32_t>> userPutsInSecondRow;

  std::vector<Shown> shown;
  // The custom colours as last set; they stay between dialogs, as Qt's do.
  std::vector<std::uint32_t> customColors;
  int customColorCalls = 0;
  int beeps = 0;
  int unanswered = 0;
  // Called as each message box comes up, to look at the windows behind it.
  std::function<void(const Shown&)> onMessage;

  void ShowMessage(MessageKind icon, const QString& text) override {
    shown.push_back({Kind::Message, icon, text, QStringLiteral("OK"), {}, 0, {}});
    if (onMessage) onMessage(shown.back());
  }

  bool AskYesNo(MessageKind icon, const QString& text) override {
    shown.push_back({Kind::Question, icon, text, QStringLiteral("Yes|No"), {}, 0, {}});
    return Take(yesNoAnswers, false);
  }

  int AskChoice(MessageKind icon, const QString& text, const QStringList& buttons) override {
    shown.push_back({Kind::Choice, icon, text, buttons.join(QLatin1Char('|')), {}, 0, {}});
    return Take(choiceAnswers, -1);
  }

  std::optional<QString> OpenFile(const FileDialogOptions& options) override {
    shown.push_back({Kind::OpenFile, MessageKind::Information, {}, {}, options, 0, {}});
    return Take(fileAnswers, std::optional<QString>());
  }

  std::optional<QString> SaveFile(const FileDialogOptions& options) override {
    shown.push_back({Kind::SaveFile, MessageKind::Information, {}, {}, options, 0, {}});
    return Take(fileAnswers, std::optional<QString>());
  }

  std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override {
    shown.push_back({Kind::Color, MessageKind::Information, {}, {}, {}, initial, customColors});
    if (userPutsInSecondRow) {
      // As the user would: the dialog's second row now holds these.
      customColors.resize(2 * kCustomRowLength, 0x00FFFFFFu);
      std::copy(userPutsInSecondRow->begin(), userPutsInSecondRow->end(),
                customColors.begin() + kCustomRowLength);
      userPutsInSecondRow.reset();
    }
    return Take(colorAnswers, std::optional<std::uint32_t>());
  }

  // The custom colours laid out row after row, as SetCustomColorRows leaves them.
  std::vector<std::uint32_t> CustomColorRow(int row) const override {
    const auto begin = static_cast<std::size_t>(row * kCustomRowLength);
    if (customColors.size() < begin + kCustomRowLength) return {};
    return {customColors.begin() + static_cast<std::ptrdiff_t>(begin),
            customColors.begin() + static_cast<std::ptrdiff_t>(begin + kCustomRowLength)};
  }

  void SetCustomColors(const std::vector<std::uint32_t>& colors) override {
    ++customColorCalls;
    customColors = colors;
  }

  void Beep() override { ++beeps; }
  // The pages asked for; whether a browser opens them.
  std::vector<QString> webPages;
  bool browserOpens = false;
  bool OpenWebPage(const QString& url) override {
    webPages.push_back(url);
    return browserOpens;
  }

  // Convenience for assertions.
  int Count(Kind kind) const {
    int n = 0;
    for (const Shown& s : shown) n += s.kind == kind ? 1 : 0;
    return n;
  }
  const Shown* Last() const { return shown.empty() ? nullptr : &shown.back(); }
  void Clear() {
    shown.clear();
    beeps = 0;
    unanswered = 0;
    webPages.clear();
    browserOpens = false;
  }

 private:
  template <typename T>
  T Take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) {
      ++unanswered;
      return fallback;
    }
    fallback = std::move(queue.front());
    queue.pop_front();
    return fallback;
  }
};

}  // namespace velmora
