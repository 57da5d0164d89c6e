#pragma once
// The language of the windows: `--lang` on the command line, otherwise the
// environment as gettext reads it (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG;
// LANGUAGE counts only when the locale is not C). English needs no
// translation; any other language needs its velmora_XX.qm, looked for beside
// the build (an uninstalled program) and in the installed share folder.
// Texts change with it, and the numbers and sizes the windows show take its
// decimal mark; files and XML are written as before.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QCoreApplication;

namespace velmora {

// Takes "--lang X" or "--lang=X" out of arguments (the program name first)
// and returns X; nullopt when the option is not there. A `--lang` without a
// value gives an empty string.
std::optional<QString> TakeLanguageOption(QStringList& arguments);

// The languages the environment asks for, most wanted first ("de_DE",
// "pt_BR", "en" ...); empty in the C locale.
QStringList EnvironmentLanguages(const std::function<QString(const char*)>& env);

// The folders velmora_XX.qm files are looked for in, for the program at
// appDir.
QStringList TranslationFolders(const QString& appDir);

// The first of wanted that has a translation in folders (a "de_AT" falls back
// to "de", a "pt" to "pt_BR"), as the .qm's suffix: "de", "pt_BR"; an empty
// string for English. nullopt when none of them is either.
std::optional<QString> MatchLanguage(const QStringList& wanted, const QStringList& folders);

// "en" and the suffix of every velmora_XX.qm in folders, for a message.
QStringList AvailableLanguages(const QStringList& folders);

// The locale of a MatchLanguage result, for the numbers the windows show:
// English ("") is the United States' English, whatever the system's locale.
QLocale LanguageLocale(const QString& language);

// Installs the translators of language (a MatchLanguage result) into app:
// Velmora's own and Qt's (qtbase_XX.qm, for the standard dialogs). Returns
// false when Velmora's could not be loaded.
bool InstallTranslations(QCoreApplication& app, const QString& language, const QStringList& folders);

}  // namespace velmora
