#pragma once
// The core shows messages to the user only through this sink: the editor puts
// up message boxes, the CLI writes to stderr, tests record what was shown.
// Lines within a text are joined by character 13.
#include <string>
#include <vector>

namespace velmora {

enum class MessageKind { Information, Warning, Error };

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
};

// Process-wide, like the message boxes it stands for. With no sink set,
// messages go to stderr.
void SetMessageSink(MessageSink* sink);
MessageSink* GetMessageSink();
void ShowMessage(MessageKind kind, const std::string& text);
void ShowMessageWithReason(MessageKind kind, const std::string& text, const std::string& line);

struct HeldMessage {
  MessageKind kind;
  std::string text;
  std::string line;  // the one-line form with its reason, when the core gave one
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
  // The messages held so far, oldest first; none are held afterwards.
  std::vector<HeldMessage> Take();

 private:
  MessageSink* previous_;
  std::vector<HeldMessage> held_;
};

}  // namespace velmora
