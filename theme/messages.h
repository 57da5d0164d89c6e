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

}  // namespace velmora
