// "Import and Fit Image ...": its buttons, a picture of another size fitted
// into its slot and stored in its own kind, one of the right size stored as
// it is, refusals and damaged pictures, and the undo step.
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "editor/scroll_box.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"
#include "tests/editor/editor_fixture.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"

using namespace velmora;

namespace {

// Carriage return that separates the two lines of an error message, as in the "not a picture" row.
const QChar kCr(13);

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Encodes a bitmap of one colour at quality 90; this sets the shared ImageFileInfo.JPEGQuality,
// which stays set for the rest of the process.
std::string JpegBytes(int width, int height, std::uint32_t pixel) {
  Bitmap32 b(width, height);
  b.Fill(pixel);
  TMemoryStream s;
  ImageFileInfo.JPEGQuality = 90;
  SaveJPEGToStream(b, s);
  return std::string(s.Bytes().begin(), s.Bytes().end());
}

// The picture a stored entry decodes to.
Bitmap32 Decode(const std::string& bytes) {
  Bitmap32 b;
  TMemoryStream s(bytes.data(), bytes.size());
  // The transparency flag is filled in but not used by the callers.
  bool transparent = false;
  LoadImageFromStream(b, s, transparent);
  return b;
}

}  // namespace

// Each test function opens its own window through FreshEditor::Open, and cleanup drops it, so no
// picture, undo step or message carries over into the next function.
class ImportFitTest : public QObject, private FreshEditor {
  Q_OBJECT

  std::string Entry(const std::string& name) {
    // Looks the name up in what a save would write right now; a missing entry gives an empty
    // string.
    for (const auto& [entry, data] : Archive())
      if (entry == name) return data;
    return {};
  }

  QPushButton* FitButton(int index) {
    // Index 0 is the portrait page and 1 the landscape page, the same numbering as
    // GetImageFileName and Session().Picture.
    return index == 0 ? Control<QPushButton>(*f_->h.form, "btnPortraitImportFit")
                      : Control<QPushButton>(*f_->h.form, "btnLandscapeImportFit");
  }

 private slots:
  void cleanup() { f_.reset(); }

  void fitButtonsSitBesideImportOnBothPages() {
    TMainForm& form = Open();
    const struct {
      QPushButton* fit;
      QPushButton* import;
      QPushButton* remove;
    } pages[] = {
        {Control<QPushButton>(form, "btnPortraitImportFit"), Control<QPushButton>(form, "btnPortraitImport"),
         Control<QPushButton>(form, "btnPortraitRemove")},
        {Control<QPushButton>(form, "btnLandscapeImportFit"),
         Control<QPushButton>(form, "btnLandscapeImport"), Control<QPushButton>(form, "btnLandscapeRemove")}};
    for (const auto& p : pages) {
      QVERIFY(p.fit);
      QCOMPARE(p.fit->text(), QStringLiteral("Import and Fit Image ..."));
      // The Fit button shares Import's parent, row and height, sits right of Remove and ends
      // before x 360.
      QCOMPARE(p.fit->parentWidget(), p.import->parentWidget());
      QCOMPARE(p.fit->y(), p.import->y());
      QCOMPARE(p.fit->height(), p.import->height());
      QVERIFY(p.fit->x() > p.remove->geometry().right());
      QVERIFY(p.fit->geometry().right() < 360);  // within the panels' width
      QVERIFY(p.fit->isEnabled());
    }
  }

