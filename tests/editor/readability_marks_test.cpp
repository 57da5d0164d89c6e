// Readability in the editor: colour edits whose element is hard to read on
// some screen carry a warning mark that says where and by how much, the
// status bar sums up, both follow colours, pictures and Show Images, and
// Colours > Scheme From Background makes the colours from the pictures in
// one undo step.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "editor/readability_marks.h"
#include "picture/png_codec.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/generated_pictures.h"
#include "theme/element_catalogue.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"
#include "widgets/warning_mark.h"

using namespace velmora;

namespace {

// Panels()[3] is "Media player text color": slot 1 Shadow (4), slot 2 Text (3).
constexpr int kTextPanel = 3;

std::string PngOf(const Bitmap32& picture) {
  TMemoryStream png;
  SavePNGToStream(picture, png, false);
  return std::string(png.Bytes().begin(), png.Bytes().end());
}

// The checks queued by the redraws run.
void Settle() { QCoreApplication::processEvents(); }

bool MarkShown(TColorPanel* panel, int slot) {
  const WarningMark* mark = panel->SlotWarningMark(slot);
  return mark && !mark->isHidden();
}

}  // namespace

class ReadabilityMarksTest : public QObject, private FreshEditor {
  Q_OBJECT

  QString Summary() {
    const auto* label = f_->h.form->findChild<QLabel*>(QStringLiteral("lbReadability"));
    return label ? label->text() : QStringLiteral("(no summary)");
  }
  QAction* SchemeCommand() {
    return f_->h.form->findChild<QAction*>(QStringLiteral("mcSchemeFromBackground"));
  }
  bool Import(int index, const Bitmap32& picture) {
    const QString path =
        f_->WriteFile(index == 0 ? QStringLiteral("p.png") : QStringLiteral("l.png"), PngOf(picture));
    const bool imported = f_->h.form->Background(index).Import(path);
    Settle();
    return imported;
  }
  // The window once its first check is done: that waits for its first paint.
  TMainForm& OpenChecked() {
    TMainForm& form = Open();
    // A check that never comes shows as an empty summary where tests compare it.
    static_cast<void>(QTest::qWaitFor([this] { return !Summary().isEmpty(); }));
    return form;
  }
  // The window on a theme whose every text reads well: the text's shadow
  // and the search screen's ground black.
  TMainForm& OpenReadable() {
    TMainForm& form = OpenChecked();
    form.Colors().Panels()[kTextPanel]->SetColor1(0x000000);
    form.Colors().Panels()[11]->SetColor1(0x000000);  // "Multiletter search": Background
    Settle();
    return form;
  }
  // What every slot of the window shows as its warning, by element.
  std::map<int, QString> Warnings() {
    std::map<int, QString> warnings;
    for (TColorPanel* panel : f_->h.form->Colors().Panels())
      for (int slot : {1, 2}) {
        const int element = slot == 1 ? panel->Color1Index() : panel->Color2Index();
        if (!panel->SlotWarning(slot).isEmpty()) warnings[element] = panel->SlotWarning(slot);
        if (MarkShown(panel, slot) != !panel->SlotWarning(slot).isEmpty())
          warnings[element] = QStringLiteral("mark shown does not match its text");
      }
    return warnings;
  }

 private slots:
  void cleanup() { f_.reset(); }

  void newThemeTextIsHardToReadOnTheGreySearchGround() {
    OpenChecked();
    // The default white text reads over its own grey shadow; the search
    // screen's mid-grey ground is what lies behind it there.
    QCOMPARE(Summary(), QStringLiteral("1 colour hard to read"));
    QCOMPARE(Warnings(),
             (std::map<int, QString>{
                 {3, QStringLiteral("Hard to read on the search screen: contrast 3.5, needs 4.5")}}));
  }

  void summaryLeadsToTheFirstColourHardToRead() {
    TMainForm& form = OpenChecked();
    QVERIFY(f_->h.Activate());
    form.ToolBtnClick(Control<QObject>(form, "btnXML"));
    QAction* go = Control<QAction>(form, "mcFirstHardToRead");
    QVERIFY(Control<QLabel>(form, "lbReadability")->toolTip().contains(go->shortcut().toString()));
    // A click on the summary does what the command does.
    QTest::mouseClick(Control<QLabel>(form, "lbReadability"), Qt::LeftButton);
    QCOMPARE(Control<QStackedWidget>(form, "PageControl1")->currentWidget()->objectName(),
             QStringLiteral("tsPortrait"));
    QTRY_COMPARE(QApplication::focusWidget(), form.Colors().Panels()[kTextPanel]->SlotEdit(2));

    // Everything readable: nothing to go to.
    form.Colors().Panels()[kTextPanel]->SetColor1(0x000000);
    form.Colors().Panels()[11]->SetColor1(0x000000);
    Settle();
    QCOMPARE(Summary(), QStringLiteral("All text readable"));
    const int beeps = Dialogs().beeps;
    go->trigger();
    QCOMPARE(Dialogs().beeps, beeps + 1);
  }

