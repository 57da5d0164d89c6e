// One window per theme: opening a theme that another window has open asks
// first; a lock left by an editor that died is taken over without asking.
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QLockFile>
#include <QtTest>

#include "editor/message_sink_qt.h"
#include "shell/recovery_store.h"
#include "shell/theme_lock.h"
#include "tests/editor/editor_fixture.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

using namespace velmora;

namespace {

const QString kQuestion = QStringLiteral("Blue.thm is open in another Velmora window. Open it here as well?");

}  // namespace

class ThemeLockWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<EditorFixture> f_;
  // A second window of the same user, as another running editor would be.
  FakeDialogs otherDialogs_;
  std::unique_ptr<TMainForm> other_;
  QString blue_, red_;

  TMainForm& First() { return *f_->h.form; }
  FakeDialogs& Asked() { return f_->h.dialogs; }

 private slots:
  void init() {
    f_ = std::make_unique<EditorFixture>();
    const FileList files = {
        {"Theme.xml", EditorFixture::Description("  <Media_background Color=\"0x0000ff\"/>\n")}};
    blue_ = f_->WriteTheme(QStringLiteral("Blue.thm"), files);
    red_ = f_->WriteTheme(QStringLiteral("Red.thm"), files);
    f_->h.Open();
    other_ = std::make_unique<TMainForm>(otherDialogs_, f_->h.store);
  }

  void cleanup() {
    other_.reset();
    f_.reset();
  }

  void aThemeOpenElsewhereAsksFirst() {
    other_->Documents().LoadThemeFile(blue_);
    QVERIFY(other_->Session().Theme().HasFile());

    // No: nothing happens here.
    Asked().yesNoAnswers = {false};
    First().Documents().LoadThemeFile(blue_);
    QCOMPARE(f_->Texts(), QStringList{kQuestion});
    QCOMPARE(Asked().Last()->icon, MessageKind::Warning);
    QVERIFY(!First().Session().Theme().HasFile());
    QCOMPARE(First().windowTitle(), QStringLiteral("(untitled) - Velmora"));

    // Yes: opened here as well.
    Asked().Clear();
    Asked().yesNoAnswers = {true};
    First().Documents().LoadThemeFile(blue_);
    QCOMPARE(f_->Texts(), QStringList{kQuestion});
    QCOMPARE(First().windowTitle(), QStringLiteral("Blue - Velmora"));

    // Once the other window has moved on (another theme, New, or closed),
    // nothing is asked.
    Control<QAction>(First(), "mfNew")->trigger();
    other_->Documents().LoadThemeFile(red_);
    Asked().Clear();
    First().Documents().LoadThemeFile(blue_);
    QCOMPARE(f_->Texts(), QStringList());
    QCOMPARE(First().windowTitle(), QStringLiteral("Blue - Velmora"));
    // ...and now this window holds it.
    otherDialogs_.yesNoAnswers = {false};
    other_->Documents().LoadThemeFile(blue_);
    QCOMPARE(otherDialogs_.Last()->text, kQuestion);
    other_.reset();
    First().Documents().LoadThemeFile(red_);
    QCOMPARE(f_->Texts(), QStringList());
  }

  void aThemeSavedUnderANewNameIsHeldUnderIt() {
    First().Documents().LoadThemeFile(blue_);
    const QString copy = f_->Path(QStringLiteral("Copy.thm"));
    Asked().fileAnswers = {copy};
    Control<QAction>(First(), "mfSaveAs")->trigger();
    QVERIFY(!ThemeLock(RecoveryFolder()).Hold(copy));
    QVERIFY(ThemeLock(RecoveryFolder()).Hold(blue_));
  }

  void aDeadEditorsLockIsTakenOver() {
    const QString lockFile = ThemeLock::LockFileFor(RecoveryFolder(), blue_);
    QVERIFY(QDir().mkpath(RecoveryFolder()));
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
      QLockFile lock(lockFile);
      _exit(lock.tryLock(0) ? 0 : 1);  // gone without unlocking, as a crash leaves it
    }
    int status = 0;
    waitpid(pid, &status, 0);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(lockFile));

    First().Documents().LoadThemeFile(blue_);
    QCOMPARE(f_->Texts(), QStringList());
    QCOMPARE(First().windowTitle(), QStringLiteral("Blue - Velmora"));
    otherDialogs_.yesNoAnswers = {false};
    other_->Documents().LoadThemeFile(blue_);
    QCOMPARE(otherDialogs_.Last()->text, kQuestion);
  }
};

QTEST_MAIN(ThemeLockWindowTest)
#include "theme_lock_window_test.moc"
