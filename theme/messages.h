#pragma once
// The core shows messages to the user only through this sink: the editor puts
// up message boxes, the CLI writes to stderr, tests record what was shown.
// Lines within a text are joined by character 13.
#include <string>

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

}  // namespace velmora
