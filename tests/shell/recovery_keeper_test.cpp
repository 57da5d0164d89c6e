// The keeper of one document's recovery copy: written once the changes rest,
// gone once the document is clean or the editor ends; a folder that cannot
// take it is told once; a big document is written on a thread of its own,
// one copy at a time, the previous copy whole until the next is done.
#include <atomic>
#include <chrono>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/recovery_keeper.h"

using namespace velmora;

namespace {

struct Doc {
  std::string bytes = "v1";
  QString path = QStringLiteral("/themes/Blue.thm");
  RecoveryKeeper::Document Document() {
    RecoveryKeeper::Document d;
    d.save = [this](TStream& s) { s.WriteBuffer(bytes.data(), bytes.size()); };
    d.themePath = [this] { return path; };
    return d;
  }
};

// A document written on a thread of its own: each write takes the bytes as
// they are when it starts, writes half, and waits at the gate for the rest.
struct BigDoc : Doc {
  std::atomic<bool> gateOpen{true};
  std::atomic<int> started{0};
  std::atomic<bool> offThread{true};
  FileIdentity state = *FileIdentity::FromText("1 2 3 4 5");
  RecoveryKeeper::Document Document() {
    RecoveryKeeper::Document d = Doc::Document();
    d.fileState = [this] { return state; };
    d.detach = [this] {
      return RecoveryKeeper::Writer([this, taken = bytes, caller = std::this_thread::get_id()](TStream& s) {
        if (std::this_thread::get_id() == caller) offThread = false;
        s.WriteBuffer(taken.data(), taken.size() / 2);
        ++started;
        while (!gateOpen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        s.WriteBuffer(taken.data() + taken.size() / 2, taken.size() - taken.size() / 2);
      });
    };
    return d;
  }
};

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Copies(const QString& folder) { return QDir(folder).entryList({"*.thm"}, QDir::Files); }

QStringList AllFiles(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

class RecoveryKeeperTest : public QObject {
  Q_OBJECT

 private slots:
  void writtenAfterTheDelayAndRemovedWhenClean() {
    QTemporaryDir dir;
    Doc doc;
    RecoveryKeeper keeper(dir.path(), doc.Document(), 50);
    keeper.Changed();
    QVERIFY(keeper.Pending());
    QVERIFY(Copies(dir.path()).isEmpty());
    QTRY_COMPARE(Copies(dir.path()).size(), 1);
    QVERIFY(!keeper.Pending());
    QCOMPARE(Read(keeper.Copy()->CopyPath()), QByteArray("v1"));
    QCOMPARE(keeper.Copy()->ThemePath(), doc.path);

    // Later changes overwrite the same copy.
    doc.bytes = "v2";
    keeper.Changed();
    QTRY_COMPARE(Read(keeper.Copy()->CopyPath()), QByteArray("v2"));
    QCOMPARE(Copies(dir.path()).size(), 1);

    doc.bytes = "v3";
    keeper.Changed();
    keeper.Clean();
    QVERIFY(!keeper.Pending());
    QVERIFY(Copies(dir.path()).isEmpty());
    QTest::qWait(100);
    QVERIFY(Copies(dir.path()).isEmpty());
  }

  void eachChangeRestartsTheWait() {
    QTemporaryDir dir;
    Doc doc;
    RecoveryKeeper keeper(dir.path(), doc.Document(), 60 * 60 * 1000);
    for (int i = 0; i < 3; ++i) keeper.Changed();
    QVERIFY(keeper.Pending());
    QVERIFY(Copies(dir.path()).isEmpty());
    QVERIFY(keeper.WriteNow());
    QVERIFY(!keeper.Pending());
    QCOMPARE(Copies(dir.path()).size(), 1);
  }

  void theCopyGoesWithTheKeeper() {
    QTemporaryDir dir;
    Doc doc;
    {
      RecoveryKeeper keeper(dir.path(), doc.Document());
      QVERIFY(keeper.WriteNow());
      QCOMPARE(Copies(dir.path()).size(), 1);
    }
    QVERIFY(Copies(dir.path()).isEmpty());
    QVERIFY(LeftoverCopies(dir.path()).empty());
  }

  void anAdoptedCopyReplacesTheOwnOne() {
    QTemporaryDir dir;
    Doc doc;
    QString leftId;
    {
      auto left = RecoveryCopy::Create(dir.path());
      left->Write(QStringLiteral("/old.thm"), [](TStream& s) { s.WriteBuffer("old", 3); });
      leftId = left->Id();
    }
    RecoveryKeeper keeper(dir.path(), doc.Document());
    QVERIFY(keeper.WriteNow());
    auto found = LeftoverCopies(dir.path());
    QCOMPARE(found.size(), std::size_t{1});
    keeper.Adopt(std::move(found[0]));
    QCOMPARE(Copies(dir.path()), QStringList{leftId + ".thm"});
    QVERIFY(keeper.WriteNow());
    QCOMPARE(Read(dir.filePath(leftId + ".thm")), QByteArray("v1"));
    keeper.Clean();
    QVERIFY(Copies(dir.path()).isEmpty());
  }

  void aFolderThatCannotTakeCopiesIsToldOnce() {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Doc doc;
    RecoveryKeeper keeper(dir.filePath("blocker/recovery"), doc.Document());
    QStringList told;
    keeper.OnFailure([&](const QString& reason) { told << reason; });
    QVERIFY(!keeper.WriteNow());
    QVERIFY(!keeper.WriteNow());
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains("blocker/recovery"), qPrintable(told[0]));
  }

  // The state of the theme's file is kept beside the copy and read back;
  // a copy kept without one (an older version's) has none.
  void theFileStateIsKeptBesideTheCopy() {
    QTemporaryDir dir;
    BigDoc doc;
    RecoveryKeeper::Document plain = doc.Document();
    plain.detach = nullptr;
    RecoveryKeeper keeper(dir.path(), plain);
    QVERIFY(keeper.WriteNow());
    QVERIFY(keeper.Copy()->FileState() == doc.state);
    QFile::remove(keeper.Copy()->StatePath());
    QVERIFY(!keeper.Copy()->FileState());
    keeper.Clean();
    QVERIFY(AllFiles(dir.path()).filter(".state").isEmpty());
  }

  // A big document is written on its own thread; a change while it is
  // written is written once it is done (never two at once, the latest
  // last), and meanwhile the previous copy stays whole.
  void bigDocumentIsWrittenOnItsOwnThreadOneAtATime() {
    QTemporaryDir dir;
    BigDoc doc;
    RecoveryKeeper keeper(dir.path(), doc.Document(), 10);
    doc.bytes = "first copy";
    keeper.Changed();
    QTRY_COMPARE(Read(dir.filePath(Copies(dir.path()).value(0))), QByteArray("first copy"));
    QVERIFY(doc.offThread);
    QVERIFY(keeper.Copy()->FileState() == doc.state);
    QTRY_VERIFY(!keeper.Writing());

    doc.gateOpen = false;
    doc.bytes = "second copy";
    keeper.Changed();
    QTRY_COMPARE(doc.started.load(), 2);
    doc.bytes = "third copy";
    keeper.Changed();
    QTest::qWait(100);  // its timer ends while the second is written
    QVERIFY(keeper.Writing());
    QCOMPARE(doc.started.load(), 2);
    QCOMPARE(Read(keeper.Copy()->CopyPath()), QByteArray("first copy"));
    QCOMPARE(Copies(dir.path()).size(), 1);

    doc.gateOpen = true;
    QTRY_COMPARE(Read(keeper.Copy()->CopyPath()), QByteArray("third copy"));
    QCOMPARE(doc.started.load(), 3);
    QTRY_VERIFY(!keeper.Writing());
    QCOMPARE(AllFiles(dir.path()).filter(".thm").size(), 1);
  }

  // A document saved or closed while its copy is written leaves no copy and
  // no stray file; a copy written at once meanwhile is not overwritten by
  // the older one.
  void cleanOrCloseWhileWriting() {
    QTemporaryDir dir;
    {
      BigDoc doc;
      RecoveryKeeper keeper(dir.path(), doc.Document(), 10);
      doc.gateOpen = false;
      keeper.Changed();
      QTRY_COMPARE(doc.started.load(), 1);
      keeper.Clean();
      doc.gateOpen = true;
      QTRY_VERIFY(!keeper.Writing());
      QVERIFY(Copies(dir.path()).isEmpty());

      doc.gateOpen = false;
      keeper.Changed();
      QTRY_COMPARE(doc.started.load(), 2);
      doc.bytes = "written at once";
      QVERIFY(keeper.WriteNow());
      doc.gateOpen = true;
      QTRY_VERIFY(!keeper.Writing());
      QCOMPARE(Read(keeper.Copy()->CopyPath()), QByteArray("written at once"));
    }
    {
      BigDoc doc;
      auto keeper = std::make_unique<RecoveryKeeper>(dir.path(), doc.Document(), 10);
      doc.gateOpen = false;
      keeper->Changed();
      QTRY_COMPARE(doc.started.load(), 1);
      std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        doc.gateOpen = true;
      });
      keeper.reset();  // waits for the write, then drops it
      opener.join();
      QTest::qWait(50);
    }
    QCOMPARE(AllFiles(dir.path()), QStringList());
  }
};

QTEST_GUILESS_MAIN(RecoveryKeeperTest)
#include "recovery_keeper_test.moc"
