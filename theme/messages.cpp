/*
 * Sends every user message to the one process-wide sink when one is set, and otherwise writes it
 * to stderr. Nothing here deletes the sink pointer it keeps.
 */
#include "theme/messages.h"

#include <cstdio>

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
  // Lines arrive joined by character 13, so stderr is given real line breaks in their place.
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
}  // namespace velmora
