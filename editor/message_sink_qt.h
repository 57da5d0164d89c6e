#pragma once
// Routes the core's messages (theme load errors, refused pictures) to the
// shell's dialogs. While a DialogsMessageSink lives it is the process-wide
// sink; the previous sink comes back when it is destroyed.
//
// HeldMessagesQt keeps them back while an operation that changes what the
// window shows (a load, an import) runs, so that no box sits over half of a
// change: they are shown, same words, same order, once it has finished.
#include <functional>

#include "base/messages.h"
#include "shell/dialogs.h"
#include "shell/translated_message.h"

namespace velmora {

class DialogsMessageSink : public MessageSink {
 public:
  explicit DialogsMessageSink(Dialogs& dialogs);
  ~DialogsMessageSink() override;
  DialogsMessageSink(const DialogsMessageSink&) = delete;
  DialogsMessageSink& operator=(const DialogsMessageSink&) = delete;

  void ShowMessage(MessageKind kind, const std::string& text) override;
  void ShowMessageText(MessageKind kind, const MessageText& text) override;

 private:
  Dialogs& dialogs_;
  MessageSink* previous_;
};

class HeldMessagesQt {
 public:
  explicit HeldMessagesQt(Dialogs& dialogs) : dialogs_(dialogs) {}
  HeldMessagesQt(const HeldMessagesQt&) = delete;
  HeldMessagesQt& operator=(const HeldMessagesQt&) = delete;

  // Runs operation with the core's messages, and those given to Show, held;
  // then shows them through the dialogs in the order they came. An exception
  // that leaves operation passes on after them. Inside a running operation
  // it simply runs, its messages joining the outer ones. With `reasons`, a
  // message whose reason the core knows gets it as a second line (a load
  // says why the file is no theme).
  void Run(const std::function<void()>& operation, bool reasons = false);
  // Shows a message of the window's own: now, or after the running operation.
  void Show(MessageKind kind, const QString& text);
  bool Holding() const { return hold_ != nullptr; }

 private:
  Dialogs& dialogs_;
  MessageHold* hold_ = nullptr;
};

}  // namespace velmora
