// Every text laid out in a fixed place fits its room with the font the
// program picks: panel captions, slot names and warnings, the about box
// lines, the preview options' labels and the main window's fixed buttons.
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "about/about_form.h"
#include "preview/preview_form.h"
#include "shell/decoration.h"
#include "tests/editor/main_form_harness.h"
#include "tests/preview/fake_preview_host.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"

using namespace velmora;

namespace {

// Measures the text with the widget's own font rather than the application default, so each room
// is checked against the font the program actually set on that control.
int Advance(const QWidget* w, const QString& text) { return QFontMetrics(w->font()).horizontalAdvance(text); }

// A check box's text starts after its indicator.
int CheckBoxNeeds(const QCheckBox* box) { return box->sizeHint().width(); }

}  // namespace

// initTestCase builds each window once and records every room, and everyFixedTextFits_data turns
// each recorded room into one data row; Qt runs initTestCase before any data function, so the rows
// exist when they are asked for.
class FixedTextsFitTest : public QObject {
  Q_OBJECT

  struct Room {
    // Row name shown when a room fails.
    QString what;
    // Pixels the text takes, including any fixed margin added beside it.
    int needs;
    // Pixels the layout gives it.
    int has;
  };
  QList<Room> rooms_;
  // Family of each sampled widget's resolved font, checked in
  // theDesignedFontIsUsedWhereItCanBeHad.
  QStringList families_;

  void Add(const QString& what, int needs, int has) { rooms_.append({what, needs, has}); }
  // QFontInfo reports the family the font resolved to, not the one requested, so a fallback shows
  // up here.
  void Family(const QWidget* w) { families_ << QFontInfo(w->font()).family(); }

 private slots:
  void initTestCase() {
    RegisterTahoma();
    MainFormHarness h;
    TMainForm& form = h.Open();
    for (const TColorPanel* panel : form.Colors().Panels()) {
      Family(panel);
      const auto* caption = panel->findChild<QLabel*>(QStringLiteral("captionLabel"));
      // The caption's advance plus 8 pixels must fit the panel's fixed width TColorPanel::kWidth.
      Add("caption " + panel->Caption(), 8 + Advance(caption, panel->Caption()), TColorPanel::kWidth);
      if (!panel->WarningText().isEmpty())
        Add("warning " + panel->WarningText(), Advance(panel, panel->WarningText()), TColorPanel::kWidth - 4);
      // Slot names end 2 pixels before their edit: slot 2's must not run off
      // the panel, slot 1's not into slot 2's swatch (158 + 25).
      const auto* name2 = panel->findChild<QLabel*>(QStringLiteral("slot2Label"));
      const auto* name1 = panel->findChild<QLabel*>(QStringLiteral("slot1Label"));
      // Slot 2's name has 100 pixels; slot 1's has 274 - 183 = 91 when a second slot exists, since
      // slot 2's swatch ends at 158 + 25 = 183, or the whole 274 when it does not.
      if (panel->Color2Index() >= 0) Add("slot 2 name " + name2->text(), Advance(name2, name2->text()), 100);
      if (panel->Color1Index() >= 0)
        Add("slot 1 name " + name1->text(), Advance(name1, name1->text()),
            panel->Color2Index() >= 0 ? 274 - 183 : 274);
    }
    // Each XML button's text plus 6 pixels must fit the button's own width.
    for (const QPushButton* button :
         {Control<QPushButton>(form, "btnExportXML"), Control<QPushButton>(form, "btnCopyXML")})
      Add(button->text(), Advance(button, button->text()) + 6, button->width());

    TAboutForm about;
    for (const QLabel* line : {about.Label1, about.Label2, about.blbFor}) {
      Family(line);
      // An about line's room ends at the form's width, so its left offset is counted with the
      // text.
      Add("about " + line->text(), line->x() + Advance(line, line->text()), about.width());
    }

    FakePreviewHost host;
    const SettingsStore store(h.temp.File("preview.ini"));
    TPreviewForm preview(host, store);
    Family(preview.lbFormat);
    // This label's room runs from the JPEG group box's left edge to the label's own right edge.
    Add(preview.lbFormat->text(), Advance(preview.lbFormat, preview.lbFormat->text()),
        preview.lbFormat->x() + preview.lbFormat->width() - preview.gbJPEG->x());
    // The quality label must end before Edit1 begins.
    Add(preview.lbQuality->text(),
        preview.lbQuality->x() + Advance(preview.lbQuality, preview.lbQuality->text()), preview.Edit1->x());
    // The check box's size hint already includes the indicator before the text.
    Add(preview.cbImages->text(), CheckBoxNeeds(preview.cbImages), preview.cbImages->width());
    Add(preview.cbTransparent->text(), CheckBoxNeeds(preview.cbTransparent), preview.cbTransparent->width());
    for (const QGroupBox* group : {preview.gbJPEG, preview.gbPNG, preview.gbBackground})
      Add(group->title(), Advance(group, group->title()) + 16, group->width());
    Add(preview.btnSave->text(), Advance(preview.btnSave, preview.btnSave->text()) + 6,
        preview.btnSave->width());
  }

  void theDesignedFontIsUsedWhereItCanBeHad() {
    // Without the font file a fallback family is expected, so the comparison below would not hold.
    if (!QFile::exists(QLatin1String(kWineFontFolder) + QStringLiteral("/tahoma.ttf")))
      QSKIP("fonts-wine is not installed (scripts/install-deps installs it)");
    // Every sampled widget, from panels to about lines and lbFormat, must have resolved to Tahoma.
    for (const QString& family : families_) QCOMPARE(family, QStringLiteral("Tahoma"));
  }

  void everyFixedTextFits_data() {
    QTest::addColumn<int>("needs");
    QTest::addColumn<int>("has");
    // One row per room, named by its description.
    for (const Room& room : rooms_) QTest::newRow(qPrintable(room.what)) << room.needs << room.has;
  }

  void everyFixedTextFits() {
    QFETCH(int, needs);
    QFETCH(int, has);
    // The failure message carries both numbers, such as "needs 96 pixels, has 91".
    QVERIFY2(needs <= has, qPrintable(QStringLiteral("needs %1 pixels, has %2").arg(needs).arg(has)));
  }
};

QTEST_MAIN(FixedTextsFitTest)
#include "fixed_texts_fit_test.moc"
