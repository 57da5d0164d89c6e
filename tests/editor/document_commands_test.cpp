// New, Load, Save and Save As: the discard question, the dialogs' filters and
// proposed names, the editor's state after each (title, "Save Theme"), failed
// loads, failed saves, and a theme made and read back with GNU tar.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QtTest>

#include "tests/editor/editor_fixture.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"

using namespace velmora;

namespace {

// Code 13 is the carriage return. The expected message texts join their lines with it, and the
// big-theme test splits a shown text back into lines on it.
const QChar kCr(13);

// Builds the exact discard-question text the form must show. The name is the theme's title without
// its extension, and two carriage returns in a row make the blank lines. For example, ("Good",
// "load another theme") gives the line "Would you like to load another theme?" after the warning
// about 'Good'.
QString DiscardText(const QString& name, const QString& action) {
  return QStringLiteral("WARNING! The document '") + name + QStringLiteral("' has changed.") + kCr +
         QStringLiteral("All your edits will be lost if you'll continue.") + kCr + kCr +
         QStringLiteral("Would you like to ") + action + QStringLiteral("?") + kCr + kCr +
         QStringLiteral("Press NO if you want to save edits before continue");
}

// Plain substring test on a std::string. No match gives npos and so false. An empty part is found
// at position zero, so it would always pass.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// Each slot calls Open, Dialogs and f_ unqualified, and cleanup resets f_ after every test
// function, so each slot opens its own editor.
class DocumentCommandsTest : public QObject, private FreshEditor {
  Q_OBJECT

  // An edit through the Media player background panel.
  static void Edit(TMainForm& form, TColor color = 0x00FF00) { form.Colors().Panels()[0]->SetColor1(color); }

  // A theme whose description sets Media_background to 0x0000ff, plus an extra file. With the
  // default name, the window title reads "Good". Loaded, the first panel shows this as TColor
  // 0xFF0000.
  QString GoodTheme(const QString& name = QStringLiteral("Good.thm")) {
    return f_->WriteTheme(
        name, {{"Theme.xml", EditorFixture::Description("  <Media_background Color=\"0x0000ff\"/>\n")},
               {"other.txt", "carried over"}});
  }

 private slots:
  // Save must notice that the file on disk is no longer the one that was loaded, and ask before
  // overwriting it.
  void saveAsksBeforeReplacingAFileChangedSinceItWasOpened() {
    TMainForm& form = Open();
    const QString path = GoodTheme();
    Dialogs().fileAnswers = {path};
    Control<QAction>(form, "mfLoad")->trigger();
    Edit(form);
    // Another program saves its own theme there (written aside, renamed over).
    const QString other = f_->WriteTheme(
        QStringLiteral("Other.thm"), {{"Theme.xml", EditorFixture::Description("")}, {"new.txt", "theirs"}});
    // Removing and renaming puts a different file at the same path, which is the way the other
    // program is pictured as saving.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(other, path));
    // Clears the record so the counts below see only the dialogs shown by Save.
    Dialogs().Clear();

    Dialogs().choiceAnswers = {2};  // Cancel
    Control<QAction>(form, "mfSave")->trigger();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Choice), 1);
    QVERIFY(Dialogs().Last()->text.startsWith(QStringLiteral("Good.thm was changed by another program")));
    QVERIFY(form.Session().Modified());
    // The other program's theme has no Media_background, so the absence of 0x0000ff shows that
    // Cancel wrote nothing over it.
    QVERIFY(EditorFixture::SavedDescription(path).find("0x0000ff") == std::string::npos);

    Dialogs().choiceAnswers = {0};  // Replace
    Control<QAction>(form, "mfSave")->trigger();
    QVERIFY(!form.Session().Modified());
    // After Replace, this window's theme is on disk again and the document is clean.
    QVERIFY(EditorFixture::SavedDescription(path).find("Media_background") != std::string::npos);

