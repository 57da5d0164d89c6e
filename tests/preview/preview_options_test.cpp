// The preview window's options: first start, stored records good and bad,
// the format switch and its group placement, and options kept across runs.
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QSlider>
#include <QTest>

#include "preview/preview_form.h"
#include "preview/preview_view.h"
#include "tests/preview/preview_parts.h"
#include "tests/support/preview_options.h"
#include "widgets/color_swatch.h"
#include "widgets/masked_edit.h"

using namespace velmora;

// Registers QByteArray for the data table's `stored` column, which carries raw option records as
// they sit in the store.
Q_DECLARE_METATYPE(QByteArray)

class PreviewOptionsTest : public QObject, private PreviewParts {
  Q_OBJECT

 private:
  // Builds a window on the parts that init() made; because init() passes false, each test owns its
  // window, and destroying that unique_ptr is what ends its run and stores its options.
  std::unique_ptr<TPreviewForm> MakeForm() { return std::make_unique<TPreviewForm>(*host, *store); }

  // What the controls show, against the options they stand for.
  static void CheckShown(TPreviewForm& window, const TPreviewOptions& want) {
    // Each control is compared with its field, and then the whole record is compared through
    // GetOptions, so a field that no control shows is still checked.
    QCOMPARE(window.FormatIndex(), want.FormatIndex);
    QCOMPARE(window.PngTransparent(), want.Transparent);
    // The check box is ticked only for a transparent PNG; under JPEG it is unticked even though
    // PngTransparent still reports the stored choice.
    QCOMPARE(window.cbTransparent->isChecked(), want.FormatIndex == kPreviewFormatPng && want.Transparent);
    QCOMPARE(window.Quality(), want.Quality);
    QCOMPARE(window.TrackBar1->value(), want.Quality);
    QCOMPARE(window.Edit1->Text().trimmed(), QString::number(want.Quality));
    QCOMPARE(window.BGColor(), want.BGColor);
    // The colour edit shows ColorToColorText of the value, for example 0x4F4F4F as "4F4F4F" in the
    // first-start test.
    QCOMPARE(window.clEdit->Text(), QString::fromStdString(ColorToColorText(want.BGColor)));
    QCOMPARE(window.clPanel->Color(), want.BGColor);
    // A screen reader hears the colour shown, not the one before the load.
    QCOMPARE(window.clEdit->accessibleName(),
             "Background colour, " + QString::fromStdString(ColorToColorText(want.BGColor)));
    QCOMPARE(window.GetOptions(), want);
  }

 private slots:
  void init() { MakeParts(false); }  // each test makes its own windows
  // DropParts destroys the window before the store, so the window's end-of-run write goes into a
  // store that still exists.
  void cleanup() { DropParts(); }

  // The defaults are PNG, transparent, quality 75 and background 0x4F4F4F; only the PNG group is
  // visible, and the checkerboard backdrop shows because the PNG is transparent.
  void firstStartShowsAndStoresTheDefaults() {
    auto window = MakeForm();
    const TPreviewOptions defaults = PreviewOptions(kPreviewFormatPng, true, 75, 0x4F4F4F);
    CheckShown(*window, defaults);
    QCOMPARE(window->clEdit->Text(), QStringLiteral("4F4F4F"));
    QVERIFY(window->gbPNG->isVisibleTo(window.get()));
    QVERIFY(!window->gbJPEG->isVisibleTo(window.get()));
    QVERIFY(!window->gbBackground->isVisibleTo(window.get()));
    QVERIFY(window->PreviewImg->BackdropVisible());
    // Written at once, not only at the end of the run.
    QCOMPARE(StoredOptions(*store), OptionsBytes(defaults));
    // A writable store raises no dialog; unwritableStoreIsReportedAndTheWindowStillComes covers
    // the refusing case.
    QCOMPARE(host->dialogs.shown.size(), 0u);
  }

  // Rows fall into three kinds: good records shown as stored, malformed records replaced by the
  // defaults and written back, and records whose out-of-range fields are fitted on screen while
  // the stored bytes stay untouched.
  void storedRecordIsAppliedOrReplaced_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("quality");
    QTest::addColumn<uint>("bg");
    QTest::addColumn<bool>("rewritten");  // the defaults were stored over it

