// The XML Lines page: the lines shown, regenerated when the page is shown and
// before copy and export; copying all or the selection; the export file.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/tool_bar.h"
#include "tests/editor/main_form_harness.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

using namespace velmora;

namespace {

// The lines a new theme exports, one element each, every line ending in CRLF including the last;
// the memo shows the same text with LF endings and no final line end.
const char kNewThemeLines[] =
    "<Media_background Color=\"0x000000\"/>\r\n"
    "<Media_background_search Color=\"0x888888\"/>\r\n"
    "<Media_highlight_icon Color=\"0xffffff\"/>\r\n"
    "<Media_highlight_text Color=\"0xffffff\"/>\r\n"
    "<Media_highlight_text_background Color=\"0x000000\"/>\r\n"
    "<Media_history_bar Color=\"0x000000\"/>\r\n"
    "<Media_icon Color=\"0xffffff\"/>\r\n"
    "<Media_line Color=\"0xffffff\"/>\r\n"
    "<Media_multiletter_search Color=\"0xffffff\"/>\r\n"
    "<Media_particle Color=\"0x000000\"/>\r\n"
    "<Media_progressbar Color=\"0xff0000\"/>\r\n"
    "<Media_progressbar_background Color=\"0x400000\"/>\r\n"
    "<Media_progressbar_buffer Color=\"0x800000\"/>\r\n"
    "<Media_text Color=\"0xffffff\"/>\r\n"
    "<Media_text_background Color=\"0x888888\"/>\r\n"
    "<Media_walkman_highlight Color=\"0xff4040\"/>\r\n"
    "<Media_walkman_icon Color=\"0xffffff\"/>\r\n"
    "<Media_walkman_mode_icon Color=\"0xffffff\"/>\r\n"
    "<Media_walkman_particle Color=\"0x8080ff\"/>\r\n"
    "<Media_walkman_state_icon Color=\"0xffffff\"/>\r\n"
    "<Media_wheel_icon Color=\"0xaaaaaa\"/>\r\n";

// The element index the tests recolour; after SetElementColor the Media_text line should carry the
// new value.
constexpr int kText = 3;  // Media_text

}  // namespace

class XmlLinesPageTest : public QObject {
  Q_OBJECT

  MainFormHarness h_;

 private slots:
  // Clearing the fake dialogs before each open keeps Count and Last limited to the dialogs this
  // test raises.
  void init() {
    h_.dialogs.Clear();
    h_.Open();
  }
  // Closing after each test lets the next init open a fresh form.
  void cleanup() { h_.Close(); }

