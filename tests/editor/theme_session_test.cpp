// The document without a window: loading, colours, imports, undo and redo,
// the modified state and its signals, and a failed load that keeps the theme
// that was open.
#include <array>
#include <vector>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "editor/message_sink_qt.h"
#include "editor/session_changes.h"
#include "editor/theme_session.h"
#include "shell/recovery_store.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_settings.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"

using namespace velmora;

namespace {

// Wraps the element lines in the XML root element that theme descriptions use, so each test only
// spells out the elements it needs.
std::string Description(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<Sony_Ericsson_theme version=\"4.7\">\n" + body +
         "</Sony_Ericsson_theme>\n";
}

// A theme with a text colour and a portrait picture.
std::string BlueTheme() {
  // The picture is 240 by 320, the size slot 0 accepts: the same import at 320 by 240 is refused
  // in refusedOrDamagedPictureLeavesNoStep.
  return ArchiveBytes({{"Theme.xml", Description("<Media_text Color=\"0x112233\"/>\n"
                                                 "<Media_portrait_background_image Source=\"p.png\"/>\n")},
                       {"p.png", PngBytes(240, 320, 0xFF336699)}});
}

}  // namespace

// Each slot builds its own ThemeSession, but element colours and image file names are read through
// free functions, so that state outlives a session and init resets it.
class ThemeSessionTest : public QObject {
  Q_OBJECT

  TempSettings temp_;
  // Collects the messages routed to it by a DialogsMessageSink; init empties it, so each test
  // counts only its own messages.
  FakeDialogs dialogs_;
  // Holds every file Write makes; QTemporaryDir removes it with the test object.
  QTemporaryDir dir_;

  // Returns the path in the local file name encoding, or an empty string if the file cannot be
  // opened; the byte count is passed explicitly so zero bytes inside PNG data are written too.
  std::string Write(const QString& name, const std::string& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return QFile::encodeName(path).toStdString();
  }

 private slots:
  // QtTest calls init before every test slot, so each test starts from default colours and no
  // image names.
  void init() {
    ResetElementState();
    dialogs_.shown.clear();
  }

  void loadTakesTheThemeAndItsPictures() {
    ThemeSession session(RecoveryFolder());
    QSignalSpy replaced(&session, &ThemeSession::documentReplaced);
    QSignalSpy arrived(&session, &ThemeSession::backgroundArrived);
    // Loading emits documentReplaced once and backgroundArrived once, for the single picture in
    // the archive.
    QVERIFY(session.Load(Write("blue.thm", BlueTheme())));
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(arrived.count(), 1);
    // The file says 0x112233 and the element reads 0x332211: the byte order of the XML text is the
    // reverse of TColor's.
    QCOMPARE(GetElementColor(3), TColor(0x332211));
    QVERIFY(session.Background(0).present);
    QCOMPARE(session.Picture(0).Width(), 240);
    // Slot 1 stays empty because the description names only the portrait picture.
    QVERIFY(!session.Background(1).present);
    // BaseName drops the folder and the .thm extension of blue.thm.
    QCOMPARE(session.BaseName(), QStringLiteral("blue"));
    // A freshly loaded theme is not modified.
    QVERIFY(!session.Modified());
  }

