// The settings store on a temporary INI file: raw values, window placement
// round trips and the preview options value.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QWidget>
#include <QtTest>

#include "shell/settings_store.h"
#include "tests/support/temp_settings.h"

using namespace velmora;

namespace {

// Each int is cut to one char, so values such as 0 and 0xFF can be placed directly.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(static_cast<char>(v));
  return out;
}

// Stores the rectangle as left, top, right and bottom with right = left + width and bottom = top +
// height. For example, QRect(30, 40, 320, 240) gives 30, 40, 350, 280. Only the normal rectangle
// and windowState are set; every other field keeps its default.
QByteArray PlacementValue(QRect r, std::uint8_t state) {
  TWindowPlacementRecord record;
  record.normal = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  record.windowState = state;
  const auto b = EncodePlacement(record);
  return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

}  // namespace

// temp_ points the settings at a temporary location; work_ is the primary screen's available area,
// which every default placement is derived from.
class SettingsStoreTest : public QObject {
  Q_OBJECT

  TempSettings temp_;
  QRect work_;

 private slots:
  void initTestCase() {
    QVERIFY(temp_.IsValid());
    work_ = QGuiApplication::primaryScreen()->availableGeometry();
  }

  // The file is removed before each test, so each one starts as a first start.
  void init() { QFile::remove(temp_.File()); }

  void rawValuesAndTypes() {
    SettingsStore store(temp_.File());
    QCOMPARE(store.ReadValue("Missing"), std::optional<QByteArray>());
    // The bytes include NUL, 0xFF, CR, '=' and LF, which are all significant in INI text, to show
    // that binary values survive a round trip through a second store reading the file.
    const QByteArray bytes = Bytes({0, 1, 0xFF, '\r', '=', '\n'});
    store.WriteValue("Blob", bytes);
    QCOMPARE(SettingsStore(temp_.File()).ReadValue("Blob"), std::optional<QByteArray>(bytes));
    // A value of another type is no binary value.
    QSettings(temp_.File(), QSettings::IniFormat).setValue("Text", "hello");
    QCOMPARE(store.ReadValue("Text"), std::optional<QByteArray>());
  }

