// velmora: the theme editor. Makes the main window, then the preview window
// and the about box, and runs until the main window closes.
#include <cstdio>
#include <exception>

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "about/about_form.h"
#include "editor/command_guard.h"
#include "editor/decoration.h"
#include "editor/dialogs_qt.h"
#include "editor/main_form.h"
#include "editor/message_sink_qt.h"
#include "editor/startup_argument.h"
#include "preview/main_form_host.h"
#include "preview/preview_form.h"
#include "settings/settings_store.h"

int main(int argc, char* argv[]) {
  using namespace velmora;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  RegisterTahoma();
  if (const QIcon icon = AppIcon(); !icon.isNull()) QApplication::setWindowIcon(icon);

  DialogsQt dialogs;
  DialogsMessageSink messages(dialogs);
  const SettingsStore store;
  try {
    TMainForm mainForm(dialogs, store);
    dialogs.SetParent(&mainForm);
    TMainFormPreviewHost previewHost(mainForm);
    TPreviewForm preview(previewHost, store, &mainForm);
    QObject::connect(&mainForm, &TMainForm::previewRequested, &preview, &TPreviewForm::mvPreviewClick);
    TAboutForm about(&mainForm);
    mainForm.SetAboutForm(&about);
    QString note;
    if (const std::optional<QString> theme = StartupThemeArgument(QCoreApplication::arguments(), note))
      // Once the window is up, so its messages have a parent to sit over.
      QTimer::singleShot(0, &mainForm, [&mainForm, path = *theme] { mainForm.OpenThemeFile(path); });
    if (!note.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(note));
    const int code = QApplication::exec();
    dialogs.SetParent(nullptr);
    return code;
  } catch (...) {
    // The window could not be made (a picture the program carries is
    // damaged): say why instead of ending silently.
    ReportCommandError(dialogs, std::current_exception());
    return 1;
  }
}