    // Saved by this window: the next Save asks nothing.
    Edit(form, 0x0000FF);
    // This window's own save is now the known state of the file, so an unchanged file raises no
    // question.
    Dialogs().Clear();
    Control<QAction>(form, "mfSave")->trigger();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Choice), 0);
    QVERIFY(!form.Session().Modified());
  }

  // A theme too big to be read whole, rewritten in place by another program
  // after it was opened: Save cannot copy its files any more, says so and
  // what can be done, and the edits stay in the window.
  void bigThemeChangedInPlaceExplainsWhatIsKept() {
    // 33 << 20 bytes is 33 MiB. The check that follows requires the loaded theme to read its files
    // on demand rather than whole.
    TMainForm& form = Open();
    const QString path = f_->WriteTheme(
        QStringLiteral("Big.thm"),
        {{"Theme.xml", EditorFixture::Description("  <Media_background Color=\"0x0000ff\"/>\n")},
         {"song.mp3", std::string(std::size_t{33} << 20, '\x5a')}});
    Dialogs().fileAnswers = {path};
    Control<QAction>(form, "mfLoad")->trigger();
    QVERIFY(form.Session().Theme().Files().ReadsOnDemand());
    Edit(form, 0x563412);
    {
      // Appending 512 zero bytes changes the file in place, with no rename. Those are the files
      // the on-demand reads still need.
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Append));
      file.write(QByteArray(512, '\0'));
    }
    Dialogs().Clear();
    Dialogs().choiceAnswers = {0};  // Replace
    Control<QAction>(form, "mfSave")->trigger();
    // Only one text is expected, and it must split on carriage returns into exactly two lines: the
    // reason with the full path, and what can be done.
    const QStringList texts = f_->Texts();
    QCOMPARE(texts.size(), 1);
    const QStringList lines = texts[0].split(kCr);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Cannot read file \"") + path +
                           QStringLiteral("\". It was changed by another program after it was opened"));
    QVERIFY2(lines[1].startsWith(QStringLiteral("The theme can no longer be saved whole")),
             qPrintable(lines[1]));
    // The failed save keeps the edit: the panel still holds 0x563412 and no "Saved" message is
    // shown.
    QVERIFY(form.Session().Modified());
    QCOMPARE(form.Colors().Panels()[0]->Color1(), TColor{0x563412});
    QVERIFY(!form.statusBar()->currentMessage().startsWith(QStringLiteral("Saved")));
  }

  // Runs after every test function. Dropping the fixture here makes the next test start from a
  // fresh editor.
  void cleanup() { f_.reset(); }

  // Six rows: each of New, Load and closing the window, answered No and then Yes. The action
  // column is the phrase the question must use.
  void discardQuestionGuardsNewLoadAndClose_data() {
    QTest::addColumn<int>("command");  // 0 New, 1 Load, 2 closing
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("action");
    for (bool yes : {false, true}) {
      const char* answer = yes ? "yes" : "no";
      QTest::addRow("new %s", answer) << 0 << yes << QStringLiteral("start a new theme");
      QTest::addRow("load %s", answer) << 1 << yes << QStringLiteral("load another theme");
      QTest::addRow("close %s", answer) << 2 << yes << QStringLiteral("close the Velmora");
    }
  }

  void discardQuestionGuardsNewLoadAndClose() {
    QFETCH(int, command);
    QFETCH(bool, yes);
    QFETCH(QString, action);
    TMainForm& form = Open();
    const QString loaded = GoodTheme();
    Dialogs().fileAnswers = {loaded};
    Control<QAction>(form, "mfLoad")->trigger();
    Edit(form);
    Dialogs().Clear();
    // One answer for the question. The file answer is used only when Load goes on to its open
    // dialog.
    Dialogs().yesNoAnswers = {yes};
    Dialogs().fileAnswers = {loaded};
    // Kept as a lambda so the same command can be run a second time once the document is clean.
    const auto run = [&] {
      if (command == 0) Control<QAction>(form, "mfNew")->trigger();
      if (command == 1) Control<QAction>(form, "mfLoad")->trigger();
      if (command == 2) form.close();
    };
    run();
    // The question must be the first thing shown, before any file dialog, with a warning icon and
    // Yes/No buttons.
    QVERIFY(!Dialogs().shown.empty());
    const FakeDialogs::Shown& asked = Dialogs().shown.front();
    QCOMPARE(asked.kind, FakeDialogs::Kind::Question);
    QCOMPARE(asked.icon, MessageKind::Warning);
    QCOMPARE(asked.buttons, QStringLiteral("Yes|No"));
    QCOMPARE(asked.text, DiscardText(QStringLiteral("Good"), action));
    // No stops the command: only the question was shown, and the edit, the starred title and the
    // open window all remain.
    if (!yes) {
      QCOMPARE(Dialogs().shown.size(), std::size_t{1});
      QVERIFY(form.Session().Modified());
      QCOMPARE(form.windowTitle(), QStringLiteral("* Good * - Velmora"));
      QCOMPARE(form.Colors().Panels()[0]->Color1(), TColor{0x00FF00});
      QCOMPARE(GetElementColor(0), TColor{0x00FF00});
      QVERIFY(form.isVisible());
      return;
    }
    // Closing with Yes hides the window, and there is nothing further to check.
    if (command == 2) {
      QVERIFY(!form.isVisible());
      return;
    }
    QVERIFY(!form.Session().Modified());
    if (command == 0) QCOMPARE(form.windowTitle(), QStringLiteral("(untitled) - Velmora"));
    if (command == 1) {
      QCOMPARE(Dialogs().Count(FakeDialogs::Kind::OpenFile), 1);
      QCOMPARE(form.windowTitle(), QStringLiteral("Good - Velmora"));
      // Reloading the file undoes the edit: the panel shows the colour stored in the file,
      // 0xFF0000, not the edited 0x00FF00.
      QCOMPARE(form.Colors().Panels()[0]->Color1(), TColor{0xFF0000});
    }
    // Unmodified now: the same command asks nothing.
    Dialogs().Clear();
    // The Load row needs a file answer again for its second run.
    Dialogs().fileAnswers = {loaded};
    run();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Question), 0);
  }

  void loadOffersThemesAndCancelChangesNothing() {
    TMainForm& form = Open();
    Edit(form);
    Control<QAction>(form, "mfLoad")->trigger();  // question unanswered: No
    // An unanswered question counts as No, so no open dialog follows.
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::OpenFile), 0);
    Dialogs().Clear();
    Dialogs().yesNoAnswers = {true};
    Control<QAction>(form, "mfLoad")->trigger();  // file dialog cancelled
    QCOMPARE(Dialogs().Last()->kind, FakeDialogs::Kind::OpenFile);
    // The filter is given as a description and a pattern separated by a bar. A name typed without
    // an extension gets "thm".
    QCOMPARE(Dialogs().Last()->file.filter, QStringLiteral("Sony Ericsson themes (*.thm)|*.thm"));
    QCOMPARE(Dialogs().Last()->file.defaultExt, QStringLiteral("thm"));
    // Cancelling the file dialog leaves the untitled, edited document as it was.
    QVERIFY(form.Session().Modified());
    QCOMPARE(GetElementColor(0), TColor{0x00FF00});
    QCOMPARE(form.windowTitle(), QStringLiteral("* (untitled) * - Velmora"));
  }

  // The kind column chooses how Bad.thm is made. An empty message means the text is not pinned and
  // must only name the file.
  void failedLoadKeepsTheOpenTheme_data() {
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("version 4.5") << QByteArray("4.5")
                                 << (QStringLiteral("You're trying to load the theme version 4.5") + kCr +
                                     QStringLiteral(
                                         "The Velmora supports themes ver 4.6 and ver 4.7 only. "));
    QTest::newRow("no description") << QByteArray("noxml")
                                    << (QStringLiteral("No XML in the theme file Bad.thm") + kCr +
                                        QStringLiteral("it holds no .xml file"));
    // The first line as ever, then why, as the command line says it.
    QTest::newRow("empty file") << QByteArray("empty")
                                << (QStringLiteral("Error in theme file Bad.thm") + kCr +
                                    QStringLiteral("the file is empty"));
    QTest::newRow("not an archive") << QByteArray("text")
                                    << (QStringLiteral("Error in theme file Bad.thm") + kCr +
                                        QStringLiteral("not a tar archive"));
    // "missing" writes nothing, so the load is asked to read a path that does not exist.
    QTest::newRow("cannot be read") << QByteArray("missing") << QString();
  }

  void failedLoadKeepsTheOpenTheme() {
    QFETCH(QByteArray, kind);
    QFETCH(QString, message);
    TMainForm& form = Open();
    Dialogs().fileAnswers = {GoodTheme()};
    Control<QAction>(form, "mfLoad")->trigger();
    Edit(form);
    // The default is a path that is never written, which the "missing" row uses as it is.
    QString bad = f_->Path(QStringLiteral("Bad.thm"));
    if (kind == "4.5")
      bad = f_->WriteTheme(QStringLiteral("Bad.thm"), {{"Theme.xml", EditorFixture::Description("", "4.5")}});
    if (kind == "noxml") bad = f_->WriteTheme(QStringLiteral("Bad.thm"), {{"readme.txt", "no description"}});
    if (kind == "empty") bad = f_->WriteFile(QStringLiteral("Bad.thm"), std::string());
    if (kind == "text") bad = f_->WriteFile(QStringLiteral("Bad.thm"), std::string("just some words"));
    Dialogs().Clear();
    Dialogs().yesNoAnswers = {true};
    Dialogs().fileAnswers = {bad};
    // The open theme stays, with its edits, its history and its title.
    QString titleBehind;
    // Records the title while the error is on screen. This proves the open theme was not replaced
    // even before the error is dismissed.
    Dialogs().onMessage = [&](const FakeDialogs::Shown&) { titleBehind = form.windowTitle(); };
    Control<QAction>(form, "mfLoad")->trigger();
    Dialogs().onMessage = nullptr;
    QCOMPARE(titleBehind, QStringLiteral("* Good * - Velmora"));

    const QStringList texts = f_->Texts();
    QCOMPARE(texts.size(), 2);  // the question, then one error
    const FakeDialogs::Shown& error = *Dialogs().Last();
    QCOMPARE(error.kind, FakeDialogs::Kind::Message);
    QCOMPARE(error.icon, MessageKind::Error);
    // The rows with a fixed message compare it whole. The "missing" row only requires the file
    // name in the text.
    if (!message.isEmpty())
      QCOMPARE(error.text, message);
    else
      QVERIFY2(error.text.contains(QStringLiteral("Bad.thm")), qPrintable(error.text));
    // After the failed load, the document still has its file, its edit and an enabled Save.
    QVERIFY(form.Session().Modified());
    QVERIFY(Control<QAction>(form, "mfSave")->isEnabled());
    QVERIFY(form.Session().Theme().HasFile());
    QCOMPARE(form.windowTitle(), QStringLiteral("* Good * - Velmora"));
    QCOMPARE(form.Colors().Panels()[0]->Color1(), TColor{0x00FF00});
    QCOMPARE(GetElementColor(0), TColor{0x00FF00});
    // Its history too: Undo takes the edit back to the colour the theme has.
    Control<QAction>(form, "meUndo")->trigger();
    // Undo returns to the loaded colour, and the title loses its stars because that is the saved
    // state.
    QCOMPARE(GetElementColor(0), TColor{0xFF0000});
    QCOMPARE(form.windowTitle(), QStringLiteral("Good - Velmora"));
    // Save writes the theme it came from, without asking for a name.
    Dialogs().Clear();
    Edit(form);
    // The theme still knows its file, so Save writes without a save dialog.
    Control<QAction>(form, "mfSave")->trigger();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::SaveFile), 0);
    QVERIFY(!form.Session().Modified());
  }

  void saveFromNewGoesThroughSaveAsThenWritesWithoutAsking() {
    TMainForm& form = Open();
    // The colour is written to the description with its bytes reversed: 0x123456 is saved as
    // "0x563412", which the check below expects.
    Edit(form, 0x123456);
    const QString target = f_->Path(QStringLiteral("Mine.thm"));
    Dialogs().fileAnswers = {target};
    Control<QAction>(form, "mfSave")->trigger();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::SaveFile), 1);
    const FileDialogOptions& asked = Dialogs().Last()->file;
    QCOMPARE(asked.filter, QStringLiteral("Sony Ericsson themes (*.thm)|*.thm"));
    // An untitled document proposes "untitled.thm" as the name.
    QCOMPARE(asked.fileName, QStringLiteral("untitled.thm"));
    QCOMPARE(asked.defaultExt, QStringLiteral("thm"));  // a typed name gets .thm
    QVERIFY(!form.Session().Modified());
    // Save is disabled while there is nothing unsaved.
    QVERIFY(!Control<QAction>(form, "mfSave")->isEnabled());
    QCOMPARE(form.windowTitle(), QStringLiteral("Mine - Velmora"));
    QVERIFY(Contains(EditorFixture::SavedDescription(target), "<Media_background Color=\"0x563412\"/>"));
    QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("Saved Mine.thm"));

    // The status message is cleared so that the later check sees a message from the second save,
    // not the first.
    Edit(form, 0x654321);
    form.statusBar()->clearMessage();
    QCOMPARE(form.windowTitle(), QStringLiteral("* Mine * - Velmora"));
    Dialogs().Clear();
    Control<QAction>(form, "mfSave")->trigger();
    QVERIFY(Dialogs().shown.empty());
    QVERIFY(!form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("Mine - Velmora"));
    // Again byte-reversed: 0x654321 is stored as "0x214365".
    QVERIFY(Contains(EditorFixture::SavedDescription(target), "<Media_background Color=\"0x214365\"/>"));
    QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("Saved Mine.thm"));
  }

  // Each row gives the name typed, the file that must appear and the title. ".v2" is not an
  // extension for themes, so ".thm" is added. "Upper.THM" is kept, so the check ignores case, and
  // the title drops the extension.
  void saveAsAppendsThmUnlessTheNameEndsWithIt() {
    TMainForm& form = Open();
    const struct {
      const char* typed;
      const char* saved;
      const char* title;
    } rows[] = {{"My theme.v2", "My theme.v2.thm", "My theme.v2 - Velmora"},
                {"Upper.THM", "Upper.THM", "Upper - Velmora"},
                {"Plain.thm", "Plain.thm", "Plain - Velmora"}};
    for (const auto& row : rows) {
      Edit(form, 0x010203);
      Dialogs().fileAnswers = {f_->Path(QString::fromUtf8(row.typed))};
      Control<QAction>(form, "mfSaveAs")->trigger();
      QVERIFY2(QFileInfo::exists(f_->Path(QString::fromUtf8(row.saved))), row.saved);
      // The name exactly as typed must never become a file.
      QVERIFY(!QFileInfo::exists(f_->Path(QStringLiteral("My theme.v2"))));
      QCOMPARE(form.windowTitle(), QString::fromUtf8(row.title));
      // Leaves the colour different from 0x010203, so that the next row's edit changes it again.
      Edit(form, 0x00FF00);
    }
    // The dialog asked about "Taken", not "Taken.thm": asked again here, and
    // No leaves the file alone.
    const QString taken = f_->WriteFile(QStringLiteral("Taken.thm"), "keep me");
    Dialogs().Clear();
    Dialogs().fileAnswers = {f_->Path(QStringLiteral("Taken"))};
    // No to the overwrite question must leave both the file and the document untouched.
    Dialogs().yesNoAnswers = {false};
    Control<QAction>(form, "mfSaveAs")->trigger();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Question), 1);
    QVERIFY(Dialogs().Last()->text.startsWith(QStringLiteral("Taken.thm already exists.")));
    QFile file(taken);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The existing file still holds its original bytes.
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    QVERIFY(form.Session().Modified());
  }

  void loadAndPictureDialogsOpenInTheirOwnLastFolder() {
    TMainForm& form = Open();
    // Separate folders let the check tell the theme dialog's starting folder from the picture
    // dialog's.
    QVERIFY(QDir(f_->dir.path()).mkpath(QStringLiteral("themes")));
    QVERIFY(QDir(f_->dir.path()).mkpath(QStringLiteral("pictures")));
    const QString theme = GoodTheme(QStringLiteral("themes/Good.thm"));
    const QString picture = f_->WriteFile(QStringLiteral("pictures/p.png"), EditorFixture::Png(240, 320));
    Dialogs().fileAnswers = {theme};
    Control<QAction>(form, "mfLoad")->trigger();
    Dialogs().fileAnswers = {picture};
    Control<QPushButton>(form, "btnPortraitImport")->click();
    QVERIFY(QFileInfo(picture).fileName() != QString());
    Dialogs().Clear();
    // Both file dialogs below are cancelled. Only the folders and names they were opened with
    // matter.
    Dialogs().fileAnswers = {std::nullopt, std::nullopt};
    // Yes for the discard question that Load may raise; the form may count as modified after the
    // picture import.
    Dialogs().yesNoAnswers = {true};
    Control<QPushButton>(form, "btnLandscapeImport")->click();
    Control<QAction>(form, "mfLoad")->trigger();
    std::vector<FileDialogOptions> opened;
    for (const FakeDialogs::Shown& s : Dialogs().shown)
      if (s.kind == FakeDialogs::Kind::OpenFile) opened.push_back(s.file);
    QCOMPARE(opened.size(), std::size_t{2});
    // Each dialog starts in the folder its own kind of file last came from, and proposes no file
    // name.
    QCOMPARE(opened[0].initialDir, QFileInfo(picture).absolutePath());
    QCOMPARE(opened[0].fileName, QString());
    QCOMPARE(opened[1].initialDir, QFileInfo(theme).absolutePath());
    QCOMPARE(opened[1].fileName, QString());
  }

  void saveAsProposesTheLoadedPathAndTakesTheNewName() {
    TMainForm& form = Open();
    const QString loaded = GoodTheme();
    Dialogs().fileAnswers = {loaded};
    Control<QAction>(form, "mfLoad")->trigger();
    const QString other = f_->Path(QStringLiteral("Copy.thm"));
    Dialogs().Clear();
    Dialogs().fileAnswers = {other};
    Control<QAction>(form, "mfSaveAs")->trigger();
    // Save As proposes the full path of the loaded theme.
    QCOMPARE(Dialogs().Last()->file.fileName, loaded);
    QCOMPARE(form.windowTitle(), QStringLiteral("Copy - Velmora"));
    // After Save As, the document takes the new name and is clean, so Save is disabled.
    QVERIFY(!Control<QAction>(form, "mfSave")->isEnabled());
    QCOMPARE(QString::fromStdString(form.Session().Theme().GetFileName()), other);
    // The copy holds the loaded theme's colour, which shows that Save As wrote the whole theme.
    QVERIFY(Contains(EditorFixture::SavedDescription(other), "<Media_background Color=\"0x0000ff\"/>"));
    // Cancelled: nothing changes.
    Edit(form);
    Dialogs().Clear();
    // No file answer is set, so the dialog is cancelled. The edit stays and the title keeps its
    // stars.
    Control<QAction>(form, "mfSaveAs")->trigger();
    QVERIFY(form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("* Copy * - Velmora"));
  }

  void failedSaveKeepsTheDocumentAsItWas() {
    TMainForm& form = Open();
    Edit(form);
    // The folder does not exist, so the write has to fail.
    Dialogs().fileAnswers = {f_->Path(QStringLiteral("no such folder/Mine.thm"))};
    Control<QAction>(form, "mfSaveAs")->trigger();
    QCOMPARE(Dialogs().Last()->kind, FakeDialogs::Kind::Message);
    QCOMPARE(Dialogs().Last()->icon, MessageKind::Error);
    QVERIFY(form.Session().Modified());
    QVERIFY(!form.Session().Theme().HasFile());
    QCOMPARE(form.windowTitle(), QStringLiteral("* (untitled) * - Velmora"));
    // The failed save must not create the missing folder.
    QVERIFY(!QFile::exists(f_->Path(QStringLiteral("no such folder"))));
  }

  // A theme packed by GNU tar, edited by typing into a panel, saved, and read
  // back by GNU tar.
  void gnuTarThemeRoundTrip() {
    const QString tar = QStandardPaths::findExecutable(QStringLiteral("tar"));
    // Without a tar program this test cannot pack or read the archive, so it is skipped rather
    // than failed.
    if (tar.isEmpty()) QSKIP("GNU tar is not installed");
    TMainForm& form = Open();
    QDir(f_->dir.path()).mkdir(QStringLiteral("src"));
    f_->WriteFile(QStringLiteral("src/Theme.xml"),
                  EditorFixture::Description("  <Standby_background Color=\"0x010203\"/>\n"
                                             "  <Media_background Color=\"0x0000ff\"/>\n",
                                             "4.6"));
    f_->WriteFile(QStringLiteral("src/notes.txt"), "kept as it was\n");
    const QString thm = f_->Path(QStringLiteral("Packed.thm"));
    QProcess pack;
    // -C makes tar store both entries under bare names, without the src folder.
    pack.start(tar, {QStringLiteral("-cf"), thm, QStringLiteral("-C"), f_->Path(QStringLiteral("src")),
                     QStringLiteral("Theme.xml"), QStringLiteral("notes.txt")});
    QVERIFY(pack.waitForFinished() && pack.exitCode() == 0);

    Dialogs().fileAnswers = {thm};
    Control<QAction>(form, "mfLoad")->trigger();
    QCOMPARE(form.windowTitle(), QStringLiteral("Packed - Velmora"));
    QVERIFY(f_->h.Activate());
    // The first panel's second slot shows the description's 0x0000ff as the text "0000FF".
    MaskedEdit* edit = form.Colors().Panels()[0]->SlotEdit(1);
    QCOMPARE(edit->Text(), QStringLiteral("0000FF"));
    edit->setFocus(Qt::TabFocusReason);
    QVERIFY(edit->hasFocus());
    // Selecting everything first makes the typed digits replace the old text, and Return commits
    // it as an edit.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("a1b2c3"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(form.windowTitle(), QStringLiteral("* Packed * - Velmora"));
    Dialogs().Clear();
    Control<QAction>(form, "mfSave")->trigger();
    QVERIFY(Dialogs().shown.empty());
    QCOMPARE(form.windowTitle(), QStringLiteral("Packed - Velmora"));

    // Returns tar's output only when it exits with zero. Otherwise it returns a marker that no
    // comparison expects, so a failure shows in the check. Standard error is handed back on
    // request.
    const auto run = [&](const QStringList& args, QByteArray* errors = nullptr) {
      QProcess p;
      p.start(tar, args);
      p.waitForFinished();
      if (errors) *errors = p.readAllStandardError();
      return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray("tar failed");
    };
    QByteArray warnings;
    // The entries must come back in their original order with no others added.
    QCOMPARE(run({QStringLiteral("-tf"), thm}, &warnings), QByteArray("Theme.xml\nnotes.txt\n"));
    // The one note allowed: the archive ends with one zero block, not two.
    for (const QByteArray& line : warnings.split('\n'))
      QVERIFY2(line.isEmpty() || line.contains("A lone zero block"), line.constData());
    // -xOf sends the named entry's contents to standard output rather than to disk.
    const QByteArray description = run({QStringLiteral("-xOf"), thm, QStringLiteral("Theme.xml")});
    // The typed text is stored in lower case with a 0x prefix.
    QVERIFY2(description.contains("<Media_background Color=\"0xa1b2c3\"/>"), description.constData());
    // The untouched element, the version and the extra file must survive the save unchanged.
    QVERIFY(description.contains("<Standby_background Color=\"0x010203\"/>"));
    QVERIFY(description.contains("version=\"4.6\""));
    QCOMPARE(run({QStringLiteral("-xOf"), thm, QStringLiteral("notes.txt")}), QByteArray("kept as it was\n"));
  }
};

// Builds the program's main function, which runs every private slot of the class as a test.
QTEST_MAIN(DocumentCommandsTest)
#include "document_commands_test.moc"
