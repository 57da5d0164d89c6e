// The language of the windows: which one the command line and the
// environment choose, and the core's messages shown in it.
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <map>

#include "base/messages.h"
#include "editor/language.h"
#include "editor/message_sink_qt.h"
#include "tests/support/fake_dialogs.h"
#include "theme/theme_model.h"

using namespace velmora;

namespace {

// Answers one source text of the core's messages, as a loaded .qm would.
class OneTextTranslator : public QTranslator {
 public:
  // Gives German only for the exact pair of kMessagesContext and this one English source; the
  // German puts %2 before %1, so the arguments must land by number and not by order. Any other
  // pair falls through.
  QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
    if (QLatin1String(context) == QLatin1String(kMessagesContext) &&
        QLatin1String(source) ==
            QLatin1String("The theme file %1 ends inside the file %2.\rThat file could not be "
                          "read and is missing from the theme."))
      return QStringLiteral("Die Datei %2 endet mitten in %1.\rSie fehlt.");
    // An empty string tells Qt this translator has no entry, so other texts stay untranslated.
    return QString();
  }
  // Reports itself as holding texts although no .qm was ever loaded into it.
  bool isEmpty() const override { return false; }
};

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // An expected "-" means no language matched. An empty string means English was matched: "English
  // before German" stops at en, which needs no .qm, instead of going on to de.
  void chosenLanguage_data() {
    QTest::addColumn<QString>("environment");  // NAME=value, space separated
    QTest::addColumn<QString>("expected");     // "-": none matched
    QTest::newRow("LANG") << "LANG=de_DE.UTF-8"
                          << "de";
    QTest::newRow("LC_ALL over LANG") << "LC_ALL=ru_RU.UTF-8 LANG=de_DE.UTF-8"
                                      << "ru";
    QTest::newRow("LC_MESSAGES over LANG") << "LC_MESSAGES=es_ES LANG=de_DE"
                                           << "es";
    QTest::newRow("LANGUAGE first") << "LANGUAGE=ru:de LANG=de_DE.UTF-8"
                                    << "ru";
    // There is no velmora_fr.qm in the folder, so LANGUAGE moves on to es.
    QTest::newRow("LANGUAGE past one without a translation") << "LANGUAGE=fr:es LANG=fr_FR.UTF-8"
                                                             << "es";
    // LC_ALL=C is the C locale, so LANGUAGE is passed over and nothing matches.
    QTest::newRow("LANGUAGE ignored in the C locale") << "LANGUAGE=de LC_ALL=C"
                                                      << "-";
    QTest::newRow("C.UTF-8") << "LANG=C.UTF-8"
                             << "-";
    QTest::newRow("nothing set") << ""
                                 << "-";
    QTest::newRow("Brazil exactly") << "LANG=pt_BR.UTF-8"
                                    << "pt_BR";
    // The codeset and the @euro modifier are dropped, and Portuguese falls back to pt_BR, the only
    // Portuguese file.
    QTest::newRow("Portugal takes Brazil's") << "LANG=pt_PT.UTF-8@euro"
                                             << "pt_BR";
    QTest::newRow("Austria takes German") << "LANG=de_AT.ISO-8859-1"
                                          << "de";
    QTest::newRow("English before German") << "LANGUAGE=en:de LANG=de_DE"
                                           << "";
    QTest::newRow("no translation") << "LANG=fr_FR.UTF-8"
                                    << "-";
  }
  void chosenLanguage() {
    QFETCH(QString, environment);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString folder = dir.path();
    // The .qm files are created empty, so only their presence in the folder decides the match.
    for (const char* name : {"velmora_de.qm", "velmora_es.qm", "velmora_pt_BR.qm", "velmora_ru.qm"}) {
      QFile file(folder + QLatin1Char('/') + QLatin1String(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    std::map<QString, QString> env;
    // The text before the first '=' is the name. Everything after it is the value, further '='
    // signs included.
    for (const QString& pair : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      env[pair.section(QLatin1Char('='), 0, 0)] = pair.section(QLatin1Char('='), 1);
    const std::optional<QString> chosen = MatchLanguage(
        EnvironmentLanguages([&](const char* name) { return env[QLatin1String(name)]; }), {folder});
    // nullopt becomes "-", so one QString column covers both outcomes.
    QCOMPARE(chosen.value_or(QStringLiteral("-")), expected);
  }

  // The option is taken as "--lang value" or "--lang=value" from anywhere in the list and removed
  // from it. A bare "--lang" gives an empty value, and "--language" is left alone.
  void languageOptionTakenFromArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");  // "-": no option
    QTest::addColumn<QStringList>("left");
    QTest::newRow("before the theme")
        << QStringList{"velmora", "--lang", "de", "a.thm"} << "de" << QStringList{"velmora", "a.thm"};
    QTest::newRow("after the theme") << QStringList{"velmora", "a.thm", "--lang=pt_BR"} << "pt_BR"
                                     << QStringList{"velmora", "a.thm"};
    QTest::newRow("without a value") << QStringList{"velmora", "--lang"} << "" << QStringList{"velmora"};
    QTest::newRow("none") << QStringList{"velmora", "--language", "x"} << "-"
                          << QStringList{"velmora", "--language", "x"};
  }
  void languageOptionTakenFromArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QStringList, left);
    // TakeLanguageOption edits the list in place; the second comparison checks what is left.
    QCOMPARE(TakeLanguageOption(arguments).value_or(QStringLiteral("-")), language);
    QCOMPARE(arguments, left);
  }

  // A core message reaches the window translated, with its parts filled in
  // once (a file name holding "%1" stays as it is), shown at once or held
  // through an operation; the English form stays what the command line prints.
  void coreMessageShownTranslated() {
    // Installed for the whole case and removed at its end, before the object goes out of scope.
    OneTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    FakeDialogs dialogs;
    // The file name holds "%1", so filling the parts in twice would show up as a changed name.
    const MessageText text = TTheme::CutShortMessage("Blue.thm", "my %1.png");
    QCOMPARE(
        text.English(),
        "The theme file Blue.thm ends inside the file my %1.png.\rThat file could not be read and is missing "
        "from the theme.");
    // %2 becomes "my %1.png" and %1 becomes Blue.thm, and the "%1" inside the name stays as it is.
    const QString german = QStringLiteral("Die Datei my %1.png endet mitten in Blue.thm.\rSie fehlt.");
    {
      // While the sink exists, ShowMessage goes to the fake dialogs; this first call is shown[0].
      DialogsMessageSink sink(dialogs);
      ShowMessage(MessageKind::Warning, text);
      QCOMPARE(dialogs.Last()->text, german);
      // Messages raised inside Run are held, and by the time Run returns they have been shown.
      HeldMessagesQt held(dialogs);
      held.Run([&] {
        ShowMessage(MessageKind::Warning, text);
        // A plain std::string message passes untranslated.
        ShowMessage(MessageKind::Error, std::string("plain"));
      });
      // One shown at once plus the two held ones.
      QCOMPARE(dialogs.shown.size(), std::size_t{3});
      QCOMPARE(dialogs.shown[1].text, german);
      QCOMPARE(dialogs.shown[2].text, QStringLiteral("plain"));
    }
    QCoreApplication::removeTranslator(&translator);
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
