// A crash costs at most a few seconds of work: a child editor changes a colour
// and imports a background picture, is killed with SIGKILL once its recovery
// copy is written, and the next start offers that copy, whose colours and
// pictures are the killed editor's.
//
// The child is this program run again with --child-editor: the same main
// window, scripted from here rather than by a hook in the real program.
#include <cstdio>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/main_form.h"
#include "editor/message_sink_qt.h"
#include "shell/recovery_store.h"
#include "shell/settings_store.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/fake_dialogs.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "widgets/color_panel.h"

using namespace velmora;

namespace {

constexpr char kChildOption[] = "--child-editor";
constexpr TColor kEdited = 0x563412;
constexpr std::uint32_t kPicture = 0xFF336699;

QStringList Copies() { return QDir(RecoveryFolder()).entryList({"*.thm"}, QDir::Files); }

// The child: loads the theme, edits it, waits for its copy, says "ready" and
// waits to be killed. Its state folder comes from XDG_DATA_HOME.
int RunChildEditor(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString theme = QString::fromLocal8Bit(argv[2]);
  const QString picture = QString::fromLocal8Bit(argv[3]);
  FakeDialogs dialogs;
  DialogsMessageSink messages(dialogs);
  const SettingsStore store(QString::fromLocal8Bit(argv[4]));
  TMainForm form(dialogs, store);
  form.Documents().LoadThemeFile(theme);
  form.Colors().Panels()[0]->SetColor1(kEdited);
  if (!form.Background(0).Import(picture)) return 2;
  if (!form.Session().Modified()) return 3;
  QElapsedTimer waited;
  waited.start();
  while (Copies().isEmpty()) {
    if (waited.elapsed() > 60000) return 4;
    QTest::qWait(50);
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return QApplication::exec();
}

}  // namespace

class RecoveryCrashTest : public QObject {
  Q_OBJECT

 private slots:
  void killedEditorsEditsAreOfferedAtTheNextStart() {
    EditorFixture f;  // its settings and state folders are this test's
    const QString theme =
        f.WriteTheme(QStringLiteral("Blue.thm"),
                     {{"Theme.xml", EditorFixture::Description("  <Media_background Color=\"0x0000ff\"/>\n")},
                      {"other.txt", "carried over"}});
    const QString picture = f.WriteFile(QStringLiteral("back.png"), EditorFixture::Png(240, 320, kPicture));

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);  // XDG_DATA_HOME included
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildOption), theme, picture, f.Path(QStringLiteral("child.ini"))});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    while (!said.contains("ready\n") && child.state() == QProcess::Running) {
      child.waitForReadyRead(1000);
      said += child.readAllStandardOutput();
    }
    QVERIFY2(said.contains("ready\n"), qPrintable(QStringLiteral("the child editor ended with %1: %2")
                                                      .arg(child.exitCode())
                                                      .arg(QString::fromUtf8(said))));
    // A running editor's copy is not offered to another start.
    QVERIFY(LeftoverCopies(RecoveryFolder()).empty());
    child.kill();  // SIGKILL: nothing of the child's own runs any more
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(Copies().size(), 1);

    // The next start.
    ResetElementState();
    TMainForm& form = f.h.Open();
    f.h.dialogs.choiceAnswers = {0};
    form.OfferRecoveryCopies();
    QCOMPARE(f.h.dialogs.Count(FakeDialogs::Kind::Choice), 1);
    QVERIFY(f.h.dialogs.Last()->text.startsWith(
        QStringLiteral("Velmora closed before these changes were saved:\rBlue.thm (in ")));
    QCOMPARE(GetElementColor(0), kEdited);
    QCOMPARE(form.Session().Picture(0).Pixel(120, 160), kPicture);
    QCOMPARE(GetImageFileName(0), std::string("back.png"));
    QCOMPARE(form.windowTitle(), QStringLiteral("* Blue * - Velmora"));

    // Saved where the killed editor had it open.
    Control<QAction>(form, "mfSave")->trigger();
    QVERIFY(!form.Session().Modified());
    QVERIFY(Copies().isEmpty());
    ResetElementState();
    TTheme saved;
    saved.LoadFromFile(QFile::encodeName(theme).toStdString());
    QVERIFY(saved.HasFile());
    QCOMPARE(GetElementColor(0), kEdited);
    QCOMPARE(GetImageFileName(0), std::string("back.png"));
    QVERIFY(saved.Files().IndexOfName("back.png") >= 0);
    QVERIFY(saved.Files().IndexOfName("other.txt") >= 0);
  }
};

int main(int argc, char* argv[]) {
  if (argc == 5 && qstrcmp(argv[1], kChildOption) == 0) return RunChildEditor(argc, argv);
  QApplication app(argc, argv);
  RecoveryCrashTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "recovery_crash_test.moc"
