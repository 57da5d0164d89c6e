/*
 * Routes every message through one process-wide sink pointer: each free function hands the message
 * to the sink when one is set, and otherwise writes it to stderr. MessageHold sets itself as that
 * sink on construction. It queues each message with its kind, reason line and translatable form,
 * and gives them back through Take.
 */
#include "base/messages.h"

#include <cstdio>
#include <utility>

namespace velmora {
namespace {
// Not owned: whoever sets a sink keeps it alive while it is set.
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
  // Lines are joined by character 13, which a terminal would treat as a carriage return, writing
  // the next line over the last.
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

void ShowMessage(MessageKind kind, const MessageText& text) {
  if (g_sink)
    g_sink->ShowMessageText(kind, text);
  else
    ShowMessage(kind, text.English());
}

void ShowMessageWithReason(MessageKind kind, const MessageText& text, const std::string& line) {
  if (g_sink)
    g_sink->ShowMessageTextWithReason(kind, text, line);
  else
    ShowMessageWithReason(kind, text.English(), line);
}

std::string UntranslatedText(const char* /*context*/, const char* source) { return source; }

std::string MessageText::FillPlaceholders(std::string_view source, const std::vector<std::string>& parts) {
  std::string out;
  out.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    // Only %1 to %9 are placeholders, and one with no matching part stays as written. So "%1 of
    // %2" with the one part "a" gives "a of %2", and "%10" gives the first part followed by "0".
    if (c == '%' && i + 1 < source.size() && source[i + 1] >= '1' && source[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(source[i + 1] - '1');
      if (n < parts.size()) {
        out += parts[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

MessageHold::MessageHold() : previous_(GetMessageSink()) { SetMessageSink(this); }

MessageHold::~MessageHold() {
  // Restores the previous sink only while this hold is still the sink, so a sink set after it is
  // left in place.
  if (GetMessageSink() == this) SetMessageSink(previous_);
}

void MessageHold::ShowMessage(MessageKind kind, const std::string& text) {
  held_.push_back({kind, text, {}});
}

void MessageHold::ShowMessageWithReason(MessageKind kind, const std::string& text, const std::string& line) {
  held_.push_back({kind, text, line});
}

void MessageHold::ShowMessageText(MessageKind kind, const MessageText& text) {
  held_.push_back({kind, text.English(), {}, text});
}

void MessageHold::ShowMessageTextWithReason(MessageKind kind, const MessageText& text,
                                            const std::string& line) {
  held_.push_back({kind, text.English(), line, text});
}

std::vector<HeldMessage> MessageHold::Take() { return std::exchange(held_, {}); }

}  // namespace velmora
