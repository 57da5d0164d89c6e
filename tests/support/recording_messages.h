#pragma once
// A message sink that keeps every message the core shows, in order.
#include <string>
#include <vector>

#include "base/messages.h"

namespace velmora {

class RecordingMessages : public MessageSink {
 public:
  void ShowMessage(MessageKind kind, const std::string& text) override {
    kinds.push_back(kind);
    texts.push_back(text);
  }
  std::vector<MessageKind> kinds;
  std::vector<std::string> texts;
};

}  // namespace velmora
