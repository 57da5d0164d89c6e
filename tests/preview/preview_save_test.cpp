// "Save Preview...": dialog settings, the file written per format, and
// failures that leave nothing behind.
#include <fstream>
#include <iterator>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"
#include "preview/preview_form.h"
#include "tests/preview/preview_parts.h"

using namespace velmora;

namespace {

// Reads the whole file in binary mode; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const QString& path) {
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The three opaque screens inside the 510x590 preview are 240x320 at (10,10), 240x320 at (260,10)
// and 320x240 at (10,340). Everything else is margin, such as (255,100) in the 10-pixel gap.
bool InScreen(int x, int y) {
  return (x >= 10 && x < 250 && y >= 10 && y < 330) || (x >= 260 && x < 500 && y >= 10 && y < 330) ||
         (x >= 10 && x < 330 && y >= 340 && y < 580);
}

}  // namespace

class PreviewSaveTest : public QObject, private PreviewParts {
  Q_OBJECT

 private:
  // A fresh folder per test; cleanup drops it after the parts.
  std::unique_ptr<QTemporaryDir> out;

  // Saves through the dialog, answered with `path`; returns what was written.
  std::vector<std::uint8_t> SaveAs(const QString& path) {
    // The fake save dialog answers with `path`; if nothing is written there, ReadFile returns
    // empty.
    host->dialogs.fileAnswers = {path};
    form->Savepreview1->trigger();
    return ReadFile(path);
  }

 private slots:
  void init() {
    MakeParts();
    out = std::make_unique<QTemporaryDir>();
    // Clearing the dialogs here means the counts see only what this test shows.
    host->dialogs.Clear();
  }
  void cleanup() {
    DropParts();
    out.reset();
  }

  void dialogIsSetPerFormat() {
    host->saveDlg.defaultExt = QStringLiteral("thm");  // left by another command
    // No file answer is queued, so the dialog is cancelled and only its settings are checked.
    form->btnSaveClick();
    QCOMPARE(host->saveDlg.filter, QStringLiteral("PNG files (*.png)|*.png"));
    QCOMPARE(host->saveDlg.fileName, QStringLiteral("MediaPlayer preview.png"));
    QCOMPARE(host->saveDlg.defaultExt, QStringLiteral("png"));
    SelectFormat(*form, kPreviewFormatJpeg);
    form->btnSaveClick();
    QCOMPARE(host->saveDlg.filter, QStringLiteral("JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg"));
    QCOMPARE(host->saveDlg.fileName, QStringLiteral("MediaPlayer preview.jpg"));
    QCOMPARE(host->saveDlg.defaultExt, QStringLiteral("jpg"));
    QCOMPARE(host->dialogs.Count(FakeDialogs::Kind::SaveFile), 2);
    QCOMPARE(QDir(out->path()).entryList(QDir::Files).size(), 0);  // cancelled: nothing written
  }

  void transparentPngHasAlphaExactlyInTheMargins() {
    const QString path = out->filePath(QStringLiteral("MediaPlayer preview.png"));
    const std::vector<std::uint8_t> bytes = SaveAs(path);
    // The saved file is byte for byte the encoding the window holds.
    QCOMPARE(bytes, form->Picture().Encoded().Bytes());  // the file the size line measured
    TMemoryStream stream(bytes);
    Bitmap32 read;
    bool hasTransparency = false;
    LoadPNGFromStream(read, stream, hasTransparency);
    QVERIFY(hasTransparency);
    QCOMPARE(read.Width(), 510);
    QCOMPARE(read.Height(), 590);
    int wrong = 0;
    for (int y = 0; y < 590; ++y)
      for (int x = 0; x < 510; ++x) wrong += (read.Pixel(x, y) >> 24) != (InScreen(x, y) ? 0xFFu : 0u);
    QCOMPARE(wrong, 0);
  }

  void jpegIsBaselineOpaqueOnTheBackgroundWhateverTheTransparencyChoice() {
    QVERIFY(form->PngTransparent());
    form->SetBGColor(0x804020);  // RGB(32,64,128): JPEG keeps a mid colour close
    SelectFormat(*form, kPreviewFormatJpeg);
    form->TrackBar1->setValue(90);
    const std::vector<std::uint8_t> bytes = SaveAs(out->filePath(QStringLiteral("p.jpg")));
    QVERIFY(bytes.size() > 4);
    QCOMPARE(bytes, form->Picture().Encoded().Bytes());
    bool baseline = false, progressive = false;
    int components = 0;
    // The scan walks the JPEG markers. 0xC0 marks a baseline frame and 0xC2 a progressive one. In
    // a 0xC0 frame, two length bytes, one precision byte, two height bytes and two width bytes
    // come before the component count at i+9. The scan stops at 0xDA, the start of the compressed
    // data.
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i) {
      if (bytes[i] != 0xFF) continue;
      if (bytes[i + 1] == 0xC0) {
        baseline = true;
        components = bytes[i + 9];
      }
      progressive = progressive || bytes[i + 1] == 0xC2;
      if (bytes[i + 1] == 0xDA) break;
    }
    QVERIFY(baseline);
    QVERIFY(!progressive);
    QCOMPARE(components, 3);  // colour only, no alpha
    TMemoryStream stream(bytes);
    Bitmap32 read;
    // The flag starts true, so the loader has to clear it.
    bool hasTransparency = true;
    LoadJPEGFromStream(read, stream, hasTransparency);
    QVERIFY(!hasTransparency);
    // Two corners and a margin point, where 0x804020 (red in the low byte) reads back as red 32,
    // green 64, blue 128, each within 4 after JPEG loss.
    for (const auto& [x, y] : {std::pair{0, 0}, {400, 500}, {509, 589}}) {
      const std::uint32_t px = read.Pixel(x, y);
      QCOMPARE(px >> 24, 0xFFu);
      QVERIFY(qAbs(int((px >> 16) & 0xFF) - 32) <= 4);
      QVERIFY(qAbs(int((px >> 8) & 0xFF) - 64) <= 4);
      QVERIFY(qAbs(int(px & 0xFF) - 128) <= 4);
    }
  }

  void existingFileIsReplacedWhole() {
    const QString path = out->filePath(QStringLiteral("p.png"));
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      // The old file is 300000 bytes, so an equal read-back proves it was truncated rather than
      // overwritten in place.
      old.write(QByteArray(300000, 'x'));
    }
    // Unticking transparency gives an opaque PNG, a different encoding from the default.
    form->cbTransparent->click();
    QCOMPARE(SaveAs(path), form->Picture().Encoded().Bytes());
  }

  void unwritablePlaceIsReportedAndLeavesNothing() {
    // The missing folders are not created by the save.
    const QString path = out->filePath(QStringLiteral("missing/folder/p.png"));
    const QString before = form->SizeText();
    host->dialogs.fileAnswers = {path};
    form->Savepreview1->trigger();
    QCOMPARE(host->dialogs.Count(FakeDialogs::Kind::Message), 1);
    QCOMPARE(host->dialogs.Last()->icon, MessageKind::Error);
    QVERIFY(!QFile::exists(path));
    // Hidden files count too, so any leftover partial file would fail the test.
    QCOMPARE(QDir(out->path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    // A failed save leaves the size line as it was.
    QCOMPARE(form->SizeText(), before);
  }
};

QTEST_MAIN(PreviewSaveTest)
#include "preview_save_test.moc"
