// Themes and pictures that reach the editor outside its file dialogs: dropped
// on the main window, or named on the command line.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include "editor/startup_argument.h"
#include "editor/tool_bar.h"
#include "shell/screen_view.h"
#include "tests/editor/editor_fixture.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "widgets/color_panel.h"

using namespace velmora;

namespace {

// The expected messages below join their lines with this carriage-return character, so each
// comparison needs it between lines.
const QChar kCr(13);

// Records which of the three drag events the window accepted and the action it settled on. The
// defaults describe a drag refused at its enter.
struct DragResult {
  bool entered = false;
  bool moved = false;
  bool dropped = false;
  Qt::DropAction action = Qt::IgnoreAction;
};

// Enter, move and drop at `at` (window coordinates), then let the queued
// work run.
DragResult Drag(QWidget* window, const QList<QUrl>& urls, const QPoint& at,
                Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
  // The events keep only a pointer to this data, so it must stay alive until the last event has
  // been sent. It does, because all three are in this scope.
  QMimeData mime;
  mime.setUrls(urls);
  DragResult r;
  QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &enter);
  r.entered = enter.isAccepted();
  // This mirrors a real drag: after a refused enter the window gets no move or drop, so moved and
  // dropped stay false.
  if (!r.entered) return r;
  QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &move);
  r.moved = move.isAccepted();
  QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &drop);
  r.dropped = drop.isAccepted();
  // This is read after the window has handled the drop, so it shows the action the window chose,
  // not the set that was offered.
  r.action = drop.dropAction();
  // Without this, checks made right after Drag could run before the theme load or any message it
  // starts.
  QCoreApplication::processEvents();
  return r;
}

// Drag sends every event to the window itself, so the target widget's centre must be expressed in
// window coordinates.
QPoint CentreOf(QWidget* window, QWidget* widget) { return widget->mapTo(window, widget->rect().center()); }

}  // namespace

// Each slot builds its own editor with Open(). Per-test state such as f_ is dropped in cleanup, so
// nothing carries from one test or data row to the next.
class OpeningFilesTest : public QObject, private FreshEditor {
  Q_OBJECT

  QUrl Url(const QString& path) { return QUrl::fromLocalFile(path); }
  // The file name gives the "Dropped - Velmora" title the tests expect. For this background value,
  // the tests expect panel 0 to read TColor{0xFF0000}.
  QString GoodTheme() {
    return f_->WriteTheme(
        QStringLiteral("Dropped.thm"),
        {{"Theme.xml", EditorFixture::Description("  <Media_background Color=\"0x0000ff\"/>\n")}});
  }

 private slots:
  // QtTest calls this after every test function and every data row.
  void cleanup() { f_.reset(); }

  void droppedThemeLoadsAsLoadDoes() {
    TMainForm& form = Open();
    const QString theme = GoodTheme();
    // The drop then lands on the search screen, which refuses pictures in the rows below but still
    // takes a theme.
    Control<TToolButton>(form, "btnSearch")->click();  // anywhere on the window will do
    const DragResult r = Drag(&form, {Url(theme)}, CentreOf(&form, Control<TScreenView>(form, "sPreview")));
    QVERIFY(r.entered && r.moved && r.dropped);
    QCOMPARE(r.action, Qt::CopyAction);  // never a move of the user's file
    QCOMPARE(form.windowTitle(), QStringLiteral("Dropped - Velmora"));
    QCOMPARE(form.Colors().Panels()[0]->Color1(), TColor{0xFF0000});
    QVERIFY(!form.Session().Modified());
    QVERIFY(Dialogs().shown.empty());
    // The file is still there after the copy action, so the user's theme was read, not taken.
    QVERIFY(QFile::exists(theme));
    // No control takes drops for itself, so every drop reaches the window.
    QStringList takers;
    for (const QWidget* w : form.findChildren<QWidget*>())
      if (w->acceptDrops()) takers << w->objectName() + QLatin1Char(':') + w->metaObject()->className();
    // Joining the names makes a failure list every control that accepts drops, instead of just
    // reporting a count.
    QCOMPARE(takers.join(QLatin1Char(' ')), QString());
  }