  void unreadableTextIsMarkedUntilFixed() {
    TMainForm& form = OpenReadable();
    QCOMPARE(Summary(), QStringLiteral("All text readable"));
    QCOMPARE(Warnings(), (std::map<int, QString>{}));
    TColorPanel* panel = form.Colors().Panels()[kTextPanel];
    const QRect editBefore = panel->SlotEdit(2)->geometry();
    const QRect panelBefore = panel->geometry();

    // Text in the colour of its shadow and of the ground: nothing to see.
    panel->SetColor1(0x000000);
    panel->SetColor2(0x000000);
    Settle();
    QVERIFY(MarkShown(panel, 2));
    QVERIFY(!MarkShown(panel, 1));
    QStringList lines;
    for (const char* screen : {"portrait", "landscape", "search"})
      lines << QStringLiteral("Hard to read on the %1 screen: contrast 1.0, needs 4.5").arg(screen);
    QCOMPARE(panel->SlotWarningMark(2)->toolTip(), lines.join(QLatin1Char('\n')));
    QCOMPARE(Summary(), QStringLiteral("1 colour hard to read"));
    // The mark lies beside the slot, over nothing, and moves nothing.
    const QRect mark = panel->SlotWarningMark(2)->geometry();
    QCOMPARE(panel->SlotEdit(2)->geometry(), editBefore);
    QCOMPARE(panel->geometry(), panelBefore);
    QVERIFY(panel->rect().contains(mark));
    for (const char* child : {"slot2Label", "slot2Edit", "slot2Swatch", "slot1Label", "captionLabel"})
      QVERIFY2(!panel->findChild<QWidget*>(QLatin1String(child))->geometry().intersects(mark), child);

    // A second colour falling short counts once, however many screens.
    form.Colors().Panels()[5]->SetColor1(0x000000);  // "Navigation wheel" on the black ground
    Settle();
    QCOMPARE(Summary(), QStringLiteral("2 colours hard to read"));

    // Fixed by an edit, and undone back to unreadable.
    panel->SetColor2(0xFFFFFF);
    Settle();
    QVERIFY(!MarkShown(panel, 2));
    QCOMPARE(panel->SlotWarning(2), QString());
    QCOMPARE(Summary(), QStringLiteral("1 colour hard to read"));
    Control<QUndoStack>(form, "UndoStack")->undo();
    Settle();
    QVERIFY(MarkShown(panel, 2));
  }

  void marksFollowPicturesAndShowImages() {
    TMainForm& form = OpenReadable();
    QCOMPARE(Summary(), QStringLiteral("All text readable"));
    // White text over a white landscape picture.
    QVERIFY(Import(1, GreyPicture(320, 240, 255)));
    const QString landscapeOnly =
        QStringLiteral("Hard to read on the landscape screen: contrast 1.0, needs 4.5");
    QCOMPARE(Warnings()[3], landscapeOnly);
    QVERIFY(Summary().endsWith(QStringLiteral("hard to read")));

    Control<QAction>(form, "mvShowImg")->trigger();  // the black ground again
    Settle();
    QCOMPARE(Warnings(), (std::map<int, QString>{}));
    Control<QAction>(form, "mvShowImg")->trigger();
    Settle();
    QCOMPARE(Warnings()[3], landscapeOnly);

    form.Session().RemoveBackground(1);
    Settle();
    QCOMPARE(Warnings(), (std::map<int, QString>{}));
    QCOMPARE(Summary(), QStringLiteral("All text readable"));
    Control<QUndoStack>(form, "UndoStack")->undo();  // the picture back
    Settle();
    QCOMPARE(Warnings()[3], landscapeOnly);
  }

  void schemeCommandSitsInColoursAndNeedsAPicture() {
    TMainForm& form = OpenChecked();
    QStringList menus;
    for (const QAction* a : form.menuBar()->actions()) menus << a->text();
    QCOMPARE(menus.indexOf(QStringLiteral("&Colours")), menus.indexOf(QStringLiteral("   ?   ")) - 1);
    QAction* scheme = SchemeCommand();
    QVERIFY(scheme);
    QCOMPARE(scheme->text(), QStringLiteral("&Scheme From Background"));
    QVERIFY(!scheme->isEnabled());
    const auto colours = GetElementColor(3);
    scheme->trigger();
    QCOMPARE(GetElementColor(3), colours);
    QCOMPARE(Control<QUndoStack>(form, "UndoStack")->count(), 0);

    QVERIFY(Import(0, DuskPicture(240, 320)));
    QVERIFY(scheme->isEnabled());
    form.Session().RemoveBackground(0);
    Settle();
    QVERIFY(!scheme->isEnabled());
  }

