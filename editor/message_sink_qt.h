#pragma once
// Routes the core's messages (theme load errors, refused pictures) to the
// shell's dialogs. While an instance lives it is the process-wide sink; the
// previous sink comes back when it is destroyed.
#include "editor/dialogs.h"
#include "theme/messages.h"

namespace velmora {

class DialogsMessageSink : public MessageSink {
 public:
  explicit DialogsMessageSink(Dialogs& dialogs);
  ~DialogsMessageSink() override;
  DialogsMessageSink(const DialogsMessageSink&) = delete;
  DialogsMessageSink& operator=(const DialogsMessageSink&) = delete;

  void ShowMessage(MessageKind kind, const std::string& text) override;

 private:
  Dialogs& dialogs_;
  MessageSink* previous_;
};

}  // namespace velmora
