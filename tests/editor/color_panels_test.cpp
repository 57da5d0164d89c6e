// The fifteen colour panels: their table and stacking, and how colours flow
// from a panel into the element state, the theme description, the title and
// the screens; the panels after New and after Load.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <algorithm>

#include "editor/scroll_box.h"
#include "editor/tool_bar.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/masked_edit_input.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"
#include "widgets/color_panel.h"
#include "widgets/color_swatch.h"
#include "widgets/masked_edit.h"
#include "widgets/qt_color.h"

using namespace velmora;

namespace {

// Serialises the session theme's XML document, so tests can search the text the theme would save.
std::string DescriptionText(TMainForm& form) { return XmlDocumentText(form.Session().Theme().Document()); }

}  // namespace

// Checks the fifteen colour panels against a table, and follows typed, chosen, New and Load
// colours through elements, description, title and screens.
class ColorPanelsTest : public QObject, private FreshEditor {
  Q_OBJECT

 private slots:
  void cleanup() { f_.reset(); }

  // Each panel's parent, caption, element indices, slot names, warning, borders and geometry are
  // compared to its row. The test then proves the slots cover every colour element exactly once
  // and checks where each page's stacking ends.
  void panelsStackAsTheTableGives() {
    TMainForm& form = Open();
    QWidget* const portrait = Control<TScrollBox>(form, "sbPortrait")->Content();
    QWidget* const landscape = Control<TScrollBox>(form, "sbLandscape")->Content();
    QWidget* const search = Control<TScrollBox>(form, "sbSearch")->Content();
    const QString none;
    const QString noEffect = QStringLiteral("Changing this can takes no effects at the actual phone");
    // index2 of -1 means the panel has one slot. Heights follow from the row: 56 base, +2 with a
    // bottom border (58), +13 with a warning (69), and both (71). The top border adds nothing.
    const struct {
      QWidget* box;
      const char* caption;
      int index1, index2;
      const char *name1, *name2;
      QString warning;
      bool top, bottom;
      int y, height;
    } rows[] = {
        {portrait, "Media player background", 0, -1, "Color", "Color", none, true, false, 397, 56},
        {portrait, "History bar", 9, -1, "Color", "Color", none, true, false, 453, 56},
        {portrait, "Media line", 14, 10, "Default gallery", "All galleries",
         QStringLiteral("Default is the \"Photos\" gallery for Cyber-shot, \"Music\" for Walkman etc."), true,
         false, 509, 69},
        {portrait, "Media player text color", 4, 3, "Shadow", "Text", none, true, false, 578, 56},
        {portrait, "Selected item", 7, 6, "Shadow", "Text", none, true, true, 634, 58},
        {landscape, "Navigation wheel", 18, -1, "Color", "Color", none, true, false, 316, 56},
        {landscape, "Progress bar", 15, 16, "Background", "Color", none, true, false, 372, 56},
        {landscape, "Progress bar", 17, -1, "Buffering", "Color", none, true, false, 428, 56},
        {landscape, "Player modes (equalizer, shuffle, loop)", 20, -1, "Color", "Color", none, true, false,
         484, 56},
        {landscape, "Player state icons", 19, -1, "Color", "Color", noEffect, true, true, 540, 71},
        {search, "Selected track", 13, -1, "Color", "Color", none, false, false, 0, 56},
        {search, "Multiletter search", 1, 8, "Background", "Text", none, true, true, 56, 58},
        {search, "Flying bubbles", 11, -1, "Color", "Color", noEffect, true, false, 144, 69},  // 30 below
        {search, "Media galleries' icons color", 5, 2, "Selected item", "List items", noEffect, true, false,
         213, 69},
        {search, "Walkman icon", 12, -1, "Color", "Color", noEffect, true, true, 282, 71},
    };
    // Panels() returns the panels in the same order as the rows, so rows[i] describes panels[i].
    const QList<TColorPanel*> panels = form.Colors().Panels();
    QCOMPARE(panels.size(), 15);
    for (int i = 0; i < 15; ++i) {
      const auto& row = rows[i];
      TColorPanel* p = panels[i];
      // Failure text names the panel by its 1-based number and caption.
      const QByteArray where = QByteArray::number(i + 1) + " " + row.caption;
      QVERIFY2(p->parentWidget() == row.box, where);
      QCOMPARE(p->Caption(), QString::fromUtf8(row.caption));
      QCOMPARE(p->Color1Index(), row.index1);
      QCOMPARE(p->Color2Index(), row.index2);
      QCOMPARE(p->Color1Name(), QString::fromUtf8(row.name1));
      if (row.index2 >= 0) QCOMPARE(p->Color2Name(), QString::fromUtf8(row.name2));
      // The second edit is shown only when the panel has a second element.
      QCOMPARE(!p->SlotEdit(2)->isHidden(), row.index2 >= 0);
      QCOMPARE(p->WarningText(), row.warning);
      QCOMPARE(p->TopBorder(), row.top);
      QCOMPARE(p->BottomBorder(), row.bottom);
      QVERIFY2(p->geometry() == QRect(0, row.y, 360, row.height), where);
      QCOMPARE(p->GradientSize(), 30);
      QCOMPARE(p->GradientColor1(), clWindow);
      QCOMPARE(p->GradientColor2(), TColor{0xFCF1EB});
      // Every panel points at the one colour dialog owned by the form's Colors.
      QCOMPARE(p->ColorDlg(), &f_->h.form->Colors().PanelColorDlg());
    }
    // Every element is edited by exactly one slot.
    QList<int> indices;
    for (const TColorPanel* p : panels) {
      indices << p->Color1Index();
      if (p->Color2Index() >= 0) indices << p->Color2Index();
    }
    std::sort(indices.begin(), indices.end());
    for (int i = 0; i < kColorElementCount; ++i) QCOMPARE(indices.value(i, -1), i);
    QCOMPARE(indices.size(), kColorElementCount);
    // The pages scroll down to the last panel.
    QCOMPARE(TColorPanel::ContainerRunningY(portrait), 692);
    QCOMPARE(TColorPanel::ContainerRunningY(landscape), 611);
    QCOMPARE(TColorPanel::ContainerRunningY(search), 353);
  }

