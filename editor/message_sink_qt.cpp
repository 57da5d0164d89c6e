#include "editor/message_sink_qt.h"

#include <QCoreApplication>
#include <exception>
#include <vector>

namespace velmora {

DialogsMessageSink::DialogsMessageSink(Dialogs& dialogs) : dialogs_(dialogs), previous_(GetMessageSink()) {
  SetMessageSink(this);
}

DialogsMessageSink::~DialogsMessageSink() {
  if (GetMessageSink() == this) SetMessageSink(previous_);
}

void DialogsMessageSink::ShowMessage(MessageKind kind, const std::string& text) {
  dialogs_.ShowMessage(kind, QString::fromStdString(text));
}

void DialogsMessageSink::ShowMessageText(MessageKind kind, const MessageText& text) {
  dialogs_.ShowMessage(kind, TranslatedMessage(text));
}

void HeldMessagesQt::Run(const std::function<void()>& operation) {
  if (hold_) {
    operation();
    return;
  }
  std::vector<HeldMessage> held;
  std::exception_ptr error;
  {
    MessageHold hold;
    hold_ = &hold;
    try {
      operation();
    } catch (...) {
      error = std::current_exception();
    }
    hold_ = nullptr;
    held = hold.Take();
  }
  for (const HeldMessage& m : held)
    dialogs_.ShowMessage(m.kind, m.form ? TranslatedMessage(*m.form) : QString::fromStdString(m.text));
  if (error) std::rethrow_exception(error);
}

void HeldMessagesQt::Show(MessageKind kind, const QString& text) {
  if (hold_)
    hold_->ShowMessage(kind, text.toStdString());
  else
    dialogs_.ShowMessage(kind, text);
}

}  // namespace velmora
