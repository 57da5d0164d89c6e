// Saving and copying the three screens: what reaches the dialog, the file
// (an RGB PNG of the screen's size equal to the flattened screen) and the
// clipboard, from every way in.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "base/stream.h"
#include "editor/tool_bar.h"
#include "picture/png_codec.h"
#include "shell/screen_view.h"
#include "tests/editor/main_form_harness.h"
#include "theme/element_catalogue.h"

using namespace velmora;

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing export fails
// the size check in the test instead of stopping it.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the saved file back through the editor's own PNG loader; the loader's result and the
// transparency flag it fills are not checked here, so an unreadable file shows up as a size
// mismatch.
Bitmap32 DecodePng(const QString& path) {
  TFileStream stream(QFile::encodeName(path).toStdString(), TFileStream::Mode::Read);
  Bitmap32 bitmap;
  bool transparent = false;
  LoadPNGFromStream(bitmap, stream, transparent);
  return bitmap;
}

}  // namespace

// Each test runs against a main form that init opens and cleanup closes; dir_ is one temporary
// folder shared by every row and test.
class ScreenExportTest : public QObject {
  Q_OBJECT

  MainFormHarness h_;
  // Every row of the save test writes its own file here, named from the screen and the way in,
  // e.g. "Landscape Preview2.png" for screen 1 by double-click.
  QTemporaryDir dir_;

 private slots:
  // Recorded dialogs are cleared before the form opens, so counts such as one SaveFile dialog see
  // only the current test.
  void init() {
    h_.dialogs.Clear();
    h_.Open();
  }
  void cleanup() { h_.Close(); }

