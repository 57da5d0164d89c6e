// Recovery copies in the main window: unsaved edits are kept a few seconds
// after the last change and go away once saved, discarded or closed; at start
// the copies left behind are offered, restored as the unsaved theme they were,
// and one that cannot be read is set aside and named.
#include <QAction>
#include <QDir>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "base/file_identity.h"
#include "shell/recovery_keeper.h"
#include "shell/recovery_store.h"
#include "tests/editor/editor_fixture.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "widgets/color_panel.h"

using namespace velmora;

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

QStringList Copies() { return QDir(RecoveryFolder()).entryList({"*.thm"}, QDir::Files); }

constexpr int kWaitMs = 20000;  // the keeper's few seconds, on a loaded machine

const QString kOffer = QStringLiteral("Velmora closed before these changes were saved:");

}  // namespace

class RecoveryWindowTest : public QObject, private FreshEditor {
  Q_OBJECT

  static void Edit(TMainForm& form, TColor color) { form.Colors().Panels()[0]->SetColor1(color); }

  QString BlueTheme() {
    return f_->WriteTheme(
        QStringLiteral("Blue.thm"),
        {{"Theme.xml", EditorFixture::Description("  <Media_background Color=\"0x0000ff\"/>\n")},
         {"other.txt", "carried over"}});
  }

  // A copy left by an editor that ended with `color` unsaved in the theme at
  // themePath (empty: untitled), as a crashed window leaves it: with the
  // state the file has now, or as an older version left it, without one.
  void LeaveCopy(const QString& themePath, TColor color, bool keepState = true) {
    TTheme theme;
    ResetElementState();
    SetElementColor(0, color);
    theme.NewTheme();
    auto copy = RecoveryCopy::Create(RecoveryFolder());
    copy->Write(
        themePath, [&](TStream& s) { theme.SaveCopyToStream(s); },
        FileIdentity::OfPath(QFile::encodeName(themePath).toStdString()));
    if (!keepState) QFile::remove(copy->StatePath());
    ResetElementState();
  }

 private slots:
  void cleanup() { f_.reset(); }

  void editsAreKeptUntilSavedDiscardedOrClosed() {
    TMainForm& form = Open();
    QVERIFY(Copies().isEmpty());
    Edit(form, 0x563412);
    QTRY_COMPARE_WITH_TIMEOUT(Copies().size(), 1, kWaitMs);
    // The copy does not count as a save.
    QVERIFY(form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("* (untitled) * - Velmora"));

    const QString target = f_->Path(QStringLiteral("Mine.thm"));
    Dialogs().fileAnswers = {target};
    Control<QAction>(form, "mfSave")->trigger();
    QVERIFY(Copies().isEmpty());

    Edit(form, 0x111111);
    QTRY_COMPARE_WITH_TIMEOUT(Copies().size(), 1, kWaitMs);
    // Back to the saved state through Undo: nothing left to recover.
    Control<QUndoStack>(form, "UndoStack")->undo();
    QVERIFY(!form.Session().Modified());
    QVERIFY(Copies().isEmpty());

    Edit(form, 0x222222);
    QTRY_COMPARE_WITH_TIMEOUT(Copies().size(), 1, kWaitMs);
    Dialogs().yesNoAnswers = {true};  // lose the edits
    Control<QAction>(form, "mfNew")->trigger();
    QVERIFY(Copies().isEmpty());

    Edit(form, 0x333333);
    QTRY_COMPARE_WITH_TIMEOUT(Copies().size(), 1, kWaitMs);
    Dialogs().yesNoAnswers = {true};
    QVERIFY(form.close());
    f_->h.Close();
    QVERIFY(Copies().isEmpty());
    QVERIFY(QDir(RecoveryFolder()).entryList({"*.path"}, QDir::Files).isEmpty());
  }

