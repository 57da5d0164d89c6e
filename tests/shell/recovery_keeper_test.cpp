// The keeper of one document's recovery copy: written once the changes rest,
// gone once the document is clean or the editor ends; a folder that cannot
// take it is told once.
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
    return {[this](TStream& s) { s.WriteBuffer(bytes.data(), bytes.size()); }, [this] { return path; }};
  }
};

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Copies(const QString& folder) { return QDir(folder).entryList({"*.thm"}, QDir::Files); }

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
};

QTEST_GUILESS_MAIN(RecoveryKeeperTest)
#include "recovery_keeper_test.moc"
