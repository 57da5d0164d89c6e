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

namespace {

// The reason alone: the one-line form is the English text, ": ", the reason.
QString ReasonOf(const HeldMessage& m) {
  const std::string prefix = m.text + ": ";
  if (m.line.compare(0, prefix.size(), prefix) == 0)
    return QString::fromStdString(m.line.substr(prefix.size()));
  return QString::fromStdString(m.line);
}

}  // namespace

void HeldMessagesQt::Run(const std::function<void()>& operation, bool reasons) {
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
  for (const HeldMessage& m : held) {
    QString text = m.form ? TranslatedMessage(*m.form) : QString::fromStdString(m.text);
    if (reasons && !m.line.empty()) text += QLatin1Char('\r') + ReasonOf(m);
    dialogs_.ShowMessage(m.kind, text);
  }
  if (error) std::rethrow_exception(error);
}

void HeldMessagesQt::Show(MessageKind kind, const QString& text) {
  if (hold_)
    hold_->ShowMessage(kind, text.toStdString());
  else
    dialogs_.ShowMessage(kind, text);
}

}  // namespace velmora
