// The preview window itself: the size line, what the view shows over which
// backdrop, centring and scrolling, the show-images switch in step with the
// main window, the right-click menu, opening and the stored placement.
#include <cmath>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "picture/image_io.h"
#include "preview/preview_form.h"
#include "preview/preview_view.h"
#include "tests/preview/preview_parts.h"

using namespace velmora;

namespace {

constexpr QRgb kDark = qRgb(204, 204, 204);
constexpr QRgb kLight = qRgb(240, 240, 240);

QRgb ViewPixel(TPreviewView& view, QPoint at) { return view.viewport()->grab().toImage().pixel(at); }

}  // namespace

class PreviewWindowTest : public QObject, private PreviewParts {
  Q_OBJECT

 private:
 private slots:
  void init() { MakeParts(); }
  void cleanup() { DropParts(); }

  void captionCarriesTheVersion() { QCOMPARE(form->windowTitle(), QString("Velmora 1.6 - Skin Preview")); }

  // The note stands whole between the panels and the bottom band, at every
  // option setting and size, even with a taller font than asked for.
  void noteIsNeverCutByTheBandOrThePanels() {
    form->show();
    for (int pixels : {11, 17})
      for (int format : {kPreviewFormatPng, kPreviewFormatJpeg})
        for (bool transparent : {false, true})
          for (const QSize size : {QSize(783, 662), QSize(640, 480), QSize(1200, 900)}) {
            QFont font = form->Label2->font();
            font.setPixelSize(pixels);
            form->Label2->setFont(font);
            SelectFormat(*form, format);
            if (form->cbTransparent->isChecked() != transparent) form->cbTransparent->click();
            form->resize(size);
            QTest::qWait(0);
            const int h = form->height();
            const QRect note = form->Label2->geometry();
            QCOMPARE(form->Label2->text(),
                     QStringLiteral("What you see here is the file Save Preview writes."));
            QVERIFY(note.height() >= QFontMetrics(font).height());
            QVERIFY(note.bottom() < h - 30);
            QVERIFY(note.top() > form->ActionsPanel->geometry().bottom());
            QVERIFY(note.top() > form->Panel3->geometry().bottom());
            QVERIFY(note.left() >= 0 && note.right() < form->width());
          }
  }

  void checkerboardSquares() {
    const QImage board = MakeCheckerboard(QSize(17, 9));
    QCOMPARE(board.size(), QSize(17, 9));
    for (const auto& [x, y, want] : {std::tuple{0, 0, kDark},
                                     {7, 7, kDark},
                                     {8, 0, kLight},
                                     {0, 8, kLight},
                                     {8, 8, kDark},
                                     {16, 8, kLight},
                                     {16, 0, kDark}})
      QCOMPARE(board.pixel(x, y), want);
    QVERIFY(MakeCheckerboard(QSize()).isNull());
  }

  void sizeLineNamesFormatSizeInTheLanguagesNumbers() {
    // The size in KB with the language's decimal mark, whatever the format.
    const std::pair<const char*, const char*> languages[] = {
        {"en_US", "\\."}, {"de_DE", ","}, {"ru_RU", ","}};
    for (const auto& [name, mark] : languages) {
      const QLocale locale{QLatin1String(name)};
      QLocale::setDefault(locale);
      const QRegularExpression line(
          QStringLiteral("^(PNG|JPG), 510x590, (\\d+%1\\d) \\S+$").arg(QLatin1String(mark)));
      // Each language ends on PNG, so the next one's JPEG is a change that redraws.
      for (int format : {kPreviewFormatJpeg, kPreviewFormatPng}) {
        SelectFormat(*form, format);
        const QString text = form->SizeText();
        const QRegularExpressionMatch match = line.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        QCOMPARE(match.captured(1),
                 format == kPreviewFormatPng ? QStringLiteral("PNG") : QStringLiteral("JPG"));
        const double kb = static_cast<double>(form->Picture().Encoded().Size()) / 1024;
        QVERIFY2(std::abs(locale.toDouble(match.captured(2)) - kb) <= 0.05, qPrintable(text));
      }
    }
    QLocale::setDefault(QLocale::c());
  }

  void viewShowsTheDecodedPictureOverTheRightBackdrop() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    TPreviewView& view = *form->PreviewImg;
    const QPoint margin = view.ImageRect().topLeft() + QPoint(400, 500);  // right of the landscape screen

    // Transparent PNG: the checkerboard of the view shows through.
    QVERIFY(view.BackdropVisible());
    QCOMPARE(ViewPixel(view, margin), view.Backdrop().pixel(margin));
    QCOMPARE(view.Image().GetDrawMode(), DrawMode::Blend);

    // Opaque PNG: the background colour, no checkerboard anywhere.
    form->cbTransparent->click();
    form->SetBGColor(0x0000FF);  // red
    QVERIFY(!view.BackdropVisible());
    QCOMPARE(ViewPixel(view, margin), qRgb(255, 0, 0));

