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
};

// Process-wide, like the message boxes it stands for. With no sink set,
// messages go to stderr.
void SetMessageSink(MessageSink* sink);
MessageSink* GetMessageSink();
void ShowMessage(MessageKind kind, const std::string& text);

struct HeldMessage {
  MessageKind kind;
  std::string text;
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
  // The messages held so far, oldest first; none are held afterwards.
  std::vector<HeldMessage> Take();

 private:
  MessageSink* previous_;
  std::vector<HeldMessage> held_;
};

}  // namespace velmora
