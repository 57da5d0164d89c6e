// Recovery copies on disk: what a running editor keeps, what the next start
// finds, and that a kill during a write leaves the previous copy whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/recovery_store.h"

using namespace velmora;

namespace {

std::string ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

std::function<void(TStream&)> Bytes(const std::string& bytes) {
  return [bytes](TStream& s) { s.WriteBuffer(bytes.data(), bytes.size()); };
}

std::string Noise(std::size_t size, std::uint32_t seed) {
  std::string s(size, '\0');
  std::mt19937 rng(seed);
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// A child that claims a copy, writes it, says so and waits to be killed.
pid_t ChildHoldingACopy(const QString& folder, QString& id) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    auto copy = RecoveryCopy::Create(folder);
    copy->Write(QStringLiteral("/themes/Blue.thm"), Bytes("edits"));
    const QByteArray name = copy->Id().toUtf8();
    if (write(ready[1], name.constData(), static_cast<std::size_t>(name.size())) < 0) _exit(1);
    close(ready[1]);
    for (;;) pause();
  }
  close(ready[1]);
  char buf[128] = {};
  const ssize_t n = read(ready[0], buf, sizeof buf);
  close(ready[0]);
  id = QString::fromUtf8(buf, n > 0 ? static_cast<int>(n) : 0);
  return pid;
}

void Kill(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace

TEST(RecoveryStore, ACopyOfAnEditorThatEndedIsFoundWithItsThemePath) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("state/recovery"));
  QString id;
  {
    auto copy = RecoveryCopy::Create(folder);
    copy->Write(QStringLiteral("/themes/Blue night.thm"), Bytes("first"));
    copy->Write(QStringLiteral("/themes/Blue night.thm"), Bytes("second"));
    id = copy->Id();
    // Held by this editor: not offered.
    EXPECT_TRUE(LeftoverCopies(folder).empty());
  }
  auto found = LeftoverCopies(folder);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->Id(), id);
  EXPECT_EQ(found[0]->ThemePath(), QStringLiteral("/themes/Blue night.thm"));
  EXPECT_EQ(ReadAll(found[0]->CopyPath()), "second");
  // Claimed by this start now: another start does not offer it meanwhile.
  EXPECT_TRUE(LeftoverCopies(folder).empty());
  found[0]->Remove();
  found.clear();
  EXPECT_TRUE(LeftoverCopies(folder).empty());
  EXPECT_FALSE(QFile::exists(folder + "/" + id + ".thm"));
  EXPECT_FALSE(QFile::exists(folder + "/" + id + ".path"));
  EXPECT_FALSE(QFile::exists(folder + "/" + id + ".state"));
}

TEST(RecoveryStore, UntitledCopiesStrayRecordsAndSetAside) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  {
    auto untitled = RecoveryCopy::Create(folder);
    untitled->Write(QString(), Bytes("untitled edits"));
    // A copy whose record went missing is still offered, as untitled.
    auto recordless = RecoveryCopy::Create(folder);
    recordless->Write(QStringLiteral("/a.thm"), Bytes("more edits"));
    QFile::remove(recordless->RecordPath());
    // A record without a copy holds no edits.
    auto stray = RecoveryCopy::Create(folder);
    stray->Write(QStringLiteral("/b.thm"), Bytes("x"));
    QFile::remove(stray->CopyPath());
  }
  auto found = LeftoverCopies(folder);
  ASSERT_EQ(found.size(), 2u);
  for (const auto& copy : found) EXPECT_EQ(copy->ThemePath(), QString());
  EXPECT_EQ(QDir(folder).entryList({"*.path"}, QDir::Files).size(), 1);  // the untitled one's
  EXPECT_EQ(QDir(folder).entryList({"*.state"}, QDir::Files).size(), 2);

  // Set aside, never deleted: the copy and its record move together.
  const QString before = found[0]->CopyPath();
  const std::string bytes = ReadAll(before);
  const QString kept = found[0]->SetAside();
  EXPECT_NE(kept, before);
  EXPECT_FALSE(QFile::exists(before));
  EXPECT_EQ(ReadAll(kept), bytes);
  EXPECT_EQ(QDir(folder + "/set-aside").entryList({"*.state"}, QDir::Files).size(), 1);
  found.clear();
  EXPECT_EQ(LeftoverCopies(folder).size(), 1u);
}

TEST(RecoveryStore, ARunningEditorsCopyIsOfferedOnlyOnceItIsKilled) {
  QTemporaryDir dir;
  QString id;
  const pid_t child = ChildHoldingACopy(dir.path(), id);
  ASSERT_GT(child, 0);
  ASSERT_FALSE(id.isEmpty());
  EXPECT_TRUE(LeftoverCopies(dir.path()).empty());
  Kill(child);
  // The dead editor's lock is taken over without asking anyone.
  const auto found = LeftoverCopies(dir.path());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->Id(), id);
  EXPECT_EQ(ReadAll(found[0]->CopyPath()), "edits");
}

TEST(RecoveryStore, AKillDuringAWriteLeavesThePreviousCopyWhole) {
  QTemporaryDir dir;
  const std::string oldBytes = Noise(1000, 1), newBytes = Noise(16u << 20, 2);
  QString id;
  {
    auto copy = RecoveryCopy::Create(dir.path());
    id = copy->Id();
  }
  const QString copyPath = dir.path() + "/" + id + ".thm";

  // One write in a child over the old copy, killed after `delay` (never when
  // there is none); the slot is claimed anew each time, as the restarted
  // editor's would be.
  const auto writeInChild = [&](std::optional<std::chrono::microseconds> delay) {
    {
      auto copy = RecoveryCopy::Claim(dir.path(), id);
      ASSERT_TRUE(copy);
      copy->Write(QStringLiteral("/t/Blue.thm"), Bytes(oldBytes));
    }
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(go[0]);
      auto copy = RecoveryCopy::Claim(dir.path(), id);
      if (!copy || write(go[1], "1", 1) != 1) _exit(3);
      copy->Write(QStringLiteral("/t/Blue.thm"), Bytes(newBytes));
      _exit(0);
    }
    close(go[1]);
    char ready = 0;
    ASSERT_EQ(read(go[0], &ready, 1), 1);
    close(go[0]);
    if (delay) {
      std::this_thread::sleep_for(*delay);
      Kill(pid);
    } else {
      int status = 0;
      waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  };

  const auto start = std::chrono::steady_clock::now();
  writeInChild(std::nullopt);
  const auto whole =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  ASSERT_EQ(ReadAll(copyPath), newBytes);

  int oldSeen = 0, newSeen = 0;
  double scale = 1.0;
  // A loaded machine makes one timing say little about the next: a sweep that
  // saw only one outcome runs again with the moments stretched or squeezed.
  for (int sweep = 0; sweep < 4 && (sweep == 0 || oldSeen == 0 || newSeen == 0); ++sweep) {
    if (sweep > 0) scale *= newSeen == 0 ? 2.0 : 0.5;
    oldSeen = newSeen = 0;
    for (int i = 0; i <= 20; ++i) {
      const auto delay = std::chrono::microseconds(
          static_cast<std::int64_t>(static_cast<double>(whole.count()) * scale * 1.3 * i / 20));
      writeInChild(delay);
      const std::string now = ReadAll(copyPath);
      ASSERT_TRUE(now == oldBytes || now == newBytes)
          << "killed after " << delay.count() << " us: a broken copy of " << now.size() << " bytes";
      ++(now == oldBytes ? oldSeen : newSeen);
    }
  }
  EXPECT_GT(oldSeen, 0);
  EXPECT_GT(newSeen, 0);
}