  void restoredCopyIsTheUnsavedThemeUnderItsOwnName() {
    Open();
    const QString blue = BlueTheme();
    LeaveCopy(blue, 0x563412);
    f_->h.Close();
    TMainForm& form = f_->h.Open();
    Dialogs().choiceAnswers = {0};
    form.OfferRecoveryCopies();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Choice), 1);
    const FakeDialogs::Shown& offer = *Dialogs().Last();
    QCOMPARE(offer.buttons, QStringLiteral("Restore|Discard|Decide Later"));
    QVERIFY2(offer.text.startsWith(kOffer + QChar(13) + QStringLiteral("Blue.thm (in ")),
             qPrintable(offer.text));

    QCOMPARE(GetElementColor(0), TColor{0x563412});
    QCOMPARE(form.Colors().Panels()[0]->Color1(), TColor{0x563412});
    QVERIFY(form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("* Blue * - Velmora"));
    QCOMPARE(Copies().size(), 1);  // kept until saved

    // No undo leads to a state that counts as saved.
    Edit(form, 0x111111);
    Control<QUndoStack>(form, "UndoStack")->undo();
    QVERIFY(form.Session().Modified());

    // Save writes the theme's own file, without a dialog.
    Dialogs().Clear();
    Control<QAction>(form, "mfSave")->trigger();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::SaveFile), 0);
    QVERIFY(!form.Session().Modified());
    QVERIFY(Contains(EditorFixture::SavedDescription(blue), "<Media_background Color=\"0x123456\"/>"));
    QVERIFY(Copies().isEmpty());
  }

  // Save after a restore replaces the theme's file without asking only
  // while it is the file the edits began from.
  void restoredCopyAsksBeforeReplacingAChangedFile_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("keepState");
    QTest::addColumn<bool>("asks");
    QTest::newRow("unchanged") << "" << true << false;
    QTest::newRow("rewritten in place") << "rewrite" << true << true;
    QTest::newRow("another file moved there") << "replace" << true << true;
    QTest::newRow("older copy without a state") << "" << false << true;
    QTest::newRow("older copy, file gone") << "remove" << false << false;
  }

  void restoredCopyAsksBeforeReplacingAChangedFile() {
    QFETCH(QString, meanwhile);
    QFETCH(bool, keepState);
    QFETCH(bool, asks);
    Open();
    const QString blue = BlueTheme();
    LeaveCopy(blue, 0x563412, keepState);
    const QByteArray other = "another program's work, and longer than the theme it replaced ....";
    if (meanwhile == "rewrite") {
      QFile file(blue);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
      file.write(other);
    } else if (meanwhile == "replace") {
      const QString moved = f_->WriteFile(QStringLiteral("other.thm"), other.toStdString());
      QVERIFY(QFile::remove(blue));
      QVERIFY(QFile::rename(moved, blue));
    } else if (meanwhile == "remove") {
      QVERIFY(QFile::remove(blue));
    }
    QByteArray before;
    if (QFile file(blue); file.open(QIODevice::ReadOnly)) before = file.readAll();
    f_->h.Close();
    TMainForm& form = f_->h.Open();
    Dialogs().choiceAnswers = {0};
    form.OfferRecoveryCopies();
    QVERIFY(form.Session().Modified());

    Dialogs().Clear();
    Dialogs().choiceAnswers = {2};  // Cancel
    Control<QAction>(form, "mfSave")->trigger();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Choice), asks ? 1 : 0);
    if (asks) {
      QVERIFY2(Dialogs().Last()->text.startsWith(QStringLiteral("Blue.thm was changed by another program")),
               qPrintable(Dialogs().Last()->text));
      QVERIFY(form.Session().Modified());
      QFile file(blue);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), before);
      // Replace, once agreed, writes the edits.
      Dialogs().choiceAnswers = {0};
      Control<QAction>(form, "mfSave")->trigger();
    }
    QVERIFY(!form.Session().Modified());
    QVERIFY(Contains(EditorFixture::SavedDescription(blue), "<Media_background Color=\"0x123456\"/>"));
  }

  // A theme too big to be read whole gets its copy too (written on a thread
  // of its own): whole, with the edit.
  void bigThemeIsKeptWhole() {
    TMainForm& form = Open();
    const std::string song(std::size_t{33} << 20, '\x5a');
    const QString path = f_->WriteTheme(
        QStringLiteral("Big.thm"),
        {{"Theme.xml", EditorFixture::Description("  <Media_background Color=\"0x0000ff\"/>\n")},
         {"song.mp3", song}});
    Dialogs().fileAnswers = {path};
    Control<QAction>(form, "mfLoad")->trigger();
    QVERIFY(form.Session().Theme().Files().ReadsOnDemand());
    Edit(form, 0x563412);
    QTRY_COMPARE_WITH_TIMEOUT(Copies().size(), 1, kWaitMs);
    const QString copy = RecoveryFolder() + QLatin1Char('/') + Copies()[0];
    QVERIFY(Contains(EditorFixture::SavedDescription(copy), "<Media_background Color=\"0x123456\"/>"));
    TMemoryStream bytes;
    bytes.LoadFromFile(QFile::encodeName(copy).toStdString());
    bool songWhole = false;
    for (const Member& m : ArchiveMembers(std::string(bytes.Bytes().begin(), bytes.Bytes().end())))
      if (m.name == "song.mp3") songWhole = m.data == song;
    QVERIFY(songWhole);
    QVERIFY(form.Session().Recovery().Copy()->FileState() ==
            FileIdentity::OfPath(QFile::encodeName(path).toStdString()));
  }

  void untitledCopyRestoresUntitled() {
    Open();
    LeaveCopy(QString(), 0x010203);
    f_->h.Close();
    TMainForm& form = f_->h.Open();
    Dialogs().choiceAnswers = {0};
    form.OfferRecoveryCopies();
    QVERIFY(Dialogs().Last()->text.startsWith(kOffer + QChar(13) + QStringLiteral("untitled") + QChar(13)));
    QCOMPARE(form.windowTitle(), QStringLiteral("* (untitled) * - Velmora"));
    QCOMPARE(GetElementColor(0), TColor{0x010203});
    Dialogs().Clear();
    Control<QAction>(form, "mfSave")->trigger();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::SaveFile), 1);
    QCOMPARE(Dialogs().Last()->file.fileName, QStringLiteral("untitled.thm"));
  }

  void discardAndDecideLater() {
    Open();
    LeaveCopy(QStringLiteral("/themes/A.thm"), 0x0A0A0A);
    LeaveCopy(QStringLiteral("/themes/B.thm"), 0x0B0B0B);
    f_->h.Close();
    TMainForm& form = f_->h.Open();
    // Closing the box is Decide Later too.
    Dialogs().choiceAnswers = {1, -1};
    form.OfferRecoveryCopies();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Choice), 2);
    QVERIFY(!form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("(untitled) - Velmora"));
    QCOMPARE(Copies().size(), 1);
    const QString later = Dialogs().shown[1].text;

    // Offered again at the next start, not by this one's later edits.
    Edit(form, 0x333333);
    QTRY_COMPARE_WITH_TIMEOUT(Copies().size(), 2, kWaitMs);
    Dialogs().yesNoAnswers = {true};
    f_->h.Close();
    TMainForm& next = f_->h.Open();
    Dialogs().Clear();
    Dialogs().choiceAnswers = {2};
    next.OfferRecoveryCopies();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Choice), 1);
    QCOMPARE(Dialogs().Last()->text, later);
    QCOMPARE(Copies().size(), 1);
  }

  void unreadableCopyIsSetAsideAndNamed() {
    Open();
    {
      auto copy = RecoveryCopy::Create(RecoveryFolder());
      copy->Write(f_->Path(QStringLiteral("Blue.thm")), [](TStream& s) { s.WriteBuffer("not a theme", 11); });
    }
    f_->h.Close();
    TMainForm& form = f_->h.Open();
    Dialogs().choiceAnswers = {0};
    form.OfferRecoveryCopies();
    const QStringList texts = f_->Texts();
    QVERIFY(!texts.isEmpty());
    const QString told = texts.last();
    QVERIFY2(told.startsWith(QStringLiteral("The recovery copy of Blue.thm (in ")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral(" could not be read.\rIt is kept as ") + RecoveryFolder() +
                           QStringLiteral("/set-aside/")),
             qPrintable(told));
    QVERIFY(Copies().isEmpty());
    QCOMPARE(QDir(RecoveryFolder() + "/set-aside").entryList({"*.thm"}, QDir::Files).size(), 1);
    QVERIFY(!form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("(untitled) - Velmora"));
  }
};

QTEST_MAIN(RecoveryWindowTest)
#include "recovery_window_test.moc"