  void colourChangesAreStepsWhoseRedoMakesThem() {
    ThemeSession session(RecoveryFolder());
    QSignalSpy colors(&session, &ThemeSession::colorChanged);
    QSignalSpy modified(&session, &ThemeSession::modifiedChanged);
    session.SetColor(3, 0x445566);
    QCOMPARE(GetElementColor(3), TColor(0x445566));
    // The same byte swap when writing: TColor 0x445566 appears in the description as 0x665544.
    QVERIFY(XmlDocumentText(session.Theme().Document()).find("0x665544") != std::string::npos);
    QCOMPARE(colors.count(), 1);
    // modifiedChanged fires on the change from clean to modified, once.
    QCOMPARE(modified.count(), 1);
    QVERIFY(session.Modified());
    QCOMPARE(session.UndoStack()->undoText(), ColorStepText(3));

    session.SetColor(3, 0x445566);  // the colour it has: no step
    QCOMPARE(session.UndoStack()->count(), 1);

    // Undoing the only step returns to the clean point, so Modified is false again.
    session.UndoStack()->undo();
    QCOMPARE(GetElementColor(3), DefaultElementColor(3));
    QVERIFY(!session.Modified());
    session.UndoStack()->redo();
    QCOMPARE(GetElementColor(3), TColor(0x445566));
    // Set, undo and redo each emitted once; the repeated SetColor with the same value emitted
    // nothing.
    QCOMPARE(colors.count(), 3);
    QCOMPARE(modified.count(), 3);
  }

  void schemeIsOneStep() {
    ThemeSession session(RecoveryFolder());
    std::array<TColor, 21> colors{};
    // Colour i is 0x010101 times i, so element 20 gets 0x141414, since 20 is 0x14 in each byte.
    for (int i = 0; i < 21; ++i) colors[static_cast<std::size_t>(i)] = static_cast<TColor>(0x010101 * i);
    session.ApplyScheme(colors, QStringLiteral("Scheme From Background"));
    // Twenty-one colour changes from one ApplyScheme make a single step named by the given text.
    QCOMPARE(session.UndoStack()->count(), 1);
    QCOMPARE(session.UndoStack()->undoText(), QStringLiteral("Scheme From Background"));
    QCOMPARE(GetElementColor(20), TColor(0x141414));
    session.UndoStack()->undo();
    for (int i = 0; i < 21; ++i) QCOMPARE(GetElementColor(i), DefaultElementColor(i));
    session.ApplyScheme(colors, QStringLiteral("again"));
    // The same colours are already in place, so no step is pushed and the top step is still the
    // one named "again".
    session.ApplyScheme(colors, QStringLiteral("no change"));
    QCOMPARE(session.UndoStack()->undoText(), QStringLiteral("again"));
  }

  void importRemoveAndTheirUndo() {
    ThemeSession session(RecoveryFolder());
    // While the sink exists, session messages go to dialogs_.
    DialogsMessageSink sink(dialogs_);
    QSignalSpy changed(&session, &ThemeSession::backgroundChanged);
    // Slot 1 takes the 320 by 240 picture that slot 0 refuses.
    QVERIFY(session.ImportBackground(1, Write("land.png", PngBytes(320, 240, 0xFF112233))));
    QCOMPARE(session.UndoStack()->undoText(), QStringLiteral("Import Landscape Image"));
    // The element records the bare file name, not the temporary folder path.
    QCOMPARE(GetImageFileName(1), std::string("land.png"));
    QVERIFY(session.Background(1).present);
    QVERIFY(session.Theme().Files().FindByName("land.png"));

    // Removing is a step of its own and also takes the file out of the archive.
    session.RemoveBackground(1);
    QVERIFY(!session.Background(1).present);
    QVERIFY(!session.Theme().Files().FindByName("land.png"));
    session.UndoStack()->undo();
    QVERIFY(session.Background(1).present);
    QVERIFY(session.Theme().Files().FindByName("land.png"));
    // Undoing the removal restores the pixels, not just the entry.
    QCOMPARE(session.Picture(1).Pixel(0, 0), std::uint32_t(0xFF112233));
    session.UndoStack()->undo();
    QVERIFY(!session.Background(1).present);
    // The second undo takes back the import itself, leaving no file name and a clean session.
    QCOMPARE(GetImageFileName(1), std::string());
    QVERIFY(!session.Modified());
    // Import, remove and two undos give at least four signals; more are allowed.
    QVERIFY(changed.count() >= 4);
    QVERIFY(session.Picture(0).Empty() || !session.Background(0).present);  // the other slot is left alone
  }

