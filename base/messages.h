#pragma once
// The core shows messages to the user only through this sink: the editor puts
// up message boxes, the CLI writes to stderr, tests record what was shown.
// Lines within a text are joined by character 13.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a text of the core for the translation tools (lupdate takes it for
// QT_TRANSLATE_NOOP); the core itself keeps the English.
#define VELMORA_TRANSLATE_NOOP(context, text) text

namespace velmora {

enum class MessageKind { Information, Warning, Error };

// Gives the translation of a text the core marked (context, English source),
// in UTF-8: a window passes its translation system, the command line and
// scripts keep the English (UntranslatedText).
using TextTranslator = std::function<std::string(const char* context, const char* source)>;
std::string UntranslatedText(const char* context, const char* source);

// A message with parts that vary, kept apart so that a window can translate
// the source and fill the parts in afterwards: "%1" is the first part, "%2"
// the second ... The core and the command line show the English.
struct MessageText {
  const char* context;  // the translation context of source
  const char* source;
  std::vector<std::string> parts;
  // Bit i set: part i is a reason the core marked (context kReasonsContext),
  // which a window translates too; every other part stays as it is.
  unsigned reasonParts = 0;

  std::string English() const { return FillPlaceholders(source, parts); }
  // The source in translate's language, the parts filled in as they are.
  std::string Translated(const TextTranslator& translate) const {
    return FillPlaceholders(translate(context, source), parts);
  }
  // Replaces %1 ... %9 in one pass, so a part that holds "%1" stays as it is.
  static std::string FillPlaceholders(std::string_view source, const std::vector<std::string>& parts);
};

// The context of the core's messages.
inline constexpr char kMessagesContext[] = "Messages";
// The context of the reasons that fill a message's part ("the file is cut
// short"); a window translates such a part where it finds it.
inline constexpr char kReasonsContext[] = "Reasons";

// Also a base of an exception whose text a window can show translated: the
// exception's what() is the English, Form() the source and parts; none for
// an exception made from plain text.
class TranslatableError {
 public:
  TranslatableError() = default;
  explicit TranslatableError(MessageText form) : form_(std::move(form)) {}
  const std::optional<MessageText>& Form() const { return form_; }

 private:
  std::optional<MessageText> form_;
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
  // A message whose reason the core knows but a message box leaves out (its
  // text is fixed word for word): `line` is the message on one line with that
  // reason, e.g. a refused picture's real size or why a theme file gives no
  // entry. The command line prints it; by default the text is shown.
  virtual void ShowMessageWithReason(MessageKind kind, const std::string& text, const std::string& line) {
    (void)line;
    ShowMessage(kind, text);
  }
  // The same, in the form a translation takes; by default shown in English.
  virtual void ShowMessageText(MessageKind kind, const MessageText& text) {
    ShowMessage(kind, text.English());
  }
  virtual void ShowMessageTextWithReason(MessageKind kind, const MessageText& text, const std::string& line) {
    ShowMessageWithReason(kind, text.English(), line);
  }
};

// Process-wide, like the message boxes it stands for. With no sink set,
// messages go to stderr.
void SetMessageSink(MessageSink* sink);
MessageSink* GetMessageSink();
void ShowMessage(MessageKind kind, const std::string& text);
void ShowMessageWithReason(MessageKind kind, const std::string& text, const std::string& line);
void ShowMessage(MessageKind kind, const MessageText& text);
void ShowMessageWithReason(MessageKind kind, const MessageText& text, const std::string& line);

struct HeldMessage {
  MessageKind kind;
  std::string text;
  std::string line;  // the one-line form with its reason, when the core gave one
  // The translatable form, when the message came as one.
  std::optional<MessageText> form = std::nullopt;
};

// Keeps the messages shown while it is the sink, in order, instead of
// showing them, so that a shell can show them once its operation (a load, an
// import) has finished and the window shows the result. Becomes the sink when
// made and puts the previous one back when destroyed.
class MessageHold : public MessageSink {
 public:
  MessageHold();
  ~MessageHold() override;
  MessageHold(const MessageHold&) = delete;
  MessageHold& operator=(const MessageHold&) = delete;

  void ShowMessage(MessageKind kind, const std::string& text) override;
  void ShowMessageWithReason(MessageKind kind, const std::string& text, const std::string& line) override;
  void ShowMessageText(MessageKind kind, const MessageText& text) override;
  void ShowMessageTextWithReason(MessageKind kind, const MessageText& text, const std::string& line) override;
  // The messages held so far, oldest first; none are held afterwards.
  std::vector<HeldMessage> Take();

 private:
  MessageSink* previous_;
  std::vector<HeldMessage> held_;
};

}  // namespace velmora
