// "Properties ...": the read-only window about the open theme, and the colour
// tool tips that say which element each edit sets and where it shows.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "editor/color_tips.h"
#include "editor/properties_form.h"
#include "shell/locale_text.h"
#include "tests/editor/editor_fixture.h"
#include "theme/element_catalogue.h"
#include "theme/element_names.h"
#include "widgets/color_panel.h"
#include "widgets/color_swatch.h"
#include "widgets/masked_edit.h"

using namespace velmora;

class PropertiesFormTest : public QObject, private FreshEditor {
  Q_OBJECT

 private slots:
  void cleanup() { f_.reset(); }

  void showsTheLoadedThemeAndClosesWithEscape() {
    TMainForm& form = Open();
    const QString path = f_->WriteTheme(
        QStringLiteral("Blue night.thm"),
        {{"Theme.xml",
          EditorFixture::Description("<Media_portrait_background_image Source=\"back.png\"/>", "4.7")},
         {"back.png", EditorFixture::Png(240, 320)},
         {"readme.txt", std::string(1536, 'x')}});
    Dialogs().fileAnswers = {path};
    Control<QAction>(form, "mfLoad")->trigger();
    QVERIFY(Control<QAction>(form, "Properties1")->isEnabled());

    // Read while it is up, checked once it is shut, so a failed check cannot
    // leave the window open and the test hanging.
    QStringList fields;
    QList<QStringList> rows;
    bool shut = false;
    QTimer::singleShot(0, this, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<TPropertiesForm*>(modal)) {
        fields = {dialog->lbFileName->text(),  dialog->lbVersion->text(), dialog->lbPhone->text(),
                  dialog->lbTotalSize->text(), dialog->lbFolder->text(),  dialog->lbPath->text()};
        for (int i = 0; i < dialog->lvEntries->topLevelItemCount(); ++i) {
          const QTreeWidgetItem* row = dialog->lvEntries->topLevelItem(i);
          rows << QStringList{row->text(0), row->text(1), row->text(2)};
        }
      }
      if (modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        shut = !modal->isVisible();
      }
    });
    Control<QAction>(form, "Properties1")->trigger();  // returns once the window is shut
    QVERIFY(shut);
    QCOMPARE(fields.size(), 6);
    QCOMPARE(fields.mid(0, 3),
             (QStringList{QStringLiteral("Blue night.thm"), QStringLiteral("4.7"), QStringLiteral("C902")}));
    // The file on disk, not the sum of the entries.
    QCOMPARE(fields[3], DataSizeText(QFileInfo(path).size()));
    QCOMPARE(fields[4], QFileInfo(path).path());
    QCOMPARE(fields[5], path);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0][0], QStringLiteral("Theme.xml"));
    QCOMPARE(rows[0][2], QStringLiteral("theme description"));
    QCOMPARE(rows[1][0], QStringLiteral("back.png"));
    QCOMPARE(rows[1][2], QStringLiteral("Portrait background picture"));
    QCOMPARE(rows[2], (QStringList{QStringLiteral("readme.txt"), DataSizeText(1536), QString()}));
    QVERIFY(!form.Session().Modified());
    QCOMPARE(f_->Texts(), QStringList());
  }

  // Tab reaches every value, which a screen reader reads with its caption.
  void valuesAreReachedAndReadWithTheirCaptions() {
    ThemeProperties properties;
    properties.fileName = "Blue night.thm";
    TPropertiesForm dialog(properties);
    for (QLabel* value : {dialog.lbFileName, dialog.lbFolder, dialog.lbPath, dialog.lbVersion, dialog.lbPhone,
                          dialog.lbTotalSize}) {
      QVERIFY2(value->focusPolicy() & Qt::TabFocus, qPrintable(value->objectName()));
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(value);
      const auto labels = node->relations(QAccessible::Label);
      QVERIFY2(labels.size() == 1 && !labels.front().first->text(QAccessible::Name).isEmpty(),
               qPrintable(value->objectName()));
    }
    QCOMPARE(dialog.lvEntries->accessibleName(), QStringLiteral("Files in the theme"));
  }

  void everyColourEditAndSwatchNamesItsElementAndScreens() {
    TMainForm& form = Open();
    int shown = 0;
    for (TColorPanel* panel : form.Colors().Panels()) {
      for (int slot = 1; slot <= 2; ++slot) {
        const int element = slot == 1 ? panel->Color1Index() : panel->Color2Index();
        if (element < 0) continue;
        ++shown;
        const QString tip = panel->SlotSwatch(slot)->toolTip();
        // Led by the name a person reads; the XML name follows for theme makers.
        QVERIFY2(tip.startsWith(QString::fromStdString(ReadableElementName(element)) + QLatin1Char(':')),
                 qPrintable(tip));
        QVERIFY2(tip.endsWith("\nXML element: " + QString::fromStdString(ElementName(element))),
                 qPrintable(tip));
        // The edit's tip names the keys that open the colour dialog too.
        QCOMPARE(panel->SlotEdit(slot)->toolTip(),
                 tip + QStringLiteral("\nF4 or Alt+Down opens the colour dialog"));
        QCOMPARE(tip, ColorTip(element));
      }
    }
    QCOMPARE(shown, kColorElementCount);
    // The shadow of the portrait page's text colours the search screen too.
    QCOMPARE(form.Colors().Panels()[3]->SlotSwatch(1)->toolTip(),
             QStringLiteral("Media player text color: Shadow: colours the portrait and search screens\n"
                            "XML element: Media_text_background"));
    QCOMPARE(
        form.Colors().Panels()[3]->SlotSwatch(2)->toolTip(),
        QStringLiteral("Media player text color: Text: colours the portrait, landscape and search screens\n"
                       "XML element: Media_text"));
    QCOMPARE(form.Colors().Panels()[12]->SlotSwatch(1)->toolTip(),
             QStringLiteral("Flying bubbles: not shown in the previews\nXML element: Media_particle"));
  }
};

QTEST_MAIN(PropertiesFormTest)
#include "properties_form_test.moc"