  void pictureOfAnotherSizeIsFittedAndStored_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("kind");
    // A 480x640 PNG is twice the 240x320 portrait slot, so it is shrunk and kept as a PNG under
    // its own name.
    QTest::newRow("portrait PNG") << 0 << QStringLiteral("big.png")
                                  << QByteArray::fromStdString(EditorFixture::Png(480, 640, 0xFF804020))
                                  << QStringLiteral("big.png") << QStringLiteral("PNG");
    // A 64x48 JPEG saved as .jfif must be stored as photo.jpg and reported as JPEG, so the stored
    // name follows the decoded kind rather than the extension.
    QTest::newRow("landscape JPEG under another extension")
        << 1 << QStringLiteral("photo.jfif") << QByteArray::fromStdString(JpegBytes(64, 48, 0xFF804020))
        << QStringLiteral("photo.jpg") << QStringLiteral("JPEG");
  }

  void pictureOfAnotherSizeIsFittedAndStored() {
    QFETCH(int, index);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, stored);
    QFETCH(QString, kind);
    TMainForm& form = Open();
    // The queued answer is the path the fake open-file dialog returns.
    Dialogs().fileAnswers = {f_->WriteFile(file, bytes.toStdString())};
    FitButton(index)->click();

    // The same file dialog as Import.
    QCOMPARE(Dialogs().shown.front().kind, FakeDialogs::Kind::OpenFile);
    QCOMPARE(Dialogs().shown.front().file.defaultExt, QStringLiteral(".png"));
    QVERIFY(Dialogs().shown.front().file.filter.startsWith(QStringLiteral("All supported graphics files|")));

    // Portrait slots are 240x320 and landscape slots 320x240.
    const int width = index == 0 ? 240 : 320;
    const int height = index == 0 ? 320 : 240;
    QCOMPARE(GetImageFileName(index), stored.toStdString());
    const char* element = index == 0 ? "Media_portrait_background_image" : "Media_landscape_background_image";
    QVERIFY(
        Contains(Description(), "<" + std::string(element) + " Source=\"" + stored.toStdString() + "\"/>"));
    const Bitmap32 entry = Decode(Entry(stored.toStdString()));
    QCOMPARE(entry.Width(), width);
    QCOMPARE(entry.Height(), height);
    QCOMPARE(form.Session().Picture(index).Width(), width);
    QCOMPARE(form.Session().Picture(index).Height(), height);
    // One plain colour stays that colour (a JPEG within its rounding).
    const std::uint32_t middle = form.Session().Picture(index).Pixel(width / 2, height / 2);
    // Checks blue, green and red (shifts 0, 8, 16) within 4 of the source; for 0xFF804020 at shift
    // 8 the wanted byte is 0x40 = 64. Alpha is not checked.
    for (int shift : {0, 8, 16}) {
      const int got = static_cast<int>((middle >> shift) & 0xFF);
      const int want = static_cast<int>((0xFF804020u >> shift) & 0xFF);
      QVERIFY2(std::abs(got - want) <= 4, qPrintable(QString::number(middle, 16)));
    }
    QLabel* line = index == 0 ? Control<QLabel>(form, "lbPortraitFileName")
                              : Control<QLabel>(form, "lbLandscapeFileName");
    // Only the start of the line is fixed, for example "File: big.png (PNG, 240x320, "; the rest
    // is not checked.
    QVERIFY2(line->text().startsWith(
                 QStringLiteral("File: %1 (%2, %3x%4, ").arg(stored, kind).arg(width).arg(height)),
             qPrintable(line->text()));
    QVERIFY((index == 0 ? Control<QPushButton>(form, "btnPortraitRemove")
                        : Control<QPushButton>(form, "btnLandscapeRemove"))
                ->isEnabled());
    QVERIFY(form.Session().Modified());
    // Only the "Show Images" hint, as after Import.
    QCOMPARE(f_->Texts().size(), form.Screens().ShowImages() ? 0 : 1);
  }

  void pictureOfTheRightSizeIsStoredByteForByte() {
    TMainForm& form = Open();
    // 320x240 is exactly the landscape slot, so no fitting happens and the saved entry must equal
    // the file's bytes.
    const std::string exact = EditorFixture::Png(320, 240, 0xFF123456);
    Dialogs().fileAnswers = {f_->WriteFile(QStringLiteral("exact.png"), exact)};
    Control<QPushButton>(form, "btnLandscapeImportFit")->click();
    QCOMPARE(GetImageFileName(1), std::string("exact.png"));
    QVERIFY(Entry("exact.png") == exact);
  }

  void transparencyIsFlattenedOntoTheBackgroundAndEnlargingIsNoted() {
    TMainForm& form = Open();
    // TColor holds blue, green and red from high to low byte, so 0x996633 shows up as the pixel
    // 0xFF336699.
    SetElementColor(0, 0x996633);  // the Media_background colour: red 33, green 66, blue 99
    Bitmap32 clear(60, 80);
    // Alpha 0 throughout: every pixel is fully transparent.
    clear.Fill(0x00FFFFFFu);
    clear.SetDrawMode(DrawMode::Blend);
    TMemoryStream png;
    SavePNGToStream(clear, png, true);
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("icon.png"), std::string(png.Bytes().begin(), png.Bytes().end()))};
    Control<QPushButton>(form, "btnPortraitImportFit")->click();
    // Both corners of the 240x320 result carry the background colour, so the transparent picture
    // was flattened over all of it.
    QCOMPARE(form.Session().Picture(0).Pixel(0, 0), 0xFF336699u);
    QCOMPARE(form.Session().Picture(0).Pixel(239, 319), 0xFF336699u);
    // 240 / 60 = 320 / 80 = 4, so the note says "4.0 times".
    QCOMPARE(
        form.statusBar()->currentMessage(),
        QStringLiteral("icon.png is 60x80 pixels: enlarged 4.0 times to fill 240x320, it may look blurred."));

    // The next fit that enlarges less takes the note away.
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("big.png"), EditorFixture::Png(480, 640, 0xFF445566))};
    // 480x640 is shrunk by half, which enlarges nothing, so the note is cleared.
    Control<QPushButton>(form, "btnPortraitImportFit")->click();
    QCOMPARE(GetImageFileName(0), std::string("big.png"));
    QCOMPARE(form.statusBar()->currentMessage(), QString());
  }

  // The enlarge note goes once it no longer applies: after a plain import
  // (either page), after New and after another theme is opened; a refused
  // import leaves it.
  void enlargeNoteGoesWhenItNoLongerApplies_data() {
    // Which step follows the enlarging fit: 0 refused import, 1 plain import, 2 landscape import,
    // 3 New, 4 Load.
    QTest::addColumn<int>("then");  // 0 refused import, 1 plain import, 2 landscape import, 3 New, 4 Load
    QTest::addColumn<bool>("stays");
    QTest::newRow("refused import") << 0 << true;
    QTest::newRow("plain import") << 1 << false;
    QTest::newRow("import on the other page") << 2 << false;
    QTest::newRow("New") << 3 << false;
    QTest::newRow("another theme") << 4 << false;
  }

  void enlargeNoteGoesWhenItNoLongerApplies() {
    QFETCH(int, then);
    QFETCH(bool, stays);
    TMainForm& form = Open();
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("tiny.png"), EditorFixture::Png(60, 80, 0xFF102030))};
    // A 60x80 picture is enlarged 4 times into the portrait slot, which sets the note.
    Control<QPushButton>(form, "btnPortraitImportFit")->click();
    const QString note = form.statusBar()->currentMessage();
    QVERIFY(note.startsWith(QStringLiteral("tiny.png is 60x80 pixels")));
    // One yes is queued for any yes/no question the next step asks.
    Dialogs().yesNoAnswers = {true};
    switch (then) {
      case 0:
        // 10x10 is the wrong size for the portrait slot, so plain Import refuses it.
        Dialogs().fileAnswers = {
            f_->WriteFile(QStringLiteral("wrong.png"), EditorFixture::Png(10, 10, 0xFF000000))};
        Control<QPushButton>(form, "btnPortraitImport")->click();
        break;
      case 1:
        Dialogs().fileAnswers = {
            f_->WriteFile(QStringLiteral("p.png"), EditorFixture::Png(240, 320, 0xFF000000))};
        Control<QPushButton>(form, "btnPortraitImport")->click();
        break;
      case 2:
        Dialogs().fileAnswers = {
            f_->WriteFile(QStringLiteral("l.png"), EditorFixture::Png(320, 240, 0xFF000000))};
        Control<QPushButton>(form, "btnLandscapeImport")->click();
        break;
      case 3:
        Control<QAction>(form, "mfNew")->trigger();
        break;
      default:
        Dialogs().fileAnswers = {
            f_->WriteTheme(QStringLiteral("Other.thm"), {{"Theme.xml", EditorFixture::Description("")}})};
        Control<QAction>(form, "mfLoad")->trigger();
        QCOMPARE(form.Session().BaseName(), QStringLiteral("Other"));
        break;
    }
    QCOMPARE(form.statusBar()->currentMessage(), stays ? note : QString());
  }

  void fittedImportIsOneStepThatUndoTakesBack() {
    TMainForm& form = Open();
    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("old.png"), EditorFixture::Png(240, 320, 0xFF112233))};
    Control<QPushButton>(form, "btnPortraitImport")->click();
    // Starting unmodified with a clean undo stack lets the undo below prove the Modified flag
    // comes back as false.
    form.Session().SetModified(false);
    Control<QUndoStack>(form, "UndoStack")->setClean();
    // Snapshot of the archive, description, label, pixels and step count, to compare after undo.
    const auto before = Archive();
    const std::string description = Description();
    const QString line = Control<QLabel>(form, "lbPortraitFileName")->text();
    const std::vector<std::uint32_t> pixels = form.Session().Picture(0).Pixels();
    const int steps = Control<QUndoStack>(form, "UndoStack")->count();

    Dialogs().fileAnswers = {
        f_->WriteFile(QStringLiteral("big.png"), EditorFixture::Png(480, 640, 0xFF445566))};
    Control<QPushButton>(form, "btnPortraitImportFit")->click();
    // The whole fitted import is exactly one undo step.
    QCOMPARE(Control<QUndoStack>(form, "UndoStack")->count(), steps + 1);
    QCOMPARE(Control<QAction>(form, "meUndo")->iconText(),
             QStringLiteral("Undo Import and Fit Portrait Image"));
    QVERIFY(Control<QAction>(form, "meUndo")->iconText().contains(QStringLiteral("Portrait Image")));
    const auto fitted = Archive();
    QCOMPARE(GetImageFileName(0), std::string("big.png"));
    // The portrait screen's bottom layer shows the new picture.
    QCOMPARE(form.Screens().Stack(ScreenId::Portrait).Layer(0).Pixel(5, 5), 0xFF445566u);

    // Undo must restore every snapshot and the unmodified state.
    Control<QAction>(form, "meUndo")->trigger();
    QCOMPARE(GetImageFileName(0), std::string("old.png"));
    QCOMPARE(Description(), description);
    QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")->text(), line);
    QVERIFY(form.Session().Picture(0).Pixels() == pixels);
    QCOMPARE(form.Screens().Stack(ScreenId::Portrait).Layer(0).Pixel(5, 5), 0xFF112233u);
    QVERIFY(Archive() == before);
    QVERIFY(!form.Session().Modified());

    // Redo brings back the fitted 240-wide picture and the same archive.
    Control<QAction>(form, "meRedo")->trigger();
    QCOMPARE(GetImageFileName(0), std::string("big.png"));
    QVERIFY(Archive() == fitted);
    QCOMPARE(form.Session().Picture(0).Width(), 240);
    QVERIFY(form.Session().Modified());
  }

  void refusedOrDamagedPictureChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // empty: the damaged picture's own text
    // The expected error is two lines joined by a carriage return, the second being the file's
    // name.
    QTest::newRow("not a picture") << QByteArray("just some text")
                                   << QStringLiteral("ERROR. The file format is not supported") + kCr +
                                          QStringLiteral("picture.png");
    // Halving the bytes keeps the header and cuts off the pixel data.
    std::string damaged = EditorFixture::Png(480, 640);
    damaged.resize(damaged.size() / 2);
    QTest::newRow("damaged PNG") << QByteArray::fromStdString(damaged) << QString();
  }

  void refusedOrDamagedPictureChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TMainForm& form = Open();
    const std::string description = Description();
    const QString path = f_->WriteFile(QStringLiteral("picture.png"), bytes.toStdString());
    Dialogs().fileAnswers = {path};
    Control<QPushButton>(form, "btnPortraitImportFit")->click();
    // Exactly one error message, and the checks below confirm nothing else changed.
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Message), 1);
    QCOMPARE(Dialogs().Last()->icon, MessageKind::Error);
    const QString shown = Dialogs().Last()->text;
    if (!message.isEmpty()) QCOMPARE(shown, message);
    QCOMPARE(GetImageFileName(0), std::string());
    QCOMPARE(Description(), description);
    QCOMPARE(Control<QLabel>(form, "lbPortraitFileName")->text(), QStringLiteral("File: (No image)"));
    QVERIFY(!Control<QPushButton>(form, "btnPortraitRemove")->isEnabled());
    QVERIFY(!Control<QAction>(form, "meUndo")->isEnabled());
    QVERIFY(!form.Session().Modified());
    // Import refuses the same file too: with the same words, or, for the
    // damaged 480x640 picture, by the size its header declares, before
    // anything is decoded.
    Dialogs().Clear();
    Dialogs().fileAnswers = {path};
    Control<QPushButton>(form, "btnPortraitImport")->click();
    const QStringList texts = f_->Texts();
    QCOMPARE(texts.size(), 1);
    if (message.isEmpty())
      QVERIFY2(texts[0].startsWith(QStringLiteral("ERROR! Image dimensions must be 240x320 pixels.")),
               qPrintable(texts[0]));
    else
      QCOMPARE(texts[0], shown);
  }

  void cancelledDialogDoesNothing() {
    TMainForm& form = Open();
    // No file answer is queued, so the dialog is cancelled and it stays the only dialog shown.
    Control<QPushButton>(form, "btnLandscapeImportFit")->click();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::OpenFile), 1);
    QCOMPARE(Dialogs().shown.size(), std::size_t{1});
    QCOMPARE(GetImageFileName(1), std::string());
    QVERIFY(!form.Session().Modified());
  }
};

QTEST_MAIN(ImportFitTest)
#include "import_fit_test.moc"
