// velmora: the theme editor. Makes the main window, then the preview window
// and the about box, and runs until the main window closes.
#include <cstdio>
#include <exception>
#include <string_view>

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "about/about_form.h"
#include "editor/editor_preview_host.h"
#include "editor/language.h"
#include "editor/main_form.h"
#include "editor/message_sink_qt.h"
#include "editor/startup_argument.h"
#include "preview/preview_form.h"
#include "shell/command_guard.h"
#include "shell/decoration.h"
#include "shell/dialogs_qt.h"
#include "shell/focus_style.h"
#include "shell/settings_store.h"
#include "velmora_version.h"

namespace {

constexpr char kUsage[] =
    "Usage: velmora [THEME.thm]\n"
    "\n"
    "Starts the theme editor; with THEME.thm, opens that theme right away.\n"
    "\n"
    "Options:\n"
    "  --help\n"
    "      show this text\n"
    "  --version\n"
    "      show the program's name and version\n"
    "  --lang LANGUAGE\n"
    "      the language of the windows: de, es, pt_BR, ru or en (by default\n"
    "      LANGUAGE, LC_ALL, LC_MESSAGES or LANG chooses)\n";

// Answered before the application object exists, so they need no display.
bool AnswerInfoOption(int argc, char* argv[]) {
  if (argc != 2) return false;
  const std::string_view arg = argv[1];
  if (arg == "--version") {
    std::printf("velmora %s\n", velmora::kVersion);
    return true;
  }
  if (arg == "--help" || arg == "-h") {
    std::fputs(kUsage, stdout);
    return true;
  }
  return false;
}

// Installs the translators of the language asked for, taking --lang out of
// arguments. An unknown language is said on stderr; the windows stay English.
void ChooseLanguage(QApplication& app, QStringList& arguments) {
  using namespace velmora;
  const QStringList folders = TranslationFolders(QCoreApplication::applicationDirPath());
  const std::optional<QString> asked = TakeLanguageOption(arguments);
  const std::optional<QString> language =
      MatchLanguage(asked ? QStringList{*asked}
                          : EnvironmentLanguages([](const char* name) { return qEnvironmentVariable(name); }),
                    folders);
  if (asked && !language) {
    std::fprintf(stderr,
                 "velmora: there is no translation for the language '%s' (there are: %s); using English\n",
                 qPrintable(*asked), qPrintable(AvailableLanguages(folders).join(QStringLiteral(", "))));
    QLocale::setDefault(LanguageLocale(QString()));
    return;
  }
  if (language && !language->isEmpty() && !InstallTranslations(app, *language, folders)) {
    std::fprintf(stderr, "velmora: the translation '%s' could not be read; using English\n",
                 qPrintable(*language));
    QLocale::setDefault(LanguageLocale(QString()));
    return;
  }
  QLocale::setDefault(LanguageLocale(language.value_or(QString())));
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace velmora;
  if (AnswerInfoOption(argc, argv)) return 0;
  QApplication app(argc, argv);
  QApplication::setStyle(new FocusFrameStyle);
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  // Lets Wayland desktops match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  QStringList arguments = QCoreApplication::arguments();
  ChooseLanguage(app, arguments);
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
    mainForm.SetFitAreaChooser(ChooseFitArea);
    // Once the window is up: what a crash left unsaved is offered first.
    QTimer::singleShot(0, &mainForm, [&mainForm] { mainForm.OfferRecoveryCopies(); });
    QString note;
    if (const std::optional<QString> theme = StartupThemeArgument(arguments, note))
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