    const QByteArray jpeg = OptionsBytes(PreviewOptions(kPreviewFormatJpeg, false, 40, 0x123456));
    QTest::newRow("good JPEG record") << jpeg << 1 << false << 40 << 0x123456u << false;
    QTest::newRow("PNG opaque") << OptionsBytes(PreviewOptions(0, false, 90, 0xFF00FF)) << 0 << false << 90
                                << 0xFF00FFu << false;
    // The record is 20 bytes, as the row names show; one byte short or long, or a first byte that
    // claims 21, each falls back to the defaults.
    QTest::newRow("19 bytes") << jpeg.left(19) << 0 << true << 75 << 0x4F4F4Fu << true;
    QTest::newRow("21 bytes") << jpeg + QByteArray(1, '\0') << 0 << true << 75 << 0x4F4F4Fu << true;
    QByteArray wrongSize = jpeg;
    wrongSize[0] = 21;
    QTest::newRow("size field 21") << wrongSize << 0 << true << 75 << 0x4F4F4Fu << true;
    QTest::newRow("empty") << QByteArray() << 0 << true << 75 << 0x4F4F4Fu << true;
    // Fields out of range are made fit rather than shown as nonsense.
    QTest::newRow("format 7 shows PNG")
        << OptionsBytes(PreviewOptions(7, true, 50, 0)) << 0 << true << 50 << 0u << false;
    // A format outside PNG and JPEG shows PNG, and the transparency flag is kept as stored in both
    // rows.
    QTest::newRow("format -1 shows PNG")
        << OptionsBytes(PreviewOptions(-1, false, 50, 0)) << 0 << false << 50 << 0u << false;
    QTest::newRow("quality 0 held to 1")
        << OptionsBytes(PreviewOptions(1, false, 0, 0)) << 1 << false << 1 << 0u << false;
    // Only the low byte of quality counts: 300 is 0x12C, whose low byte is 0x2C, or 44, which is
    // in range; 200 fits in a byte but is above 100, so it is held at 100.
    QTest::newRow("quality low byte 300 = 44")
        << OptionsBytes(PreviewOptions(1, false, 300, 0)) << 1 << false << 44 << 0u << false;
    QTest::newRow("quality low byte 200 held to 100")
        << OptionsBytes(PreviewOptions(1, false, 200, 0)) << 1 << false << 100 << 0u << false;
  }

  void storedRecordIsAppliedOrReplaced() {
    QFETCH(QByteArray, stored);
    QFETCH(int, format);
    QFETCH(bool, transparent);
    QFETCH(int, quality);
    QFETCH(uint, bg);
    QFETCH(bool, rewritten);
    store->WriteValue(QString::fromLatin1(kPreviewOptions), stored);
    auto window = MakeForm();
    const TPreviewOptions want = PreviewOptions(format, transparent, quality, bg);
    CheckShown(*window, want);
    // Rows that are not rewritten must keep their exact original bytes, so fitting a field on
    // screen writes nothing at start.
    if (rewritten)
      QCOMPARE(StoredOptions(*store), OptionsBytes(want));
    else
      QCOMPARE(StoredOptions(*store), stored);
    // Even after a bad record, the window has encoded a picture and measured its size.
    QVERIFY(!window->SizeText().isEmpty());
  }

  void formatSwitchPlacesGroupsAndKeepsTheTransparencyChoice() {
    auto window = MakeForm();
    // isVisibleTo checks visibility relative to the window, which this test never shows.
    const TPreviewForm* f = window.get();
    QCOMPARE(window->gbPNG->y(), 45);

    SelectFormat(*window, kPreviewFormatJpeg);
    QVERIFY(!window->gbPNG->isVisibleTo(f));
    QVERIFY(window->gbJPEG->isVisibleTo(f));
    QVERIFY(window->gbBackground->isVisibleTo(f));
    QCOMPARE(window->gbJPEG->y(), 45);
    QCOMPARE(window->gbBackground->y(), 126);
    // Transparent() is the effective setting: JPEG forces the picture to be opaque and hides the
    // checkerboard.
    QVERIFY(!window->Transparent());
    QVERIFY(!window->PreviewImg->BackdropVisible());
    QVERIFY(window->SizeText().startsWith(QStringLiteral("JPG, 510x590, ")));
    // Saved options carry the PNG choice, not what JPEG forces.
    QCOMPARE(window->GetOptions().Transparent, true);
    QCOMPARE(window->GetOptions().FormatIndex, kPreviewFormatJpeg);

    SelectFormat(*window, kPreviewFormatPng);
    QVERIFY(window->Transparent());
    QVERIFY(window->cbTransparent->isChecked());
    QVERIFY(!window->gbBackground->isVisibleTo(f));
    QVERIFY(window->PreviewImg->BackdropVisible());

    // An opaque PNG choice survives the trip through JPEG as well.
    window->cbTransparent->click();
    QVERIFY(!window->Transparent());
    QVERIFY(window->gbBackground->isVisibleTo(f));
    // An opaque PNG puts the background group at 102, under the PNG group, whereas under JPEG it
    // sits at 126.
    QCOMPARE(window->gbBackground->y(), 102);
    SelectFormat(*window, kPreviewFormatJpeg);
    SelectFormat(*window, kPreviewFormatPng);
    QVERIFY(!window->Transparent());
    QVERIFY(!window->cbTransparent->isChecked());
    QCOMPARE(window->GetOptions().Transparent, false);
  }

  void optionsAreStoredAtTheEndAndFoundAgain() {
    // The transparency is false because the click below unticks it while PNG is still selected,
    // and that choice is what the record keeps.
    const TPreviewOptions chosen = PreviewOptions(kPreviewFormatJpeg, false, 33, 0x00A0FF);
    {
      auto window = MakeForm();
      const QByteArray atStart = StoredOptions(*store);
      window->cbTransparent->click();
      window->SetBGColor(0x00A0FF);
      SelectFormat(*window, kPreviewFormatJpeg);
      window->TrackBar1->setValue(33);
      // Changes live in the window until it ends.
      QCOMPARE(StoredOptions(*store), atStart);
    }
    // Leaving the block destroyed the window, and that is when the options were written.
    QCOMPARE(StoredOptions(*store), OptionsBytes(chosen));
    auto again = MakeForm();
    CheckShown(*again, chosen);
    // Reopening on a valid record writes nothing new.
    QCOMPARE(StoredOptions(*store), OptionsBytes(chosen));
  }

  void setDefaultOptionsStoresAtOnce() {
    // A non-default record is stored first, so the write of the defaults can be seen.
    store->WriteValue(QString::fromLatin1(kPreviewOptions),
                      OptionsBytes(PreviewOptions(1, false, 10, 0xFFFFFF)));
    auto window = MakeForm();
    // SetDefaultOptions resets the controls and writes to the store straight away, without waiting
    // for the window to end.
    window->SetDefaultOptions();
    const TPreviewOptions defaults = PreviewOptions(kPreviewFormatPng, true, 75, 0x4F4F4F);
    CheckShown(*window, defaults);
    QCOMPARE(StoredOptions(*store), OptionsBytes(defaults));
  }

  void unwritableStoreIsReportedAndTheWindowStillComes() {
    // A folder where the settings file should be: every write is refused.
    const QString blocked = temp->Path() + QStringLiteral("/blocked.ini");
    // mkpath makes a directory at the path the settings file needs.
    QVERIFY(QDir().mkpath(blocked));
    const SettingsStore refusing(blocked);
    // The window's first-start write of the defaults fails on this store.
    auto window = std::make_unique<TPreviewForm>(*host, refusing);
    CheckShown(*window, PreviewOptions(kPreviewFormatPng, true, 75, 0x4F4F4F));
    QCOMPARE(host->dialogs.Count(FakeDialogs::Kind::Message), 1);
    QCOMPARE(host->dialogs.shown.front().icon, MessageKind::Error);
    // The dialogs are cleared so that the count after reset() sees only what destruction shows.
    host->dialogs.Clear();
    window.reset();  // the store at the end fails the same way: no crash, and the user was told already
    QCOMPARE(host->dialogs.Count(FakeDialogs::Kind::Message), 0);
  }
};

QTEST_MAIN(PreviewOptionsTest)
#include "preview_options_test.moc"