  void aStoreThatCannotBeWrittenThrows() {
    // A plain file where the store's folder should be.
    QFile blocker(temp_.File("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path lies under a plain file, so its folder can never be created.
    SettingsStore store(temp_.File("blocker") + "/x.ini");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, store.WriteValue("MainFormPos", Bytes({1})));
    // Told once: later refusals of the same store are quiet.
    store.WriteValue("PreviewOptions", Bytes({2}));
    // The second, quiet refusal still stores nothing.
    QCOMPARE(store.ReadValue("PreviewOptions"), std::optional<QByteArray>());

    // The default placement is applied even though it cannot be stored.
    SettingsStore fresh(temp_.File("blocker") + "/y.ini");
    QWidget form;
    // Even though the write of the default throws, the geometry check afterwards shows the form
    // was already placed.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RestoreFormPlacement(fresh, form, kMainFormPos, false));
    QCOMPARE(form.geometry(), work_.adjusted(15, 15, -15, -15));
  }

  // The default store's location must follow temp_'s redirected user folder, under
  // Tessaly/Velmora.conf.
  void defaultStoreFollowsTheRedirectedUserFolder() {
    SettingsStore store;
    store.WriteValue("Probe", Bytes({7}));
    QVERIFY(QFile::exists(temp_.Path() + "/Tessaly/Velmora.conf"));
    QCOMPARE(store.ReadValue("Probe"), std::optional<QByteArray>(Bytes({7})));
  }

  // With nothing stored, the default (the work area inset by 15 on each side) is both applied and
  // written as a 45-byte value. For a 1920×1040 work area at 0,0 this gives 15,15 with a size of
  // 1890×1010. Passing false leaves the form hidden.
  void firstStartWritesAndAppliesTheDefault() {
    SettingsStore store(temp_.File());
    QWidget form;
    form.setMinimumSize(100, 80);
    RestoreFormPlacement(store, form, kMainFormPos, false);
    QVERIFY(!form.isVisible());
    const auto stored = store.ReadValue(kMainFormPos);
    QVERIFY(stored);
    QCOMPARE(stored->size(), 45);
    const QRect want = work_.adjusted(15, 15, -15, -15);
    QCOMPARE(form.geometry(), want);
    QCOMPARE(*stored, PlacementValue(want, 0));
    QVERIFY(!(form.windowState() & Qt::WindowMaximized));
  }

  void wrongSizedValuesAreReplacedByTheDefault() {
    // Values one byte short or one byte long of 45 are both rejected; the default is applied and a
    // correct 45-byte value is written back over them.
    for (int size : {44, 46}) {
      SettingsStore store(temp_.File());
      QByteArray value = PlacementValue(QRect(work_.topLeft() + QPoint(40, 40), QSize(300, 200)), 0);
      value.resize(size);
      store.WriteValue(kPreviewFormPos, value);
      QWidget form;
      RestoreFormPlacement(store, form, kPreviewFormPos, false);
      QCOMPARE(form.geometry(), work_.adjusted(15, 15, -15, -15));
      QCOMPARE(store.ReadValue(kPreviewFormPos)->size(), 45);
    }
  }

  void placementRoundTrips() {
    SettingsStore store(temp_.File());
    const QRect where(work_.topLeft() + QPoint(30, 40), QSize(320, 240));
    {
      QWidget form;
      form.setGeometry(where);
      SaveFormPlacement(store, form, kPreviewFormPos);
    }
    const QByteArray stored = *store.ReadValue(kPreviewFormPos);
    QCOMPARE(stored, [&] {
      QByteArray v = PlacementValue(where, 0);
      v[8] = 1;  // shown normal
      return v;
    }());
    QWidget again;
    // Passing true shows the restored widget.
    RestoreFormPlacement(store, again, kPreviewFormPos, true);
    QVERIFY(again.isVisible());
    QCOMPARE(again.geometry(), where);
    // Restoring a valid value does not write it back.
    QCOMPARE(*store.ReadValue(kPreviewFormPos), stored);
  }

  void offScreenRightEdgeKeepsTheMinimumWidth() {
    SettingsStore store(temp_.File());
    // The stored window starts 100 px before the right edge of the work area and is 400 wide. On a
    // 1920×1040 work area at 0,0, the right limit is 1920 − 5 = 1915. The width shrinks to the 250
    // minimum and x becomes 1665; top and height are kept.
    const QRect stored(work_.right() - 100, work_.top() + 50, 400, 300);
    store.WriteValue(kMainFormPos, PlacementValue(stored, 0));
    QWidget form;
    form.setMinimumSize(250, 100);
    RestoreFormPlacement(store, form, kMainFormPos, false);
    const int right = work_.left() + work_.width() - 5;
    QCOMPARE(form.geometry(), QRect(right - 250, work_.top() + 50, 250, 300));
  }

  void maximisedComesBackMaximisedMinimisedComesBackNormal() {
    SettingsStore store(temp_.File());
    const QRect normal(work_.topLeft() + QPoint(20, 20), QSize(300, 200));
    // State 2 (maximised) must come back maximised; state 1 (minimised) must come back as a normal
    // window.
    for (auto [state, maximised] : {std::pair{2, true}, std::pair{1, false}}) {
      store.WriteValue(kMainFormPos, PlacementValue(normal, static_cast<std::uint8_t>(state)));
      QWidget form;
      RestoreFormPlacement(store, form, kMainFormPos, true);
      QCOMPARE(bool(form.windowState() & Qt::WindowMaximized), maximised);
      QVERIFY(!(form.windowState() & Qt::WindowMinimized));
      if (maximised) {
        // Saving the maximised window keeps its normal rectangle and the state.
        SaveFormPlacement(store, form, kMainFormPos);
        const QByteArray saved = *store.ReadValue(kMainFormPos);
        // In the 45-byte value, byte 44 holds the state and bytes 28–43 hold the four 4-byte
        // values of the normal rectangle.
        QCOMPARE(saved.at(44), char(2));
        QCOMPARE(saved.mid(28, 16), PlacementValue(normal, 0).mid(28, 16));
      }
    }
  }

  void previewOptionsValue() {
    SettingsStore store(temp_.File());
    QCOMPARE(LoadPreviewOptions(store), std::optional<TPreviewOptions>());
    TPreviewOptions options = DefaultPreviewOptions();
    options.FormatIndex = kPreviewFormatJpeg;
    options.Quality = 33;
    SavePreviewOptions(store, options);
    // The options value is 20 bytes, and its first byte is its own size field.
    QCOMPARE(store.ReadValue(kPreviewOptions)->size(), 20);
    QCOMPARE(LoadPreviewOptions(store), std::optional<TPreviewOptions>(options));
    // 19 or 21 bytes, or a Size field other than 20: absent.
    QByteArray value = *store.ReadValue(kPreviewOptions);
    // Three bad values: 19 bytes, 21 bytes, and a 20-byte value whose size byte is changed to 0x15
    // (21). Each one must load as absent.
    for (QByteArray bad : {value.left(19), value + '\0', QByteArray(value).replace(0, 1, "\x15")}) {
      store.WriteValue(kPreviewOptions, bad);
      QCOMPARE(LoadPreviewOptions(store), std::optional<TPreviewOptions>());
    }
  }

  // What the editor says in its status bar about a store that went wrong:
  // "read" for a file it could not read whole, "written" for one it cannot
  // change, nothing when all is well.
  void troubleNamesWhatWentWrong_data() {
    QTest::addColumn<QByteArray>("content");  // "<folder>": a folder in the file's place
    QTest::addColumn<QString>("trouble");
    // A valid INI file. Cutting the last three characters ends it at "/t/b.t", which must be
    // reported as "read"; an empty file, like a missing one, reports nothing.
    const QByteArray whole = "[General]\nRecentThemes=/t/a.thm, /t/b.thm\n";
    QTest::newRow("missing") << QByteArray() << QString();
    QTest::newRow("whole") << whole << QString();
    QTest::newRow("empty") << QByteArray("") << QString();
    QTest::newRow("cut short") << whole.left(whole.size() - 3) << "read";
    QTest::newRow("damaged") << QByteArray("[General\nRecentThemes=/t/a.thm\n[Ge\n") << "read";
    QTest::newRow("folder") << QByteArray("<folder>") << "read";
  }

  void troubleNamesWhatWentWrong() {
    QFETCH(QByteArray, content);
    QFETCH(QString, trouble);
    const QString file = temp_.File();
    QDir(file).removeRecursively();
    // A null array means no file at all; "<folder>" puts a directory where the file would be.
    if (content == "<folder>") {
      QVERIFY(QDir().mkpath(file));
    } else if (!content.isNull()) {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    // A freshly constructed store is asked, so Trouble reflects what was found when the file was
    // read.
    const QString told = SettingsStore(file).Trouble();
    if (trouble.isEmpty())
      QCOMPARE(told, QString());
    else
      QCOMPARE(told,
               QStringLiteral("The settings in %1 could not be read: Velmora uses its defaults.").arg(file));
    // The folder is removed so that it cannot block the next row or test.
    QDir(file).removeRecursively();
  }

  void troubleOfAReadOnlyFile() {
    // Root writes anything: the store is asked in a child that is not root.
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("[General]\nRecentThemes=/t/a.thm\n");
    }
    // The file is made read-only for everyone. The folder becomes owner-writable only, so a
    // non-root user other than the owner can create nothing beside the file.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
    int told[2];
    QVERIFY(pipe(told) == 0);
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
      close(told[0]);
      // Under root, the child drops to uid and gid 65534 with no supplementary groups; if any step
      // fails, exit code 1 fails the test.
      if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
        _exit(1);
      const SettingsStore store(file);
      const QByteArray text =
          store.Trouble().toUtf8() + "|" + store.ReadList(kRecentThemes).join(",").toUtf8();
      // The child's exit code is 0 only if the whole "trouble|list" text reached the pipe.
      _exit(write(told[1], text.constData(), static_cast<std::size_t>(text.size())) == text.size() ? 0 : 1);
    }
    // The parent closes its write end, so read returns 0 once the child exits instead of waiting
    // for ever.
    close(told[1]);
    QByteArray text;
    char buf[512];
    for (ssize_t n; (n = read(told[0], buf, sizeof buf)) > 0;) text.append(buf, n);
    close(told[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The file could still be read, so its recent list comes through, but the store reports
    // "written" trouble.
    QCOMPARE(QString::fromUtf8(text),
             QStringLiteral("The settings in %1 could not be written: changes to them are not kept.|/t/a.thm")
                 .arg(file));
  }
};

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
