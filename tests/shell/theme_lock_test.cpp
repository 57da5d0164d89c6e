// The lock of an open theme: another window or another running editor holds
// it; a lock left by a dead editor is taken over.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "shell/theme_lock.h"

using namespace velmora;

namespace {

// Creates an empty file in the temporary folder and returns its path; a failed open is reported
// but the path is still returned.
QString MakeFile(const QTemporaryDir& dir, const QString& name) {
  QFile f(dir.filePath(name));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  return f.fileName();
}

}  // namespace

TEST(ThemeLock, AnotherWindowSeesTheThemeByAnyOfItsNames) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("state");
  const QString blue = MakeFile(dir, "Blue.thm");
  const QString red = MakeFile(dir, "Red.thm");
  ASSERT_TRUE(QFile::link(blue, dir.filePath("link.thm")));
  // Two locks in one process over the same state folder stand for two windows of one editor.
  ThemeLock first(folder), second(folder);
  ASSERT_TRUE(first.Hold(blue));
  EXPECT_FALSE(first.HeldElsewhere(blue));
  // The symlink and the "sub/../" spelling (with no folder "sub") are expected to count as the
  // same theme.
  for (const QString& name : {blue, dir.filePath("link.thm"), dir.filePath("sub/../Blue.thm")}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(second.HeldElsewhere(name));
  }
  // A refused Hold leaves this lock holding nothing.
  EXPECT_FALSE(second.Hold(blue));
  EXPECT_TRUE(second.HeldPath().isEmpty());
  EXPECT_FALSE(second.HeldElsewhere(red));

  // The lock follows the open theme; no theme, no lock.
  ASSERT_TRUE(first.Hold(red));
  EXPECT_FALSE(second.HeldElsewhere(blue));
  EXPECT_TRUE(second.HeldElsewhere(red));
  // Holding an empty path releases the current lock and succeeds.
  ASSERT_TRUE(first.Hold(QString()));
  EXPECT_FALSE(second.HeldElsewhere(red));
  EXPECT_TRUE(second.Hold(red));
}

TEST(ThemeLock, AnotherEditorsLockUntilItDies) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("state");
  const QString blue = MakeFile(dir, "Blue.thm");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  // The child reports its Hold result over the pipe, then pauses so that its lock stays live until
  // SIGKILL.
  if (pid == 0) {
    close(ready[0]);
    ThemeLock lock(folder);
    const char held = lock.Hold(blue) ? 1 : 0;
    if (write(ready[1], &held, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char held = 0;
  // Blocks until the child has written, so the lock exists before the checks below.
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  ASSERT_EQ(held, 1);

  ThemeLock mine(folder);
  EXPECT_TRUE(mine.HeldElsewhere(blue));
  EXPECT_FALSE(mine.Hold(blue));
  kill(pid, SIGKILL);
  int status = 0;
  // Reaping the child ensures its process is gone before the stale lock is tested.
  waitpid(pid, &status, 0);
  // Its lock file is still there, but stale: taken over without a word.
  EXPECT_TRUE(QFile::exists(ThemeLock::LockFileFor(folder, blue)));
  EXPECT_FALSE(mine.HeldElsewhere(blue));
  EXPECT_TRUE(mine.Hold(blue));
}

TEST(ThemeLock, AFolderThatCannotHoldLocksBlocksNothing) {
  QTemporaryDir dir;
  const QString blue = MakeFile(dir, "Blue.thm");
  const QString notAFolder = MakeFile(dir, "plain-file");
  // The state folder lies under a plain file, so no lock file can be made there.
  ThemeLock lock(notAFolder + "/state");
  EXPECT_FALSE(lock.HeldElsewhere(blue));
  EXPECT_FALSE(lock.Hold(blue));
}
