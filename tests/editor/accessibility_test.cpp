// What assistive technology finds in the main window and the preview window:
// every control a user can operate has a name, the colour edits say what
// they set and which colour they hold, the pictures say what they show, and
// a readability warning is an alert that says what is wrong.
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include "editor/editor_preview_host.h"
#include "preview/preview_form.h"
#include "preview/preview_view.h"
#include "shell/announcer.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/masked_edit_input.h"
#include "theme/element_catalogue.h"
#include "widgets/color_panel.h"
#include "widgets/color_swatch.h"
#include "widgets/color_text_edit.h"
#include "widgets/masked_edit.h"
#include "widgets/warning_mark.h"

using namespace velmora;

namespace {

// Panels()[3] is "Media player text color": slot 1 Shadow (4), slot 2 Text (3).
constexpr int kTextPanel = 3;

bool OperatedByTheUser(QAccessibleInterface* node, const QWidget* window) {
  switch (node->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::HotkeyField:
    case QAccessible::Link:
      return true;
    default:
      break;
  }
  // A control of our own is operated when it takes the focus from Tab.
  const auto* widget = qobject_cast<const QWidget*>(node->object());
  return widget && widget->window() == window && (widget->focusPolicy() & Qt::TabFocus);
}

QString Where(QAccessibleInterface* node) {
  const QObject* object = node->object();
  return QStringLiteral("%1 '%2' (role %3)")
      .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"),
           object ? object->objectName() : QString())
      .arg(int(node->role()));
}

// Walks the tree under `root`: every node operated by the user and without a
// name goes into `unnamed`; `visit` sees every node.
void Walk(QAccessibleInterface* root, const QWidget* window, QStringList& unnamed,
          const std::function<void(QAccessibleInterface*)>& visit, std::set<QAccessibleInterface*>& seen) {
  if (!root || !seen.insert(root).second) return;
  visit(root);
  if (OperatedByTheUser(root, window) && root->text(QAccessible::Name).trimmed().isEmpty())
    unnamed << Where(root);
  for (int i = 0; i < root->childCount(); ++i) Walk(root->child(i), window, unnamed, visit, seen);
}

QString Name(QObject* object) {
  return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}