  // Checks the button captions, that the memo is read-only and holds the lines, and that it sits
  // below a 36-pixel strip; it also checks that edits reach the memo only when the page is shown
  // again.
  void pageShowsTheLinesAndFollowsColoursWhenShown() {
    TMainForm& form = *h_.form;
    QCOMPARE(Control<QPushButton>(form, "btnExportXML")->text(), QStringLiteral("Save As XML File ..."));
    QCOMPARE(Control<QPushButton>(form, "btnCopyXML")->text(), QStringLiteral("Copy to Clipboard"));
    form.ToolBtnClick(Control<TToolButton>(form, "btnXML"));
    QVERIFY(Control<QPlainTextEdit>(form, "Memo1")->isReadOnly());
    // The memo separates lines with LF and has no final line end, so appending one and turning the
    // constant's CRLFs into LF makes the two equal.
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo1")->toPlainText() + "\n",
             QString(kNewThemeLines).replace("\r\n", "\n"));
    // The memo starts 36 pixels down and fills the rest of the tsXML page; on a 400x300 page this
    // is QRect(0, 36, 400, 264).
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo1")->geometry(),
             QRect(0, 36, Control<QWidget>(form, "tsXML")->width(),
                   Control<QWidget>(form, "tsXML")->height() - 36));

    // Edits while another view is shown reach the page when it is shown again.
    form.ToolBtnClick(Control<TToolButton>(form, "btnPortrait"));
    // Changed while the portrait view is shown, so the memo must still hold the old lines until
    // btnXML is clicked.
    SetElementColor(kText, 0x00FF00);
    QVERIFY(!Control<QPlainTextEdit>(form, "Memo1")->toPlainText().contains("0x00ff00"));
    form.ToolBtnClick(Control<TToolButton>(form, "btnXML"));
    QVERIFY(
        Control<QPlainTextEdit>(form, "Memo1")->toPlainText().contains("<Media_text Color=\"0x00ff00\"/>"));
  }

  // Each row names one of the three ways to copy everything, which the test picks through its how
  // value.
  void copyAllRegeneratesAndEndsEveryLine_data() {
    QTest::addColumn<int>("how");  // 0 button, 1 Edit menu, 2 right-click item
    QTest::newRow("button") << 0;
    QTest::newRow("Edit menu") << 1;
    QTest::newRow("right-click item") << 2;
  }

  // Unlike the memo, the clipboard receives CRLF endings on every line, the last included.
  void copyAllRegeneratesAndEndsEveryLine() {
    QFETCH(int, how);
    TMainForm& form = *h_.form;
    QGuiApplication::clipboard()->clear();
    if (how == 0) Control<QPushButton>(form, "btnCopyXML")->click();
    if (how == 1) Control<QAction>(form, "CBCopyXML")->trigger();
    if (how == 2) Control<QAction>(form, "CopyAllText")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(kNewThemeLines));

    SetElementColor(kText, 0x00FF00);  // the page is not shown: the copy regenerates
    Control<QAction>(form, "CBCopyXML")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().contains("<Media_text Color=\"0x00ff00\"/>\r\n"));
  }

  // Covers the greyed item with no selection, a partial selection, and select-all with Ctrl+C;
  // after each copy the selection must be collapsed.
  void copySelectionTakesTheSelectedTextAndCollapsesIt() {
    TMainForm& form = *h_.form;
    form.ToolBtnClick(Control<TToolButton>(form, "btnXML"));
    QGuiApplication::clipboard()->setText("before");

    // Without a selection the item is greyed and does nothing.
    emit Control<QMenu>(form, "PopupMenu1")->aboutToShow();
    QVERIFY(!Control<QAction>(form, "CopyText")->isEnabled());
    form.XmlLines().CopyTextClick();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // The first line and the start of the second.
    QTextCursor cursor = Control<QPlainTextEdit>(form, "Memo1")->textCursor();
    cursor.setPosition(0);
    // 36 characters of the first line, one for its LF, six for "<Media": 43; the clipboard then
    // shows that line end as CRLF.
    cursor.setPosition(43, QTextCursor::KeepAnchor);
    Control<QPlainTextEdit>(form, "Memo1")->setTextCursor(cursor);
    emit Control<QMenu>(form, "PopupMenu1")->aboutToShow();
    QVERIFY(Control<QAction>(form, "CopyText")->isEnabled());
    Control<QAction>(form, "CopyText")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("<Media_background Color=\"0x000000\"/>\r\n<Media"));
    QVERIFY(!Control<QPlainTextEdit>(form, "Memo1")->textCursor().hasSelection());

    // Select all through its shortcut on the memo, then copy through Ctrl+C.
    QVERIFY(h_.Activate());
    Control<QPlainTextEdit>(form, "Memo1")->setFocus();
    QTest::keyClick(Control<QPlainTextEdit>(form, "Memo1"), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(Control<QPlainTextEdit>(form, "Memo1")->textCursor().hasSelection());
    // Refreshes the item for the new selection before Ctrl+C copies.
    emit Control<QMenu>(form, "PopupMenu1")->aboutToShow();
    QTest::keyClick(Control<QPlainTextEdit>(form, "Memo1"), Qt::Key_C, Qt::ControlModifier);
    // A select-all copy has no final CRLF because the memo text has none; adding one matches the
    // constant.
    QCOMPARE(QGuiApplication::clipboard()->text() + "\r\n", QString::fromLatin1(kNewThemeLines));
    QVERIFY(!Control<QPlainTextEdit>(form, "Memo1")->textCursor().hasSelection());
  }

  // 12,000 characters are selected, yet the copy holds 10,239: the copy stops at that length.
  void copySelectionStopsAt10239Characters() {
    TMainForm& form = *h_.form;
    Control<QPlainTextEdit>(form, "Memo1")->setPlainText(QString(12000, QChar('x')));
    form.XmlLines().SelectTextClick();
    form.XmlLines().CopyTextClick();
    QCOMPARE(QGuiApplication::clipboard()->text().size(), 10239);
  }

  // Each row names one of the three ways to export, which the test picks through its how value.
  void exportWritesTheLinesWithCrLf_data() {
    QTest::addColumn<int>("how");  // 0 File menu, 1 button, 2 right-click item
    QTest::newRow("File menu") << 0;
    QTest::newRow("button") << 1;
    QTest::newRow("right-click item") << 2;
  }

  // The fake save dialog answers with a path in a temporary folder; the test expects exactly one
  // save dialog with the XML filter and extension, and a file byte-equal to the constant.
  void exportWritesTheLinesWithCrLf() {
    QFETCH(int, how);
    TMainForm& form = *h_.form;
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.xml");
    // The fake save dialog takes its answer from fileAnswers; std::nullopt gives it no file, so
    // nothing is written.
    h_.dialogs.fileAnswers = {path};
    if (how == 0) Control<QAction>(form, "mfExportXML")->trigger();
    if (how == 1) Control<QPushButton>(form, "btnExportXML")->click();
    if (how == 2) Control<QAction>(form, "ExportXML")->trigger();
    QCOMPARE(h_.dialogs.Count(FakeDialogs::Kind::SaveFile), 1);
    QCOMPARE(h_.dialogs.Last()->file.filter, QStringLiteral("XML files (*.xml)|*.xml"));
    QCOMPARE(h_.dialogs.Last()->file.defaultExt, QStringLiteral(".xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(kNewThemeLines));
  }

  // Checks the proposed name without a theme file, after saving a screen picture, and with a named
  // theme; it also checks that a folder at the target path gives an error.
  void exportProposesAnXmlNameAndFailsCleanly() {
    TMainForm& form = *h_.form;
    QTemporaryDir dir;
    h_.dialogs.fileAnswers = {std::nullopt};
    Control<QAction>(form, "mfExportXML")->trigger();
    QCOMPARE(h_.dialogs.Last()->file.fileName, QStringLiteral("untitled.xml"));
    // After a screen was saved the dialog stays in that folder, but the name
    // is the XML file's, never the picture's.
    h_.dialogs.fileAnswers = {dir.filePath("Search Preview.png")};
    // Saving the search screen into dir moves the dialog to that folder, so the next proposal is
    // dir's untitled.xml rather than the picture's name.
    Control<QAction>(form, "mfExportSearch")->trigger();
    h_.dialogs.fileAnswers = {std::nullopt};
    Control<QPushButton>(form, "btnExportXML")->click();
    QCOMPARE(h_.dialogs.Last()->file.fileName, dir.filePath("untitled.xml"));
    // A theme with a file proposes its own name.
    const QString theme = dir.filePath("Blue night.thm");
    // Once the theme has a file, its base name with .xml replacing .thm becomes the proposal.
    form.Session().Theme().SaveToFile(QFile::encodeName(theme).toStdString());
    h_.dialogs.fileAnswers = {std::nullopt};
    Control<QAction>(form, "mfExportXML")->trigger();
    QCOMPARE(h_.dialogs.Last()->file.fileName, dir.filePath("Blue night.xml"));
    QCOMPARE(h_.dialogs.Last()->file.defaultExt, QStringLiteral(".xml"));

    // A folder where the file should go: an error message, nothing written.
    QTemporaryDir other;
    // A folder standing at the chosen path makes the write fail; the folder must remain its
    // parent's only entry.
    QVERIFY(QDir(other.path()).mkdir("lines.xml"));
    h_.dialogs.fileAnswers = {other.filePath("lines.xml")};
    Control<QAction>(form, "mfExportXML")->trigger();
    QCOMPARE(h_.dialogs.Last()->kind, FakeDialogs::Kind::Message);
    QCOMPARE(h_.dialogs.Last()->icon, MessageKind::Error);
    QCOMPARE(QDir(other.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{"lines.xml"});
  }
};

// The full test main is used since the form's widgets and the clipboard need a GUI application.
QTEST_MAIN(XmlLinesPageTest)
#include "xml_lines_page_test.moc"