  // The pages are drawn in the Base colour; grey text must still show grey.
  void greyTextStaysGreyOnThePages() {
    TMainForm& form = Open();
    // Panel 2, Media line, is the portrait panel with a warning label.
    TColorPanel* mediaLine = form.Colors().Panels()[2];
    for (QWidget* label : {static_cast<QWidget*>(Control<QLabel>(form, "lbPortraitFileName")),
                           mediaLine->findChild<QWidget*>(QStringLiteral("warningLabel")),
                           mediaLine->findChild<QWidget*>(QStringLiteral("slot1Label"))}) {
      QVERIFY(label);
      const QImage image = label->grab().toImage();
      // Takes the darkest grey level in the grabbed label. Above 60 rules out black text, and
      // below 200 shows the text drew at all on the light page.
      int darkest = 255;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
      QVERIFY2(darkest > 60 && darkest < 200, qPrintable(label->objectName() + QString::number(darkest)));
    }
  }

  // Typing a colour changes one element, its description entry, Modified and the title, with one
  // colorChanged. Retyping the same value raises nothing, and the colour dialog path updates the
  // description and the rendered screen.
  void typedColourReachesTheDescriptionOnce() {
    TMainForm& form = Open();
    // The window is activated first so key input reaches the edits; the test stops if activation
    // fails.
    QVERIFY(f_->h.Activate());
    TColorPanel* multiletter = form.Colors().Panels()[11];
    int events = 0;
    connect(multiletter, &TColorPanel::colorChanged, this, [&] { ++events; });
    Control<TToolButton>(form, "btnSearch")->click();

    // "abcdef" typed in slot 2 becomes element 8 as TColor 0xEFCDAB. The description writes it
    // back as 0xabcdef, in lower case.
    TypeInto(multiletter->SlotEdit(2), "abcdef\r");
    QCOMPARE(events, 1);
    QCOMPARE(GetElementColor(8), TColor{0xEFCDAB});
    // Every other element keeps its default.
    for (int i = 0; i < kColorElementCount; ++i)
      if (i != 8) QCOMPARE(GetElementColor(i), DefaultElementColor(i));
    const std::string text = DescriptionText(form);
    QVERIFY(text.find("<Media_multiletter_search Color=\"0xabcdef\"/>") != std::string::npos);
    QVERIFY(text.find("<Media_background_search Color=\"0x888888\"/>") != std::string::npos);
    QVERIFY(form.Session().Modified());
    QVERIFY(Control<QAction>(form, "mfSave")->isEnabled());
    // An unsaved, modified theme is titled with stars around "(untitled)".
    QCOMPARE(form.windowTitle(), QStringLiteral("* (untitled) * - Velmora"));

    // The colour it already holds: no event.
    TypeInto(multiletter->SlotEdit(2), "ABCDEF\r");
    QCOMPARE(events, 1);

    // The colour dialog takes the same road, and the screen follows at once
    // (the search box bar is drawn in the slot 1 colour).
    Bitmap32 before, after;
    form.Screens().RenderLayers(ScreenId::Search, before);
    // The fake colour dialog will answer 0x00FF00 when the slot 1 swatch is clicked.
    f_->h.dialogs.colorAnswers = {TColor{0x00FF00}};
    QTest::mouseClick(multiletter->SlotSwatch(1), Qt::LeftButton);
    QCOMPARE(events, 2);
    // The dialog was opened with slot 1's current colour, element 1's default.
    QCOMPARE(f_->h.dialogs.Last()->color, DefaultElementColor(1));
    QVERIFY(DescriptionText(form).find("<Media_background_search Color=\"0x00ff00\"/>") != std::string::npos);
    form.Screens().RenderLayers(ScreenId::Search, after);
    QVERIFY(after.Pixels() != before.Pixels());
    // None of these edits raised a message.
    QCOMPARE(f_->h.dialogs.Count(FakeDialogs::Kind::Message), 0);
  }

