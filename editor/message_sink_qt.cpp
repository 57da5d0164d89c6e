#include "editor/message_sink_qt.h"

namespace velmora {

DialogsMessageSink::DialogsMessageSink(Dialogs& dialogs)
    : dialogs_(dialogs), previous_(GetMessageSink()) {
  SetMessageSink(this);
}

DialogsMessageSink::~DialogsMessageSink() {
  if (GetMessageSink() == this) SetMessageSink(previous_);
}

void DialogsMessageSink::ShowMessage(MessageKind kind, const std::string& text) {
  dialogs_.ShowMessage(kind, QString::fromStdString(text));
}

}  // namespace velmora
