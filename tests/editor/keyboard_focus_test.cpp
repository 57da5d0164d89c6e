// The main window without a mouse: Tab runs through the view buttons, the
// shown page from top to bottom and the shown screen, reaching every control
// that takes the focus; the colour edits open their dialog from the keyboard;
// the focus shows wherever it is.
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "editor/tool_bar.h"
#include "shell/screen_view.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/masked_edit_input.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"

using namespace velmora;

namespace {

// A control as the expected orders name it: its object name, and for a
// colour edit the number of its panel (1 to 15) too.
QString Describe(const TMainForm& form, const QWidget* widget) {
  if (!widget) return QStringLiteral("(nothing)");
  const QList<TColorPanel*> panels = form.Colors().Panels();
  for (qsizetype i = 0; i < panels.size(); ++i)
    if (widget->parentWidget() == panels[i])
      return QStringLiteral("panel %1 %2").arg(i + 1).arg(widget->objectName());
  return widget->objectName();
}

// The colour edits of panels first..last (1-based), left slot first.
QStringList PanelEdits(const TMainForm& form, int first, int last) {
  QStringList edits;
  const QList<TColorPanel*> panels = form.Colors().Panels();
  for (int n = first; n <= last; ++n) {
    if (panels[n - 1]->Color2Index() >= 0) edits << QStringLiteral("panel %1 slot2Edit").arg(n);
    edits << QStringLiteral("panel %1 slot1Edit").arg(n);
  }
  return edits;
}

// Every control of the window a Tab can reach now: shown, enabled, taking
// the focus from Tab.
QStringList Reachable(const TMainForm& form) {
  QStringList names;
  for (QWidget* w : form.findChildren<QWidget*>())
    if (w->window() == &form && w->isVisibleTo(&form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
      names << Describe(form, w);
  names.sort();
  return names;
}

}  // namespace

class KeyboardFocusTest : public QObject, private FreshEditor {
  Q_OBJECT

  // The window shown and active, with a picture on both background pages so
  // that their Remove buttons are enabled too.
  TMainForm& OpenShown() {
    TMainForm& form = Open();
    form.Background(0).Import(f_->WriteFile(QStringLiteral("p.png"), EditorFixture::Png(240, 320)));
    form.Background(1).Import(f_->WriteFile(QStringLiteral("l.png"), EditorFixture::Png(320, 240)));
    Dialogs().Clear();
    form.show();
    f_->h.Activate();
    return form;
  }

  // The controls Tab (or Shift+Tab) visits from `start` until it comes back.
  static QStringList Walk(TMainForm& form, QWidget* start, bool backwards = false) {
    start->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 200; ++i) {
      visited << Describe(form, QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
      if (QApplication::focusWidget() == start) return visited;
    }
    visited << QStringLiteral("(never back at the start)");
    return visited;
  }

 private slots:
  void cleanup() { f_.reset(); }

  void tabRunsThroughTheShownView_data() {
    QTest::addColumn<int>("viewKey");
    QTest::addColumn<QString>("view");
    QTest::newRow("portrait") << int(Qt::Key_F5) << "portrait";
    QTest::newRow("landscape") << int(Qt::Key_F6) << "landscape";
    QTest::newRow("search") << int(Qt::Key_F7) << "search";
    QTest::newRow("xml lines") << int(Qt::Key_F8) << "xml";
    QTest::newRow("all elements") << int(Qt::Key_F9) << "elements";
  }

  void tabRunsThroughTheShownView() {
    QFETCH(int, viewKey);
    QFETCH(QString, view);
    TMainForm& form = OpenShown();
    QTest::keyClick(&form, Qt::Key(viewKey));

    QStringList expected = {QStringLiteral("btnPortrait"), QStringLiteral("btnLandscape"),
                            QStringLiteral("btnSearch"), QStringLiteral("btnXML"),
                            QStringLiteral("btnElements")};
    if (view == QLatin1String("portrait"))
      expected << QStringLiteral("btnPortraitImport") << QStringLiteral("btnPortraitRemove")
               << QStringLiteral("btnPortraitImportFit") << PanelEdits(form, 1, 5)
               << QStringLiteral("pPreview");
    else if (view == QLatin1String("landscape"))
      expected << QStringLiteral("btnLandscapeImport") << QStringLiteral("btnLandscapeRemove")
               << QStringLiteral("btnLandscapeImportFit") << PanelEdits(form, 6, 10)
               << QStringLiteral("lPreview");
    else if (view == QLatin1String("search"))
      expected << PanelEdits(form, 11, 15) << QStringLiteral("sPreview");
    else if (view == QLatin1String("xml"))
      expected << QStringLiteral("btnExportXML") << QStringLiteral("btnCopyXML") << QStringLiteral("Memo1");
    else
      expected << QStringLiteral("edElementFilter") << QStringLiteral("tvElements");

    auto* first = Control<TToolButton>(form, "btnPortrait");
    QCOMPARE(Walk(form, first), expected);
    // Shift+Tab walks the same way back.
    QStringList back = expected.mid(1);
    std::reverse(back.begin(), back.end());
    back.prepend(expected.first());
    QCOMPARE(Walk(form, first, true), back);
    // Nothing that takes the focus is left out.
    QStringList sorted = expected;
    sorted.sort();
    QCOMPARE(Reachable(form), sorted);
  }

  void colourEditOpensItsDialogFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
    QTest::newRow("Down alone") << int(Qt::Key_Down) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier) << false;
  }

  void colourEditOpensItsDialogFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    TMainForm& form = OpenShown();
    TColorPanel* panel = form.Colors().Panels()[3];  // "Media player text color"
    MaskedEdit* edit = panel->SlotEdit(2);
    edit->setFocus(Qt::TabFocusReason);
    const TColor before = panel->Color2();
    Dialogs().colorAnswers = {TColor{0x123456}};

    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Color), opens ? 1 : 0);
    if (opens) {
      QCOMPARE(Dialogs().Last()->color, before);  // opened on the slot's colour
      QCOMPARE(panel->Color2(), TColor{0x123456});
      QCOMPARE(GetElementColor(panel->Color2Index()), TColor{0x123456});
      QVERIFY(form.Session().Modified());
    } else {
      QCOMPARE(panel->Color2(), before);
    }
    QVERIFY(edit->hasFocus());
    QCOMPARE(Dialogs().beeps, 0);
  }

  void focusShowsOnEveryKindOfControl_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"btnPortrait", "btnPortraitImport", "pPreview"}) QTest::newRow(name) << name;
    QTest::newRow("colour edit") << "colour edit";
  }

  void focusShowsOnEveryKindOfControl() {
    QFETCH(QString, control);
    TMainForm& form = OpenShown();
    QWidget* widget = control == QLatin1String("colour edit")
                          ? static_cast<QWidget*>(form.Colors().Panels()[0]->SlotEdit(1))
                          : form.findChild<QWidget*>(control);
    QVERIFY(widget);
    // Reached by Tab, as a user would, and left by Tab again.
    for (int i = 0; i < 100 && !widget->hasFocus(); ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(widget->hasFocus());
    const QImage with = widget->grab().toImage();
    QTest::keyClick(widget, Qt::Key_Tab);
    QVERIFY(!widget->hasFocus());
    QVERIFY2(widget->grab().toImage() != with, "the control looks the same with the focus");
  }

  void screenMenuOpensFromTheKeyboard() {
    TMainForm& form = OpenShown();
    auto* screen = Control<TScreenView>(form, "pPreview");
    auto* menu = Control<QMenu>(form, "PopupMenu2");
    screen->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu->isVisible());
    // Its first item is selected, so a screen reader says it.
    QAction* first = nullptr;
    for (QAction* action : menu->actions())
      if (!first && action->isVisible()) first = action;
    QVERIFY(first);
    QCOMPARE(menu->activeAction(), first);
    menu->close();
  }
};

QTEST_MAIN(KeyboardFocusTest)
#include "keyboard_focus_test.moc"
