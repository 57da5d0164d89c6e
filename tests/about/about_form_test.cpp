/*
 * Checks the about box as the user meets it: its fixed size, dialog flags, texts, fonts and child
 * positions, its version text, its picture, closing on any click, centring on its parent, and its
 * painting. Each test builds its own box. The tests that click, measure frames or grab pixels
 * first show the box and wait until it is exposed, since the window manager's frame and the
 * painted pixels only exist once the window is on screen. The expected texts and coordinates are
 * exact, so any change to the layout has to change them too.
 */
#include <QLabel>
#include <QtTest>

#include "about/about_form.h"
#include "shell/decoration.h"
#include "velmora_version.h"

using namespace velmora;

class AboutFormTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutAndTexts() {
    TAboutForm form;
    QCOMPARE(form.windowTitle(), QString("   About Velmora"));
    QCOMPARE(form.size(), QSize(427, 101));
    // Equal minimum and maximum sizes keep the box from being resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    // A dialog: window managers give it a close button only.
    QCOMPARE(form.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(form.Label1->text(), QString("Velmora v1.6"));
    QCOMPARE(form.blbFor->text(), QString("Support SonyEricsson Phones, Themes Version 4.6 and 4.7"));
    // Only that this note is there is checked, not its wording.
    QVERIFY(!form.Label2->text().isEmpty());
    QCOMPARE(form.Label1->pos(), QPoint(85, 11));
    QCOMPARE(form.Label2->pos(), QPoint(85, 44));
    QCOMPARE(form.blbFor->pos(), QPoint(85, 60));
    QCOMPARE(form.Image1->geometry(), QRect(19, 10, 48, 48));
    QCOMPARE(form.Bevel1->geometry(), QRect(84, 38, 321, 1));
    QCOMPARE(form.Label1->font().pixelSize(), 15);
    QVERIFY(form.Label1->font().bold());
    QVERIFY(form.blbFor->font().bold());
    QVERIFY(!form.Label2->font().bold());
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(23, 33, 89));
  }

  // One version, set in CMake: --version and the package read kVersion (the
  // package test checks both), the about box and the preview caption its
  // major.minor.
  void versionComesFromOnePlace() {
    // Both constants come from velmora_version.h, so a new project version must change these
    // expected texts as well.
    QCOMPARE(QString(kVersion), QString("1.6.0"));
    QCOMPARE(QString(kShortVersion), QString("1.6"));
    TAboutForm form;
    QCOMPARE(form.Label1->text(), QString("Velmora v") + kShortVersion);
  }

  void iconCarriesBothPictures() {
    const QList<QSize> sizes = AppIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(48, 48)));
    QVERIFY(sizes.contains(QSize(256, 256)));
    TAboutForm form;
    QCOMPARE(form.Image1->pixmap().size(), QSize(48, 48));
    // Both sides are converted to ARGB32, so a difference in pixel format alone does not fail the
    // comparison.
    QCOMPARE(form.Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             AppIconImage().convertToFormat(QImage::Format_ARGB32));
  }

  // Points are in the box's own coordinates, one over each child and some over bare areas; y 95
  // lies inside the lower band, which starts at 71.
  void aClickAnywhereClosesIt_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("icon") << QPoint(40, 30);
    QTest::newRow("title") << QPoint(100, 20);
    QTest::newRow("note") << QPoint(100, 50);
    QTest::newRow("support line") << QPoint(100, 66);
    QTest::newRow("empty area") << QPoint(420, 50);
    QTest::newRow("bottom band") << QPoint(5, 95);
  }
  void aClickAnywhereClosesIt() {
    QFETCH(QPoint, at);
    // The parent is shown first, so the box opens over a visible window.
    QWidget main;
    main.setGeometry(100, 100, 800, 600);
    main.show();
    TAboutForm form(&main);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy accepted(&form, &QDialog::accepted);
    // childAt gives the topmost child under the point, or null over a bare area.
    QWidget* target = form.childAt(at);
    // Children let the click through to the box itself.
    QVERIFY(!target || target->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(&form, Qt::LeftButton, {}, at);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!form.isVisible());
  }

  void centredOverTheMainWindow() {
    QWidget main;
    main.setGeometry(200, 150, 800, 600);
    main.show();
    TAboutForm form(&main);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Frame geometries include the window manager's frame. The tolerance of one pixel allows for
    // rounding when the two sizes differ by an odd number.
    const QPoint delta = form.frameGeometry().center() - main.frameGeometry().center();
    QVERIFY2(qAbs(delta.x()) <= 1 && qAbs(delta.y()) <= 1,
             qPrintable(QString("off by %1,%2").arg(delta.x()).arg(delta.y())));
  }

  void paintsBandsAndTitleHalo() {
    TAboutForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shot = form.grab().toImage();
    const QImage top = TopBandImage();
    const QImage bottom = BottomBandImage();
    // Bands tiled across the whole width, top at 0, bottom at 71.
    for (int x : {0, 79, 80, 200, 426}) {
      QCOMPARE(shot.pixelColor(x, 2).rgb(), top.pixelColor(x % top.width(), 2).rgb());
      QCOMPARE(shot.pixelColor(x, 98).rgb(), bottom.pixelColor(x % bottom.width(), 27).rgb());
    }
    // The body is the window colour; the title has its grey shadow and halo.
    QCOMPARE(shot.pixelColor(420, 50).rgb(), QColor(kWindowColor).rgb());
    // The region reaches 2 pixels above and left of the label and 4 below and right of it, so a
    // shadow or halo drawn just outside the label is still inside it.
    QImage title(shot.copy(QRect(form.Label1->pos() - QPoint(2, 2), form.Label1->size() + QSize(6, 6))));
    bool shadow = false, dark = false;
    for (int y = 0; y < title.height(); ++y)
      for (int x = 0; x < title.width(); ++x) {
        const QRgb c = title.pixel(x, y);
        shadow |= c == QColor(kTitleShadowColor).rgb();
        dark |= c == QColor(kTitleTextColor).rgb();
      }
    // Only exact colour matches count, so a single pixel of each colour is enough.
    QVERIFY(shadow);
    QVERIFY(dark);
  }
};

QTEST_MAIN(AboutFormTest)
#include "about_form_test.moc"