    // JPEG at quality 1: the decoded picture, blocks and all, is what shows.
    SelectFormat(*form, kPreviewFormatJpeg);
    form->TrackBar1->setValue(1);
    QVERIFY(!view.BackdropVisible());
    const Bitmap32& decoded = form->Picture().Decoded();
    QCOMPARE(view.Image().Pixels(), decoded.Pixels());
    int differing = 0;
    for (int y = 10; y < 330; ++y)
      for (int x = 10; x < 250; ++x)
        differing += decoded.Pixel(x, y) != form->Picture().Preview().Pixel(x, y);
    QVERIFY2(differing > 1000, "quality 1 should visibly change the screens");
    const QPoint inPortrait = view.ImageRect().topLeft() + QPoint(100, 100);
    QCOMPARE(ViewPixel(view, inPortrait), QRgb(decoded.Pixel(100, 100)));
  }

  void largeViewCentresSmallViewScrollsUnderAStillBackdrop() {
    form->resize(1400, 1000);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    TPreviewView& view = *form->PreviewImg;
    const QSize area = view.viewport()->size();
    QVERIFY(area.width() > 510 && area.height() > 590);
    QCOMPARE(view.ImageRect(),
             QRect(QPoint((area.width() - 510) / 2, (area.height() - 590) / 2), QSize(510, 590)));
    QVERIFY(!view.horizontalScrollBar()->isVisible());
    QVERIFY(!view.verticalScrollBar()->isVisible());

    form->resize(TPreviewForm::kMinWidth, TPreviewForm::kMinHeight);
    QTRY_VERIFY(view.viewport()->width() < 510);
    QTRY_VERIFY(view.horizontalScrollBar()->isVisible());
    QTRY_VERIFY(view.verticalScrollBar()->isVisible());
    QCOMPARE(view.ImageRect().topLeft(), QPoint(0, 0));
    QCOMPARE(view.Backdrop().size(), view.viewport()->size());

    view.horizontalScrollBar()->setValue(50);
    view.verticalScrollBar()->setValue(20);
    QCOMPARE(view.ImageRect().topLeft(), QPoint(-50, -20));
    // The gap between portrait and search (image x 250..259) now lies under
    // view x 200..209: the checkerboard seen there is the view's own, unmoved.
    const QPoint gap(205, 100);
    QCOMPARE(ViewPixel(view, gap), view.Backdrop().pixel(gap));
    QCOMPARE(view.Backdrop().pixel(gap), kLight);
    QCOMPARE(view.Backdrop().pixel(0, 0), kDark);
  }

  void showImagesSwitchKeepsTheMainWindowInStep() {
    // A portrait background picture, so the switch changes what is composed.
    SetImageFileName(0, "back.png");
    host->portraitPicture = Bitmap32(240, 320);
    host->portraitPicture.Fill(0xFFFF0000u);
    host->showImages = false;
    host->Redraw();
    form->DrawBitmap();
    const std::vector<std::uint32_t> without = form->Picture().Preview().Pixels();

    // Opening takes the main window's state.
    host->SetShowImages(true);
    host->showImageChanges = 0;
    form->PrepareOpen();
    QVERIFY(form->cbImages->isChecked());
    QVERIFY(form->Showimages1->isChecked());
    QCOMPARE(host->showImageChanges, 0);
    const std::vector<std::uint32_t> with = form->Picture().Preview().Pixels();
    QVERIFY(with != without);

    // F10 / the menu item flips the check box, which sets the main window.
    form->Showimages1->trigger();
    QVERIFY(!form->cbImages->isChecked());
    QVERIFY(!form->Showimages1->isChecked());
    QVERIFY(!host->showImages);
    QCOMPARE(form->Picture().Preview().Pixels(), without);

    form->cbImages->click();
    QVERIFY(host->showImages);
    QVERIFY(form->Showimages1->isChecked());
    QCOMPARE(form->Picture().Preview().Pixels(), with);
    QCOMPARE(host->showImageChanges, 2);
  }

  void popupMenuItemsAndShortcuts() {
    QStringList texts;
    for (const QAction* a : form->PopupMenu1->actions())
      texts << (a->isSeparator() ? QStringLiteral("-") : a->text() + " " + a->shortcut().toString());
    QCOMPARE(texts,
             QStringList({"Show Images F10", "-", "Save Preview ... Ctrl+S", "-", "Close Preview Ctrl+X"}));
    // The shortcuts work with the menu closed.
    for (QAction* a : {form->Showimages1, form->Savepreview1, form->Close1})
      QVERIFY(form->actions().contains(a));
  }

  void openingAppliesAndClosingStoresThePlacement() {
    const QString name = QString::fromLatin1(kPreviewFormPos);
    QVERIFY(!store->ReadValue(name));
    bool wasModal = false;
    QRect placed;
    QTimer::singleShot(0, form.get(), [&] {
      wasModal = form->isVisible() && form->isModal();
      form->setGeometry(QRect(form->geometry().topLeft() + QPoint(7, 9), QSize(700, 520)));
      placed = form->geometry();
      form->Close1->trigger();
    });
    form->mvPreviewClick();
    QVERIFY(wasModal);
    QVERIFY(!form->isVisible());
    const auto stored = store->ReadValue(name);
    QVERIFY(stored);
    const auto record = DecodePlacement({reinterpret_cast<const std::uint8_t*>(stored->constData()),
                                         static_cast<std::size_t>(stored->size())});
    QVERIFY(record);
    QCOMPARE(record->normal.right - record->normal.left, placed.width());
    QCOMPARE(record->normal.bottom - record->normal.top, placed.height());

    // Reopened where it was left, with the options as they were.
    SelectFormat(*form, kPreviewFormatJpeg);
    QRect reopened;
    QTimer::singleShot(0, form.get(), [&] {
      reopened = form->geometry();
      form->close();
    });
    form->mvPreviewClick();
    QCOMPARE(reopened.size(), placed.size());
    QCOMPARE(form->FormatIndex(), kPreviewFormatJpeg);
  }
};

QTEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