  void droppedThemeAsksBeforeLosingEdits() {
    TMainForm& form = Open();
    const QString theme = GoodTheme();
    // Editing a colour marks the session modified, and that is what makes the next load ask first.
    form.Colors().Panels()[0]->SetColor1(0x00FF00);
    const QPoint at = CentreOf(&form, Control<TScreenView>(form, "pPreview"));
    Drag(&form, {Url(theme)}, at);  // unanswered: No
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Question), 1);
    QVERIFY(Dialogs().Last()->text.contains(QStringLiteral("Would you like to load another theme?")));
    QVERIFY(form.Session().Modified());
    // The refused load left element 0 with the edited colour.
    QCOMPARE(GetElementColor(0), TColor{0x00FF00});

    // Clearing the recorded dialogs lets the count below cover only the second drag.
    Dialogs().Clear();
    Dialogs().yesNoAnswers = {true};
    Drag(&form, {Url(theme)}, at);
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Question), 1);
    QVERIFY(!form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("Dropped - Velmora"));
  }

  void droppedPictureImportsForItsPage_data() {
    QTest::addColumn<int>("view");   // the tool-bar button: 0 Portrait, 1 Landscape, 2 Search
    QTest::addColumn<int>("place");  // 0 the page, 1 the screen
    QTest::addColumn<int>("width");  // 0: a text file named as a picture
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("imported");  // image index filled, or -1
    QTest::addColumn<QString>("message");
    const QString none;
    const QString portraitSize =
        QStringLiteral("ERROR! Image dimensions must be 240x320 pixels.") + kCr +
        QStringLiteral("Choose the correct file, please") + kCr +
        QStringLiteral(
            "This picture is 320x240 pixels: Import and Fit Image ... scales and crops a picture of "
            "any size to fill the screen.");
    // A 240x320 picture fills image 0 whether it lands on the portrait page or its screen.
    QTest::newRow("portrait page") << 0 << 0 << 240 << 320 << 0 << none;
    QTest::newRow("portrait screen") << 0 << 1 << 240 << 320 << 0 << none;
    QTest::newRow("landscape page") << 1 << 0 << 320 << 240 << 1 << none;
    QTest::newRow("landscape screen") << 1 << 1 << 320 << 240 << 1 << none;
    // The chosen view, not the picture's size, decides the page. A 320x240 picture in portrait
    // view is refused, and the message quotes its real size.
    QTest::newRow("wrong size") << 0 << 0 << 320 << 240 << -1 << portraitSize;
    // A width of 0 writes plain text under the .PNG name, and the message names that file.
    QTest::newRow("not a picture inside")
        << 0 << 0 << 0 << 0 << -1
        << QStringLiteral("ERROR. The file format is not supported") + kCr + QStringLiteral("Pic.PNG");
    // In search view the window accepts the enter but refuses the move and drop, and it shows no
    // message.
    QTest::newRow("search page refuses") << 2 << 0 << 240 << 320 << -1 << none;
    QTest::newRow("search screen refuses") << 2 << 1 << 240 << 320 << -1 << none;
  }

  void droppedPictureImportsForItsPage() {
    QFETCH(int, view);
    QFETCH(int, place);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, imported);
    QFETCH(QString, message);
    TMainForm& form = Open();
    const QString picture =
        f_->WriteFile(QStringLiteral("Pic.PNG"),
                      width > 0 ? EditorFixture::Png(width, height) : std::string("just some text"));
    Control<TToolBar>(form, "ToolBar1")->Buttons()[view]->click();
    QWidget* pages[] = {Control<QWidget>(form, "tsPortrait"), Control<QWidget>(form, "tsLandscape"),
                        Control<QWidget>(form, "tsSearch")};
    QWidget* screens[] = {Control<TScreenView>(form, "pPreview"), Control<TScreenView>(form, "lPreview"),
                          Control<TScreenView>(form, "sPreview")};
    // Row "place" picks the whole page (0) or just its preview screen (1) of the chosen view.
    QWidget* target = place == 0 ? pages[view] : screens[view];
    const DragResult r = Drag(&form, {Url(picture)}, CentreOf(&form, target));
    QVERIFY(r.entered);  // a picture may land elsewhere on the window
    // Only search view refuses by place. Wrong-size or unreadable files are still dropped and then
    // rejected by message.
    const bool refusedByPlace = view == 2;
    QCOMPARE(r.moved, !refusedByPlace);
    QCOMPARE(r.dropped, !refusedByPlace);
    // Exactly one message is expected when the row names one, and none otherwise.
    QCOMPARE(f_->Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(form.Session().Modified(), imported >= 0);
    // The label prefix checks the file name, its format and the size that was imported.
    QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")
                 ->text()
                 .startsWith(QStringLiteral("File: Pic.PNG (PNG, 240x320")),
             imported == 0);
    QCOMPARE(Control<QLabel>(form, "lbLandscapeFileName")
                 ->text()
                 .startsWith(QStringLiteral("File: Pic.PNG (PNG, 320x240")),
             imported == 1);
    QCOMPARE(Control<QPushButton>(form, "btnPortraitRemove")->isEnabled(), imported == 0);
    QCOMPARE(Control<QPushButton>(form, "btnLandscapeRemove")->isEnabled(), imported == 1);
  }

  void otherDropsAreRefused_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("remote");
    QTest::newRow("text file") << QStringList{"notes.txt"} << false;
    QTest::newRow("no extension") << QStringList{"Theme"} << false;
    QTest::newRow("two themes") << QStringList{"a.thm", "b.thm"} << false;
    // Remote URLs are not local files, so even a single theme is refused.
    QTest::newRow("theme on the web") << QStringList{"c.thm"} << true;
    QTest::newRow("nothing") << QStringList{} << false;
  }

  void otherDropsAreRefused() {
    QFETCH(QStringList, names);
    QFETCH(bool, remote);
    TMainForm& form = Open();
    QList<QUrl> urls;
    for (const QString& name : names)
      urls << (remote ? QUrl(QStringLiteral("https://example.org/") + name) : Url(f_->WriteFile(name, "x")));
    const QPoint at = CentreOf(&form, Control<QWidget>(form, "tsPortrait"));
    QVERIFY(!Drag(&form, urls, at).entered);
    // Nor is a drop accepted that arrives without the enter.
    QMimeData mime;
    mime.setUrls(urls);
    // This drop is sent directly, with no enter before it.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &drop);
    QVERIFY(!drop.isAccepted());
    QCoreApplication::processEvents();
    QVERIFY(Dialogs().shown.empty());
    QVERIFY(!form.Session().Modified());
    // A drag that offers only moving the file is refused too.
    QVERIFY(!Drag(&form, {Url(GoodTheme())}, at, Qt::MoveAction).entered);
  }

  void startupArgument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("noted");
    QTest::newRow("none") << QStringList{"velmora"} << false << false;
    // Exactly one argument after the program name, and not an option, is the only case that opens
    // a theme.
    QTest::newRow("one theme") << QStringList{"velmora", "/themes/a.thm"} << true << false;
    QTest::newRow("two paths") << QStringList{"velmora", "a.thm", "b.thm"} << false << true;
    QTest::newRow("an option") << QStringList{"velmora", "--help"} << false << true;
    QTest::newRow("short option") << QStringList{"velmora", "-x"} << false << true;
  }

  void startupArgument() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, opens);
    QFETCH(bool, noted);
    QString note;
    // The path comes back as the optional result, and a reason for ignoring the arguments comes
    // back in note.
    const std::optional<QString> path = StartupThemeArgument(arguments, note);
    QCOMPARE(path.has_value(), opens);
    // An absolute path comes back unchanged.
    if (opens) QCOMPARE(*path, arguments[1]);
    // Every row that opens nothing except "none" leaves a note. The bare program name is silent.
    QCOMPARE(!note.isEmpty(), noted);
    // A relative path becomes the full one a file dialog would give.
    QCOMPARE(StartupThemeArgument({"velmora", "b.thm"}, note), QDir::current().absoluteFilePath("b.thm"));
  }

  void startupThemeOpensLikeLoad() {
    TMainForm& form = Open();
    // With an unmodified session, opening asks nothing.
    form.OpenThemeFile(GoodTheme());
    QCOMPARE(form.windowTitle(), QStringLiteral("Dropped - Velmora"));
    QVERIFY(Dialogs().shown.empty());

    const QString damaged =
        f_->WriteTheme(QStringLiteral("Old.thm"), {{"Theme.xml", EditorFixture::Description("", "4.5")}});
    form.OpenThemeFile(damaged);
    QCOMPARE(f_->Texts(),
             QStringList{QStringLiteral("You're trying to load the theme version 4.5") + kCr +
                         QStringLiteral("The Velmora supports themes ver 4.6 and ver 4.7 only. ")});
    // The theme that was open stays.
    QCOMPARE(form.windowTitle(), QStringLiteral("Dropped - Velmora"));
    // The failed load leaves the session unmodified as well as keeping the old title.
    QVERIFY(!form.Session().Modified());

    Dialogs().Clear();
    // A missing file is reported through one error message box, not through f_->Texts() as the
    // version error was.
    form.OpenThemeFile(f_->Path(QStringLiteral("gone.thm")));
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Message), 1);
    QCOMPARE(Dialogs().Last()->icon, MessageKind::Error);
    QCOMPARE(form.windowTitle(), QStringLiteral("Dropped - Velmora"));
  }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(OpeningFilesTest)
#include "opening_files_test.moc"