  void refusedOrDamagedPictureLeavesNoStep() {
    ThemeSession session(RecoveryFolder());
    DialogsMessageSink sink(dialogs_);
    // A 320 by 240 picture in slot 0 makes ImportBackground return false and show one message.
    QVERIFY(!session.ImportBackground(0, Write("wrong.png", PngBytes(320, 240))));
    QCOMPARE(dialogs_.shown.size(), std::size_t(1));  // the size message
    QVERIFY(!session.Modified());
    // Cutting the PNG to its first 60 bytes makes a damaged picture.
    const std::string damaged = Write("damaged.png", PngBytes(240, 320).substr(0, 60));
    bool threw = false;
    try {
      // A damaged picture throws instead of returning false; either way no step may be left
      // behind.
      session.ImportBackground(0, damaged);
    } catch (...) {
      threw = true;
    }
    QVERIFY(threw);
    QCOMPARE(session.UndoStack()->count(), 0);
    QVERIFY(!session.Modified());
    QVERIFY(!session.Background(0).present);
  }

  void failedLoadKeepsTheOpenThemeAndItsEdits() {
    ThemeSession session(RecoveryFolder());
    DialogsMessageSink sink(dialogs_);
    QVERIFY(session.Load(Write("blue.thm", BlueTheme())));
    // One edit after the load, so the history holds exactly one step.
    session.SetColor(0, 0x000080);
    // The spy starts after the good load, so only the failed loads are counted.
    QSignalSpy replaced(&session, &ThemeSession::documentReplaced);

    // A file that is not a theme makes Load return false and report through the sink.
    QVERIFY(!session.Load(Write("text.thm", "this is not a theme\n")));
    QVERIFY(!dialogs_.shown.empty());  // the theme's own message
    bool threw = false;
    try {
      // A missing file throws rather than returning false.
      session.Load(QFile::encodeName(dir_.filePath("missing.thm")).toStdString());
    } catch (...) {
      threw = true;
    }
    QVERIFY(threw);

    QCOMPARE(replaced.count(), 0);
    QVERIFY(session.Modified());
    QCOMPARE(session.BaseName(), QStringLiteral("blue"));
    QCOMPARE(GetElementColor(0), TColor(0x000080));
    QCOMPARE(GetElementColor(3), TColor(0x332211));
    QCOMPARE(GetImageFileName(0), std::string("p.png"));
    QVERIFY(session.Background(0).present);
    // The history survives both failures; undoing its step still reaches the colour edit.
    QCOMPARE(session.UndoStack()->count(), 1);
    session.UndoStack()->undo();
    QCOMPARE(GetElementColor(0), DefaultElementColor(0));
  }

  void saveMakesTheSessionCleanAndNewStartsOver() {
    ThemeSession session(RecoveryFolder());
    QSignalSpy names(&session, &ThemeSession::fileNameChanged);
    session.SetColor(3, 0x445566);
    const std::string path = QFile::encodeName(dir_.filePath("saved.thm")).toStdString();
    // SaveAs makes the current history position the clean point and renames the session once.
    session.SaveAs(path);
    QVERIFY(!session.Modified());
    QCOMPARE(names.count(), 1);
    QCOMPARE(session.BaseName(), QStringLiteral("saved"));
    session.UndoStack()->undo();  // back before the save: modified again
    QVERIFY(session.Modified());
    // New empties the history, restores default colours and leaves the theme without a file.
    session.New();
    QVERIFY(!session.Modified());
    QCOMPARE(session.UndoStack()->count(), 0);
    QCOMPARE(GetElementColor(3), DefaultElementColor(3));
    QVERIFY(!session.Theme().HasFile());
  }
};

// Runs with a QCoreApplication, so the session is tested without any widgets.
QTEST_GUILESS_MAIN(ThemeSessionTest)
#include "theme_session_test.moc"