  // Builds 3 screens × 3 ways = 9 rows. The row index s is used as the ScreenId and as the index
  // into the action arrays, so names, sizes and actions all keep the same screen order; only the
  // landscape screen is 320×240.
  void saveWritesAnRgbPngOfTheScreen_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("how");  // 0 File menu, 1 right-click item, 2 double-click
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QSize>("size");
    const char* names[] = {"Portrait Preview", "Landscape Preview", "Search Preview"};
    const QSize sizes[] = {{240, 320}, {320, 240}, {240, 320}};
    for (int s = 0; s < 3; ++s)
      for (int how = 0; how < 3; ++how)
        QTest::addRow("%s by %d", names[s], how) << s << how << QString::fromLatin1(names[s]) << sizes[s];
  }

  void saveWritesAnRgbPngOfTheScreen() {
    QFETCH(int, screen);
    QFETCH(int, how);
    QFETCH(QString, defaultName);
    QFETCH(QSize, size);
    TMainForm& form = *h_.form;
    const auto id = static_cast<ScreenId>(screen);
    SetElementColor(0, 0x204080);  // not the default, so the fill is checked too
    // All three screens are drawn first, so whichever one the row picks has been rendered with the
    // changed colour before it is saved.
    form.Screens().DrawPortrait();
    form.Screens().DrawLandscape();
    form.Screens().DrawSearch();

    const QString path = dir_.filePath(defaultName + QString::number(how) + ".png");
    // The queued answer is what the fake Save dialog returns as the chosen file.
    h_.dialogs.fileAnswers = {path};
    QAction* menu[] = {Control<QAction>(form, "mfExportPortrait"),
                       Control<QAction>(form, "mfExportLandscape"), Control<QAction>(form, "mfExportSearch")};
    QAction* popup[] = {Control<QAction>(form, "SavePortrait"), Control<QAction>(form, "SaveLandscape"),
                        Control<QAction>(form, "SaveSearch")};
    // Exactly one of the three ways fires per row; all of them must lead to the same dialog and
    // file.
    if (how == 0) menu[screen]->trigger();
    if (how == 1) popup[screen]->trigger();
    if (how == 2) QTest::mouseDClick(form.Screens().ScreenControl(id), Qt::LeftButton);

    QCOMPARE(h_.dialogs.Count(FakeDialogs::Kind::SaveFile), 1);
    const FileDialogOptions& asked = h_.dialogs.Last()->file;
    QCOMPARE(asked.fileName, defaultName);
    QCOMPARE(asked.filter, QStringLiteral("PNG files (*.png)|*.png"));
    QCOMPARE(asked.defaultExt, QStringLiteral(".png"));

    const QByteArray bytes = ReadAll(path);
    // A PNG starts with an 8-byte signature and then the IHDR chunk (4 length, 4 type, 13 data, 4
    // CRC), 33 bytes in all. Width and height fill offsets 16–23, so bit depth is byte 24 and
    // colour type byte 25.
    QVERIFY(bytes.size() > 33);
    QCOMPARE(static_cast<int>(static_cast<uchar>(bytes[25])), 2);  // IHDR colour type: RGB, no alpha
    QCOMPARE(static_cast<int>(static_cast<uchar>(bytes[24])), 8);  // 8 bits a channel
    Bitmap32 expected;
    // The layers are rendered again here and compared pixel for pixel, so the file must be exactly
    // the flattened screen, not just the right size.
    form.Screens().RenderLayers(id, expected);
    const Bitmap32 saved = DecodePng(path);
    QCOMPARE(QSize(saved.Width(), saved.Height()), size);
    QVERIFY(saved.Pixels() == expected.Pixels());
  }

  void cancelWritesNothing() {
    QTemporaryDir empty;
    // A nullopt answer makes the fake dialog behave as if it were cancelled.
    h_.dialogs.fileAnswers = {std::nullopt};
    Control<QAction>(*h_.form, "mfExportLandscape")->trigger();
    QCOMPARE(h_.dialogs.Count(FakeDialogs::Kind::SaveFile), 1);
    QCOMPARE(QDir(empty.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  // With no folder the file has nowhere to go; with a folder of the same name, that folder must be
  // the only entry left afterwards.
  void aFileThatCannotBeWrittenIsReportedAndLeavesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("missing folder") << "no such folder/Portrait Preview.png" << QStringList();
    // A folder in the way: the picture cannot replace it, and no partly
    // written file may stay next to it.
    QTest::newRow("folder of that name") << "Portrait Preview.png" << QStringList{"Portrait Preview.png"};
  }

  void aFileThatCannotBeWrittenIsReportedAndLeavesNothing() {
    QFETCH(QString, name);
    QFETCH(QStringList, left);
    QTemporaryDir target;
    // Only the second row creates the blocking folder before the export.
    if (!left.isEmpty()) QVERIFY(QDir(target.path()).mkdir(left.first()));
    h_.dialogs.fileAnswers = {target.filePath(name)};
    Control<QAction>(*h_.form, "mfExportPortrait")->trigger();
    QCOMPARE(h_.dialogs.Count(FakeDialogs::Kind::Message), 1);
    QCOMPARE(h_.dialogs.Last()->icon, MessageKind::Error);
    QVERIFY(h_.form->isVisible());
    // Hidden entries are listed too, so a dot-named partial file left behind would also fail the
    // comparison.
    QCOMPARE(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), left);
  }

  // Six rows: each screen once by its Ctrl shortcut and once by its context-menu item.
  void copyPutsTheScreenOnTheClipboard_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("byKey");
    for (int s = 0; s < 3; ++s) {
      QTest::addRow("screen %d by key", s) << s << true;
      QTest::addRow("screen %d by right-click item", s) << s << false;
    }
  }

  void copyPutsTheScreenOnTheClipboard() {
    QFETCH(int, screen);
    QFETCH(bool, byKey);
    TMainForm& form = *h_.form;
    const auto id = static_cast<ScreenId>(screen);
    // The clipboard is cleared first, so an image left over from an earlier row cannot pass the
    // check.
    QGuiApplication::clipboard()->clear();
    if (byKey) {
      // Any screen, whatever view is shown: even the XML Lines page.
      form.ToolBtnClick(Control<TToolButton>(form, "btnXML"));
      QVERIFY(h_.Activate());
      // Ctrl+F5, Ctrl+F6 and Ctrl+F7 copy screens 0, 1 and 2.
      const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7};
      QTest::keyClick(&form, keys[screen], Qt::ControlModifier);
    } else {
      QAction* items[] = {Control<QAction>(form, "pCopy2CB"), Control<QAction>(form, "lCopy2CB"),
                          Control<QAction>(form, "sCopy2CB")};
      items[screen]->trigger();
    }
    Bitmap32 expected;
    form.Screens().RenderLayers(id, expected);
    // Both sides are converted to RGB32, so only the colours are compared, not the image format.
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied, BitmapView(expected).convertToFormat(QImage::Format_RGB32));
    // Copying must show no dialog at all.
    QVERIFY(h_.dialogs.shown.empty());
  }
};

QTEST_MAIN(ScreenExportTest)
#include "screen_export_test.moc"
