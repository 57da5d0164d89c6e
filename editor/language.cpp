/*
 * Turns the `--lang` option or the environment into the language of the windows and installs its
 * translators. TakeLanguageOption pulls the option out of the arguments, and EnvironmentLanguages
 * lists what the locale variables ask for. MatchLanguage then picks the first entry that has a
 * velmora_*.qm in the TranslationFolders, and InstallTranslations loads it together with Qt's own.
 * Every name is passed through BareName before it is compared or looked up.
 */
#include "editor/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace velmora {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; "pt-BR" -> "pt_BR".
QString BareName(QString name) {
  name = name.trimmed();
  static const QRegularExpression codesetOrModifier(QStringLiteral("[.@]"));
  // Cuts at the first '.' or '@', so "de_DE.UTF-8@euro" keeps "de_DE".
  if (const qsizetype cut = name.indexOf(codesetOrModifier); cut >= 0) name.truncate(cut);
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  return name;
}

bool IsCLocale(const QString& name) {
  return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

bool HasTranslation(const QString& suffix, const QStringList& folders) {
  for (const QString& folder : folders)
    if (QFileInfo::exists(folder + QStringLiteral("/velmora_") + suffix + QStringLiteral(".qm"))) return true;
  return false;
}

}  // namespace

std::optional<QString> TakeLanguageOption(QStringList& arguments) {
  std::optional<QString> language;
  // Starts at 1 to skip the program name. A removal does not advance i, because the next argument
  // slides into place. When `--lang` is given more than once, the last one wins.
  for (qsizetype i = 1; i < arguments.size();) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--lang")) {
      language = i + 1 < arguments.size() ? arguments[i + 1] : QString();
      // The min stops a trailing "--lang" with no value from removing past the end: it removes one
      // argument there instead of two.
      arguments.remove(i, std::min<qsizetype>(2, arguments.size() - i));
    } else if (a.startsWith(QLatin1String("--lang="))) {
      // Skips the seven characters of "--lang=".
      language = a.mid(7);
      arguments.remove(i);
    } else {
      ++i;
    }
  }
  return language;
}

QStringList EnvironmentLanguages(const std::function<QString(const char*)>& env) {
  QString messages;
  // The first non-empty of the three variables decides the locale.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = env(name);
    if (!messages.isEmpty()) break;
  }
  messages = BareName(messages);
  // In the C locale LANGUAGE is not read at all.
  if (IsCLocale(messages)) return {};
  QStringList wanted;
  for (const QString& entry : env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (!IsCLocale(BareName(entry))) wanted << BareName(entry);
  wanted << messages;
  return wanted;
}

QStringList TranslationFolders(const QString& appDir) {
  // build/editor/velmora finds build/translations; bin/velmora finds
  // share/velmora/translations.
  return {QDir::cleanPath(appDir + QStringLiteral("/../translations")),
          QDir::cleanPath(appDir + QStringLiteral("/../share/velmora/translations"))};
}

std::optional<QString> MatchLanguage(const QStringList& wanted, const QStringList& folders) {
  for (const QString& entry : wanted) {
    const QString name = BareName(entry);
    // The part before the first underscore, lowercased: "pt_PT" gives "pt".
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (language.isEmpty()) continue;
    // English stops the search with an empty string, so the entries after it are never tried.
    if (language == QLatin1String("en")) return QString();
    // Portuguese from Portugal is nearer Brazil's than English is.
    for (const QString& suffix : {name, language, language + QStringLiteral("_BR")})
      if (HasTranslation(suffix, folders)) return suffix;
  }
  return std::nullopt;
}

QStringList AvailableLanguages(const QStringList& folders) {
  QStringList found{QStringLiteral("en")};
  for (const QString& folder : folders)
    for (const QString& file : QDir(folder).entryList({QStringLiteral("velmora_*.qm")}, QDir::Files))
      if (const QString suffix = file.mid(8, file.size() - 11); !found.contains(suffix)) found << suffix;
  return found;
}

QLocale LanguageLocale(const QString& language) {
  return language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language);
}

bool InstallTranslations(QCoreApplication& app, const QString& language, const QStringList& folders) {
  auto* own = new QTranslator(&app);
  bool loaded = false;
  for (const QString& folder : folders)
    if ((loaded = own->load(QStringLiteral("velmora_") + language, folder))) break;
  if (!loaded) {
    // When no folder has the file, nothing is installed and Qt's translation is not tried.
    delete own;
    return false;
  }
  // Qt's own texts (the buttons of the standard dialogs); without them those
  // stay English and the rest is still translated.
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  // Installed after Qt's, so Qt searches it first.
  QCoreApplication::installTranslator(own);
  return true;
}

}  // namespace velmora