  void schemeIsOneStepThatOneUndoTakesBack() {
    TMainForm& form = OpenChecked();
    QVERIFY(Import(0, DuskPicture(240, 320)));
    QVERIFY(Import(1, BeachPicture(320, 240)));
    form.Session().SetModified(false);
    std::array<TColor, kColorElementCount> before{};
    for (int i = 0; i < kColorElementCount; ++i) before[static_cast<std::size_t>(i)] = GetElementColor(i);
    const int steps = Control<QUndoStack>(form, "UndoStack")->count();

    SchemeCommand()->trigger();
    Settle();
    QVERIFY(Dialogs().shown.empty());
    QCOMPARE(Control<QUndoStack>(form, "UndoStack")->count(), steps + 1);
    QCOMPARE(Control<QUndoStack>(form, "UndoStack")->undoText(), QStringLiteral("Scheme From Background"));
    QVERIFY(form.Session().Modified());
    std::array<TColor, kColorElementCount> after{};
    int changed = 0;
    for (int i = 0; i < kColorElementCount; ++i) {
      after[static_cast<std::size_t>(i)] = GetElementColor(i);
      changed += after[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)];
    }
    QVERIFY2(changed > 10, qPrintable(QString::number(changed)));
    QCOMPARE(Summary(), QStringLiteral("All text readable"));
    const QString textColour = QString::fromStdString(ColorToColorText(after[3])).toLower();
    QVERIFY(QString::fromStdString(Description()).contains(QStringLiteral("\"0x%1\"").arg(textColour)));
    // The panels show the new colours, and the theme holds them.
    for (TColorPanel* panel : form.Colors().Panels()) {
      QCOMPARE(panel->Color1(), GetElementColor(panel->Color1Index()));
      if (panel->Color2Index() >= 0) QCOMPARE(panel->Color2(), GetElementColor(panel->Color2Index()));
    }

    Control<QUndoStack>(form, "UndoStack")->undo();
    Settle();
    for (int i = 0; i < kColorElementCount; ++i)
      QCOMPARE(GetElementColor(i), before[static_cast<std::size_t>(i)]);
    for (TColorPanel* panel : form.Colors().Panels())
      QCOMPARE(panel->Color1(), GetElementColor(panel->Color1Index()));
    QVERIFY(!form.Session().Modified());
    Control<QUndoStack>(form, "UndoStack")->redo();
    for (int i = 0; i < kColorElementCount; ++i)
      QCOMPARE(GetElementColor(i), after[static_cast<std::size_t>(i)]);
  }

  void schemeSaysWhatNoColourCanMakeReadable() {
    TMainForm& form = OpenChecked();
    // Navy and cream side by side under the landscape texts, which have no glow.
    QVERIFY(Import(1, TwoColourPicture(320, 240, 0xFF141E46u, 0xFFF0E6C8u)));
    SchemeCommand()->trigger();
    Settle();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Message), 1);
    const FakeDialogs::Shown* shown = Dialogs().Last();
    QCOMPARE(shown->icon, MessageKind::Warning);
    QVERIFY2(shown->text.contains(
                 QStringLiteral("Media player text color: Text, on the landscape screen: contrast ")),
             qPrintable(shown->text));
    // The colours are set all the same, and the mark says the same.
    QCOMPARE(Control<QUndoStack>(form, "UndoStack")->undoText(), QStringLiteral("Scheme From Background"));
    QVERIFY(Warnings()[3].startsWith(QStringLiteral("Hard to read on the landscape screen: contrast ")));
    QVERIFY(Summary().endsWith(QStringLiteral("hard to read")));
  }

  // What a screen reader hears when the warnings change: each element by its
  // readable name, a new or changed warning in full, a gone one as readable
  // again; nothing when nothing changed.
  void changeTextSaysWhatCameChangedAndWent() {
    const QString a = QStringLiteral("Hard to read on the search screen: contrast 2.0, needs 4.5");
    const QString b = QStringLiteral("Hard to read on the search screen: contrast 3.1, needs 4.5");
    const QString c = QStringLiteral("Hard to read on the landscape screen: contrast 1.5, needs 3.0");
    const struct {
      std::map<int, QString> before, after;
      QString said;
    } cases[] = {
        {{}, {}, QString()},
        {{{3, a}}, {{3, a}}, QString()},
        {{}, {{3, a}}, "Media player text color: Text: " + a},
        {{{3, a}}, {{3, b}}, "Media player text color: Text: " + b},
        {{{3, a}}, {}, QStringLiteral("Media player text color: Text: readable again")},
        {{{3, a}, {18, c}},
         {{3, a}, {20, c}},
         "Player modes (equalizer, shuffle, loop): " + c + "\nNavigation wheel: readable again"},
    };
    for (const auto& row : cases) QCOMPARE(ReadabilityChangeText(row.before, row.after), row.said);
  }
};

QTEST_MAIN(ReadabilityMarksTest)
#include "readability_marks_test.moc"
