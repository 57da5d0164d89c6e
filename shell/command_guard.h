#pragma once
// Every command handler of a window runs through RunCommand: an exception that
// escapes the handler is shown to the user (error icon, OK) and the event loop
// goes on, instead of the program ending.
#include <exception>
#include <utility>

#include "shell/dialogs.h"

namespace velmora {

// The text shown for an exception that left a command handler.
QString CommandErrorText(std::exception_ptr error);

// Shows the text of `error` through `dialogs`. Never throws.
void ReportCommandError(Dialogs& dialogs, std::exception_ptr error) noexcept;

// Runs `handler`; returns false when it threw (the error has been shown).
template <typename Handler>
bool RunCommand(Dialogs& dialogs, Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
    return true;
  } catch (...) {
    ReportCommandError(dialogs, std::current_exception());
    return false;
  }
}

// Wraps a handler that takes no arguments for connecting to a signal (the
// signal's own arguments are dropped):
//   connect(button, &QPushButton::clicked, this, Guarded(dialogs, [this] { ... }));
// A handler that needs the signal's arguments calls RunCommand itself.
// The dialogs object must outlive the connection.
template <typename Handler>
auto Guarded(Dialogs& dialogs, Handler handler) {
  return [&dialogs, handler = std::move(handler)]() mutable { RunCommand(dialogs, handler); };
}

}  // namespace velmora