QString AccessibleDescription(QObject* object) {
  return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public QObject, private FreshEditor {
  Q_OBJECT

 private slots:
  void cleanup() { f_.reset(); }

  void everyControlOfBothWindowsHasAName() {
    TMainForm& form = Open();
    TMainFormPreviewHost host(form);
    TPreviewForm preview(host, f_->h.store, &form);
    form.show();
    preview.show();

    QStringList unnamed;
    std::set<QAccessibleInterface*> seen;
    int colorEdits = 0;
    const auto count = [&](QAccessibleInterface* node) {
      const auto* edit = qobject_cast<ColorTextEdit*>(node->object());
      colorEdits += edit && !edit->isHidden() ? 1 : 0;
    };
    for (const QWidget* window :
         {static_cast<const QWidget*>(&form), static_cast<const QWidget*>(&preview)}) {
      Walk(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(window)), window, unnamed, count, seen);
      // The right-click menus are windows of their own.
      for (QMenu* menu : window->findChildren<QMenu*>())
        Walk(QAccessible::queryAccessibleInterface(menu), menu, unnamed, count, seen);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    // The walk reached the controls: the 21 colour edits, the preview's and
    // the All Elements page's.
    QCOMPARE(colorEdits, kColorElementCount + 2);
  }

  void colourEditSaysWhatItSetsAndItsColour() {
    TMainForm& form = Open();
    TColorPanel* text = form.Colors().Panels()[kTextPanel];
    TColorPanel* bubbles = form.Colors().Panels()[12];  // "Flying bubbles", shown on no screen
    QCOMPARE(Name(text->SlotEdit(2)),
             QStringLiteral(
                 "Media player text color: Text, on the portrait, landscape and search screens, FFFFFF"));
    QCOMPARE(
        Name(bubbles->SlotEdit(1)),
        QStringLiteral("Flying bubbles: Color, not shown in the previews, ") + bubbles->SlotEdit(1)->Text());
    QCOMPARE(
        AccessibleDescription(text->SlotEdit(2)),
        QStringLiteral("Media player text color: Text: colours the portrait, landscape and search screens\n"
                       "XML element: Media_text\n"
                       "F4 or Alt+Down opens the colour dialog"));
    QVERIFY(Name(text->SlotSwatch(2)).contains(QStringLiteral("Media player text color: Text")));

    // The name follows the colour once it is entered, and says so.
    QVERIFY(f_->h.Activate());
    MaskedEdit* edit = text->SlotEdit(2);
    TypeInto(edit, "12abef");
    QVERIFY(Name(edit).endsWith(QStringLiteral(", FFFFFF")));  // typing is not yet a colour
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(Name(edit),
             QStringLiteral(
                 "Media player text color: Text, on the portrait, landscape and search screens, 12ABEF"));
  }

  void viewButtonsSayWhichViewIsShown() {
    TMainForm& form = Open();
    const auto checked = [&](const char* name) {
      return QAccessible::queryAccessibleInterface(form.findChild<QWidget*>(QLatin1String(name)))
          ->state()
          .checked;
    };
    QVERIFY(checked("btnPortrait") && !checked("btnSearch"));
    // One view of five: radio buttons, not check boxes.
    for (const char* name : {"btnPortrait", "btnLandscape", "btnSearch", "btnXML", "btnElements"})
      QCOMPARE(QAccessible::queryAccessibleInterface(form.findChild<QWidget*>(QLatin1String(name)))->role(),
               QAccessible::RadioButton);
    // Every way to the view switch: a click on the shown view's button too.
    for (const char* name : {"btnSearch", "btnSearch", "btnXML", "btnElements", "btnPortrait"}) {
      QTest::mouseClick(form.findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
      for (const char* other : {"btnPortrait", "btnLandscape", "btnSearch", "btnXML", "btnElements"})
        QCOMPARE(checked(other), qstrcmp(other, name) == 0);
    }
  }

  void picturesSayWhatTheyShow() {
    TMainForm& form = Open();
    for (const char* screen : {"pPreview", "lPreview", "sPreview"}) {
      QObject* view = form.findChild<QWidget*>(QLatin1String(screen));
      QVERIFY2(Name(view).endsWith(QStringLiteral(" screen")), screen);
      QVERIFY2(AccessibleDescription(view).contains(QStringLiteral("media player")), screen);
    }
    QWidget* portraitPicture = Control<QWidget>(form, "pImage");
    QCOMPARE(Name(portraitPicture), QStringLiteral("Portrait background picture"));
    QCOMPARE(AccessibleDescription(portraitPicture), QStringLiteral("File: (No image)"));
    QVERIFY(
        form.Background(0).Import(f_->WriteFile(QStringLiteral("sky.png"), EditorFixture::Png(240, 320))));
    QVERIFY(AccessibleDescription(portraitPicture).startsWith(QStringLiteral("File: sky.png")));
    QCOMPARE(AccessibleDescription(portraitPicture), Control<QLabel>(form, "lbPortraitFileName")->text());

    TMainFormPreviewHost host(form);
    TPreviewForm preview(host, f_->h.store, &form);
    QVERIFY(AccessibleDescription(preview.PreviewImg).contains(QStringLiteral("landscape screen below")));
  }

  void readabilityWarningIsAnAlert() {
    TMainForm& form = Open();
    QVERIFY(QTest::qWaitFor([&] {
      return !form.Colors().Panels()[kTextPanel]->SlotWarning(1).isEmpty() ||
             !form.Colors().Panels()[kTextPanel]->SlotWarning(2).isEmpty();
    }));
    TColorPanel* panel = form.Colors().Panels()[kTextPanel];
    // White text on a white shadow, over the mid-grey search ground.
    panel->SetColor1(0xFFFFFF);
    QCoreApplication::processEvents();
    WarningMark* mark = panel->SlotWarningMark(2);
    QVERIFY(mark && !mark->isHidden());
    const QString warning = panel->SlotWarning(2);
    QVERIFY(warning.startsWith(QStringLiteral("Hard to read on the search screen")));
    // An alert: screen readers read it out as it appears or changes.
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(mark);
    QCOMPARE(announced->role(), QAccessible::AlertMessage);
    QCOMPARE(announced->text(QAccessible::Name), warning);
    // Whoever reaches the edit hears the warning as well.
    QVERIFY(AccessibleDescription(panel->SlotEdit(2)).endsWith(warning));
  }

  // A screen reader speaks a shown notification wherever the focus is: a
  // colour committed anywhere and a readability warning that changes are
  // said so, each once (the words for each kind of change: in
  // readability_marks_test).
  void changesAreSpokenAsNotifications() {
    TMainForm& form = Open();
    TColorPanel* panel = form.Colors().Panels()[kTextPanel];
    QVERIFY(QTest::qWaitFor([&] { return !Control<QLabel>(form, "lbReadability")->text().isEmpty(); }));
    QStringList colours, warnings;
    for (auto [name, said] :
         {std::pair{"colorAnnouncer", &colours}, std::pair{"readabilityAnnouncer", &warnings}}) {
      auto* announcer = Control<Announcer>(form, name);
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(announcer);
      QCOMPARE(node->role(), QAccessible::Notification);
      QVERIFY(announcer->isVisibleTo(&form));
      connect(announcer, &Announcer::announced, this, [said = said, node](const QString& text) {
        // What the screen reader reads when told the notification shows.
        QCOMPARE(node->text(QAccessible::Name), text);
        *said << text;
      });
    }
    // The new theme's white text is hard to read on the search screen.
    QVERIFY(!panel->SlotWarning(2).isEmpty());
    const TColor text = panel->Color2();

    panel->SetColor2(0x000000);  // black on the dark grounds: worse, and on more screens
    QTRY_COMPARE(colours, QStringList{QStringLiteral("Media player text color: Text is now 000000")});
    QTRY_COMPARE(warnings,
                 QStringList{QStringLiteral("Media player text color: Text: ") + panel->SlotWarning(2)});
    QVERIFY(panel->SlotWarning(2).startsWith(QStringLiteral("Hard to read on the portrait screen")));

    colours.clear();
    warnings.clear();
    panel->SetColor2(text);
    QTRY_COMPARE(colours, QStringList{QStringLiteral("Media player text color: Text is now FFFFFF")});
    QTRY_COMPARE(warnings,
                 QStringList{QStringLiteral("Media player text color: Text: ") + panel->SlotWarning(2)});

    // A change that leaves every warning as it was says nothing of them.
    colours.clear();
    warnings.clear();
    form.Colors().Panels()[12]->SetColor1(0x123456);  // a TColor: shown as RRGGBB 563412
    QTRY_COMPARE(colours, QStringList{QStringLiteral("Flying bubbles is now 563412")});
    QTest::qWait(50);
    QCOMPARE(warnings, QStringList());
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
