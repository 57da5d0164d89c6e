#include "base/messages.h"

#include <cstdio>
#include <utility>

namespace velmora {
namespace {
MessageSink* g_sink = nullptr;
}

void SetMessageSink(MessageSink* sink) { g_sink = sink; }
MessageSink* GetMessageSink() { return g_sink; }

void ShowMessage(MessageKind kind, const std::string& text) {
  if (g_sink) {
    g_sink->ShowMessage(kind, text);
    return;
  }
  std::string shown = text;
  for (char& c : shown)
    if (c == '\r') c = '\n';
  std::fprintf(stderr, "%s\n", shown.c_str());
}

void ShowMessageWithReason(MessageKind kind, const std::string& text, const std::string& line) {
  if (g_sink)
    g_sink->ShowMessageWithReason(kind, text, line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

MessageHold::MessageHold() : previous_(GetMessageSink()) { SetMessageSink(this); }

MessageHold::~MessageHold() {
  if (GetMessageSink() == this) SetMessageSink(previous_);
}

void MessageHold::ShowMessage(MessageKind kind, const std::string& text) {
  held_.push_back({kind, text, {}});
}

void MessageHold::ShowMessageWithReason(MessageKind kind, const std::string& text, const std::string& line) {
  held_.push_back({kind, text, line});
}

std::vector<HeldMessage> MessageHold::Take() { return std::exchange(held_, {}); }

}  // namespace velmora
