#include "shell/command_guard.h"

#include <QCoreApplication>
#include <new>
#include <stdexcept>

#include <QDebug>

#include "shell/translated_message.h"

namespace velmora {

QString CommandErrorText(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return QCoreApplication::translate("CommandGuard", "Out of memory.");
  } catch (const std::exception& e) {
    // A file or picture error the core wrote in translatable form.
    if (const auto* translatable = dynamic_cast<const TranslatableError*>(&e);
        translatable && translatable->Form())
      return TranslatedMessage(*translatable->Form());
    QString text = QString::fromUtf8(e.what());
    if (!text.trimmed().isEmpty()) return text;
  } catch (...) {
  }
  return QCoreApplication::translate("CommandGuard", "An unexpected error occurred.");
}

void ReportCommandError(Dialogs& dialogs, std::exception_ptr error) noexcept {
  try {
    dialogs.ShowMessage(MessageKind::Error, CommandErrorText(error));
  } catch (...) {
    // Showing the message failed as well; there is nobody left to tell but
    // the console, and the event loop must go on.
    qWarning("Velmora: an error could not be shown");
  }
}

}  // namespace velmora
