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

// The reason alone, where the one-line form is the English text, ": ", the
// reason (a theme file's); empty for other forms (a refused picture's box
// keeps its fixed words).
QString ReasonOf(const HeldMessage& m) {
  const std::string prefix = m.text + ": ";
  if (m.line.size() > prefix.size() && m.line.compare(0, prefix.size(), prefix) == 0)
    return QString::fromStdString(m.line.substr(prefix.size()));
  return {};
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
    // A reason the core marked is shown in the user's language.
    if (const QString reason = reasons ? ReasonOf(m) : QString(); !reason.isEmpty())
      text += QLatin1Char('\r') + QCoreApplication::translate(kReasonsContext, reason.toUtf8().constData());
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