  void ctrlASelectsTheFocusedEditsText() {
    // The XML page's "Select All" shortcut must not take the key from the
    // colour edits: click, Ctrl+A and typing replaces the whole colour.
    TMainForm& form = Open();
    QVERIFY(f_->h.Activate());
    MaskedEdit* edit = form.Colors().Panels()[0]->SlotEdit(1);
    edit->setFocus(Qt::MouseFocusReason);
    edit->deselect();
    // The cursor is placed mid-text with nothing selected, so a full selection afterwards can only
    // come from Ctrl+A.
    edit->setCursorPosition(3);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, "123456");
    QCOMPARE(edit->Text(), QStringLiteral("123456"));
    // No beep: the mask accepted all six typed digits.
    QCOMPARE(Dialogs().beeps, 0);
    QVERIFY(!Control<QPlainTextEdit>(form, "Memo1")->textCursor().hasSelection());

    // On the memo the menu's Select All still acts.
    Control<TToolButton>(form, "btnXML")->click();
    Control<QPlainTextEdit>(form, "Memo1")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Control<QPlainTextEdit>(form, "Memo1"), Qt::Key_A, Qt::ControlModifier);
    // characterCount counts the document's final paragraph separator, which the selection does not
    // include, hence the minus one.
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo1")->textCursor().selectedText().size(),
             Control<QPlainTextEdit>(form, "Memo1")->document()->characterCount() - 1);
  }

  // Every panel's slot 1 is set to one colour; New must then restore the defaults everywhere,
  // clear Modified, reset the title and remove the colour from the description.
  void newPutsBackTheDefaultColours() {
    TMainForm& form = Open();
    QVERIFY(!form.Session().Modified());
    TColorPanel* selectedTrack = form.Colors().Panels()[10];
    QCOMPARE(selectedTrack->Color1(), TColor{0x4040FF});  // 255,64,64
    // SetColor1 on each panel sets that panel's slot 1 element; element 13 belongs to Selected
    // track, checked next.
    for (TColorPanel* p : form.Colors().Panels()) p->SetColor1(0x010101);
    QVERIFY(form.Session().Modified());
    QCOMPARE(GetElementColor(13), TColor{0x010101});

    // Queues a yes for a yes/no question, should New ask one about the modified theme.
    f_->h.dialogs.yesNoAnswers = {true};
    Control<QAction>(form, "mfNew")->trigger();
    QVERIFY(!form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("(untitled) - Velmora"));
    for (TColorPanel* p : form.Colors().Panels()) {
      QCOMPARE(p->Color1(), DefaultElementColor(p->Color1Index()));
      if (p->Color2Index() >= 0) QCOMPARE(p->Color2(), DefaultElementColor(p->Color2Index()));
    }
    QVERIFY(Control<QPlainTextEdit>(form, "Memo1")
                ->toPlainText()
                .contains(QStringLiteral("<Media_walkman_highlight Color=\"0xff4040\"/>")));
    // None of the 0x010101 values remain in the description.
    QVERIFY(DescriptionText(form).find("Color=\"0x010101\"") == std::string::npos);
  }

  // A loaded theme's colours appear in the panels and the memo without setting Modified. An
  // element the theme leaves out shows its default, and a later edit still marks the theme
  // modified.
  void loadShowsTheThemesColoursUnmodified() {
    TMainForm& form = Open();
    const QString path = f_->WriteTheme(
        QStringLiteral("Blue Night.thm"),
        {{"Theme.xml", EditorFixture::Description("  <Media_background Color=\"0x102030\"/>\n"
                                                  "  <Media_multiletter_search Color=\"0xABCDEF\"/>\n"
                                                  "  <Standby_text Color=\"0x445566\"/>\n")}});
    f_->h.dialogs.fileAnswers = {path};
    Control<QAction>(form, "mfLoad")->trigger();
    QCOMPARE(f_->Texts(), QStringList());
    QVERIFY(!form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("Blue Night - Velmora"));
    const QList<TColorPanel*> panels = form.Colors().Panels();
    // 0x102030 in the file arrives as TColor 0x302010, with the byte order reversed.
    QCOMPARE(panels[0]->Color1(), TColor{0x302010});
    QCOMPARE(panels[11]->Color2(), TColor{0xEFCDAB});
    // The edit shows the value as the file wrote it, in upper case.
    QCOMPARE(panels[11]->SlotEdit(2)->Text(), QStringLiteral("ABCDEF"));
    QCOMPARE(panels[11]->Color1(), DefaultElementColor(1));  // missing in the theme: the default
    QVERIFY(Control<QPlainTextEdit>(form, "Memo1")
                ->toPlainText()
                .contains(QStringLiteral("<Media_background Color=\"0x102030\"/>")));
    // A later edit still counts.
    panels[0]->SetColor1(0x000001);
    QVERIFY(form.Session().Modified());
    // An edit after a load puts stars around the theme name in the title.
    QCOMPARE(form.windowTitle(), QStringLiteral("* Blue Night * - Velmora"));
  }
};

// QTEST_MAIN supplies main(), and the .moc include is needed for the Q_OBJECT class in this file.
QTEST_MAIN(ColorPanelsTest)
#include "color_panels_test.moc"
