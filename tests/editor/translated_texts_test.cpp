// Texts the editor builds from the core's facts: in English word for word
// what the core writes, and in another language each one the translator's.
#include <QTranslator>
#include <QtTest>

#include <QPushButton>

#include "base/stream.h"
#include "editor/color_pages.h"
#include "editor/color_tips.h"
#include "editor/readability_marks.h"
#include "editor/session_changes.h"
#include "editor/tool_bar.h"
#include "picture/png_codec.h"
#include "render/color_scheme.h"
#include "render/element_screens.h"
#include "render/readability.h"
#include "shell/command_guard.h"
#include "shell/locale_text.h"
#include "tests/editor/main_form_harness.h"
#include "theme/element_catalogue.h"
#include "theme/element_names.h"

using namespace velmora;

namespace {

// Answers every text in brackets, so a text that skipped translation shows.
class BracketTranslator : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
    return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
  }
  bool isEmpty() const override { return false; }
};

// Answers every text twice over, as a longer language would.
class DoublingTranslator : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
    const QString text = QString::fromUtf8(source);
    return text + QLatin1Char(' ') + text;
  }
  bool isEmpty() const override { return false; }
};

// Media_text (3) fails on the portrait and search screens, the wheel icon
// (18) on the landscape screen; the walkman mode icon (20) reads well.
const std::vector<ElementReadability> kResults = {
    {3, ScreenId::Portrait, 2.17, kTextContrast},
    {3, ScreenId::Search, 4.49, kTextContrast},
    {18, ScreenId::Landscape, 1.5, kSymbolContrast},
    {20, ScreenId::Portrait, 8.0, kSymbolContrast},
};

}  // namespace

class TranslatedTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void englishIsTheCoresWording() {
    for (int e = 0; e < kColorElementCount; ++e) {
      const QString name = QString::fromStdString(ElementName(e));
      const bool shown = !ScreensOfElement(e).empty();
      const QString screens = QString::fromStdString(ElementScreensText(e));
      // The readable name first; the XML name after it, for theme makers.
      QCOMPARE(ColorTip(e),
               QString::fromStdString(ReadableElementName(e)) +
                   (shown ? ": colours the " + screens : QStringLiteral(": not shown in the previews")) +
                   "\nXML element: " + name);
      QCOMPARE(
          ColorSubject(QStringLiteral("Cap"), QStringLiteral("Text"), e),
          shown ? "Cap: Text, on the " + screens : QStringLiteral("Cap: Text, not shown in the previews"));
      QCOMPARE(ElementDisplayName(e), QString(name).replace(QLatin1Char('_'), QLatin1Char(' ')));
    }
    // One step that changes several colours is said as a count, not colour by colour.
    QVERIFY(ColorPages::ChangeText({3}).startsWith(QStringLiteral("Media player text color: Text is now ")));
    QCOMPARE(ColorPages::ChangeText({3, 4, 18}), QStringLiteral("3 colours changed"));
    for (std::size_t n = 0; n <= kResults.size(); ++n) {
      const std::vector<ElementReadability> some(kResults.begin(), kResults.begin() + n);
      QCOMPARE(ReadabilitySummaryText(some), QString::fromStdString(ReadabilitySummary(some)));
    }
    QCOMPARE(ReadabilityTip(3, kResults),
             QString::fromStdString(HardToReadText(kResults[0]) + "\n" + HardToReadText(kResults[1])));
    QCOMPARE(ReadabilityTip(18, kResults), QString::fromStdString(HardToReadText(kResults[2])));
    QCOMPARE(ReadabilityTip(20, kResults), QString());
  }

  void everyPieceIsTranslated() {
    BracketTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // One whole sentence per set of screens, not glued from pieces.
    QCOMPARE(
        ColorTip(ElementIndex("Media_text_background")),
        QStringLiteral("[[[Media player text color]: [Shadow]]: colours the portrait and search screens]\n"
                       "[XML element: Media_text_background]"));
    QCOMPARE(ColorSubject(QStringLiteral("Cap"), QStringLiteral("Text"), ElementIndex("Media_particle")),
             QStringLiteral("[Cap: Text, not shown in the previews]"));
    QCOMPARE(ElementDisplayName(0), QStringLiteral("[Media background]"));
    QCOMPARE(ReadabilitySummaryText({}), QStringLiteral("[All text readable]"));
    QCOMPARE(ReadabilitySummaryText({kResults[0]}), QStringLiteral("[1 colour hard to read]"));
    QCOMPARE(ReadabilitySummaryText(kResults), QStringLiteral("[2 colours hard to read]"));
    QCOMPARE(ReadabilityTip(18, kResults),
             QStringLiteral("[Hard to read on the landscape screen: contrast 1.5, needs 3.0]"));
    // A file error: the source translated, the file name and the system's
    // reason filled in afterwards.
    try {
      TFileStream("/nonexistent/%1.thm", TFileStream::Mode::Read);
      QFAIL("a missing file opened");
    } catch (...) {
      const QString text = CommandErrorText(std::current_exception());
      QVERIFY2(text.startsWith(QStringLiteral("[Cannot open file \"/nonexistent/%1.thm\". ")),
               qPrintable(text));
      QVERIFY2(text.endsWith(QLatin1Char(']')), qPrintable(text));
    }
    QCoreApplication::removeTranslator(&translator);
  }

  // Ratios and sizes take the language's decimal mark; the core keeps its
  // own for the command line.
  void numbersTakeTheLanguagesDecimalMark() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto german = [](const std::string& english) {
      return QString::fromStdString(english).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    QCOMPARE(ReadabilityTip(3, kResults),
             german(HardToReadText(kResults[0]) + "\n" + HardToReadText(kResults[1])));
    const std::vector<ElementReadability> unmet(kResults.begin(), kResults.begin() + 3);
    QCOMPARE(UnmetSchemeText(unmet), german(SchemeShortfallText(unmet)));
    QVERIFY2(DataSizeText(231014).startsWith(QStringLiteral("225,6 ")), qPrintable(DataSizeText(231014)));
    QCOMPARE(DecimalText("not a number"), QStringLiteral("not a number"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(DataSizeText(231014).startsWith(QStringLiteral("225.6 ")), qPrintable(DataSizeText(231014)));
    // Below a kilobyte the word takes its plural forms.
    QCOMPARE(DataSizeText(1), QStringLiteral("1 byte"));
    QCOMPARE(DataSizeText(1023), QStringLiteral("1023 bytes"));
    QLocale::setDefault(QLocale::c());
  }

  // A reason the core gives inside a message is translated with it.
  void reasonsInMessagesAreTranslated() {
    BracketTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Bitmap32 picture(4, 4);
    TMemoryStream png;
    SavePNGToStream(picture, png, false);
    TMemoryStream cut;
    cut.Write(png.Bytes().data(), png.Bytes().size() / 2);
    cut.SetPosition(0);
    QString text;
    try {
      Bitmap32 decoded;
      bool transparent = false;
      LoadPNGFromStream(decoded, cut, transparent);
    } catch (...) {
      text = CommandErrorText(std::current_exception());
    }
    QCoreApplication::removeTranslator(&translator);
    // The reason in brackets of its own: translated, not passed on as given.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\[Invalid PNG picture: \\[[a-z ]+\\]\\]$"))
                 .match(text)
                 .hasMatch(),
             qPrintable(text));
  }

  // Buttons in a row keep their English places, and grow where a
  // translation is longer, pushing the ones after them along.
  void longTranslationsWidenTheirRow() {
    const auto row = [](const TMainForm& form) {
      return QList<QPushButton*>{Control<QPushButton>(form, "btnPortraitImport"),
                                 Control<QPushButton>(form, "btnPortraitRemove"),
                                 Control<QPushButton>(form, "btnPortraitImportFit")};
    };
    MainFormHarness english;
    const QList<QPushButton*> plain = row(english.Open());
    QCOMPARE(plain[0]->geometry(), QRect(8, 372, 100, 21));
    QCOMPARE(plain[1]->geometry(), QRect(115, 372, 75, 21));
    QCOMPARE(plain[2]->geometry(), QRect(197, 372, 140, 21));

    DoublingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    MainFormHarness doubled;
    const QList<QPushButton*> wide = row(doubled.Open());
    QCoreApplication::removeTranslator(&translator);
    for (int i = 0; i < wide.size(); ++i) {
      QVERIFY2(wide[i]->width() >= wide[i]->sizeHint().width(), qPrintable(wide[i]->text()));
      QCOMPARE(wide[i]->y(), plain[i]->y());
    }
    // The tool bar's view buttons too: each as wide as its bold caption
    // needs, and side by side.
    int x = 0;
    for (const char* name : {"btnPortrait", "btnLandscape", "btnSearch", "btnXML", "btnElements"}) {
      const auto* button = Control<TToolButton>(*doubled.form, name);
      QFont bold = button->CaptionFont(false);
      bold.setBold(true);
      QVERIFY2(QFontMetrics(bold).horizontalAdvance(button->text()) < button->width(), name);
      QCOMPARE(button->x(), x);
      x += button->width();
    }
    QCOMPARE(wide[0]->x(), 8);
    QCOMPARE(wide[1]->x() - wide[0]->geometry().right(), plain[1]->x() - plain[0]->geometry().right());
    QCOMPARE(wide[2]->x() - wide[1]->geometry().right(), plain[2]->x() - plain[1]->geometry().right());
  }
};

QTEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
