// Undo and Redo: the history of the main window's edits, the Edit menu's two
// items, and what a step does when it is taken back or done again.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QUndoStack>

#include "editor/color_tips.h"
#include "editor/main_form.h"
#include "editor/undo_commands.h"
#include "shell/command_guard.h"
#include "theme/theme_model.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"

namespace velmora {

namespace {

const QList<QKeySequence> kUndoKeys = {QKeySequence(Qt::CTRL | Qt::Key_Z)};
const QList<QKeySequence> kRedoKeys = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                       QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z)};

// A line edit claims Ctrl+Z and friends for its own text undo before the
// window's shortcuts are looked at. The colour edits commit whole colours
// only, so the window's history must get these keys wherever the focus is;
// but typing not yet committed is the newest change, and Ctrl+Z takes that
// back first.
class UndoKeysToWindow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    auto* typing = qobject_cast<MaskedEdit*>(watched);
    if (kUndoKeys.contains(pressed) && typing && typing->Modified()) {
      // Accepting the override keeps the shortcut off and sends the key here.
      if (type == QEvent::ShortcutOverride)
        event->accept();
      else
        typing->RevertTyping();
      return true;
    }
    if (type == QEvent::ShortcutOverride && (kUndoKeys.contains(pressed) || kRedoKeys.contains(pressed))) {
      event->ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void TMainForm::CreateUndo() {
  UndoStack = new QUndoStack(this);
  UndoStack->setObjectName(QStringLiteral("UndoStack"));
  // Captions "Undo" / "Undo <step>" and the enabled state follow the stack.
  meUndo = UndoStack->createUndoAction(this, tr("&Undo"));
  meUndo->setObjectName(QStringLiteral("meUndo"));
  meUndo->setShortcuts(kUndoKeys);
  meRedo = UndoStack->createRedoAction(this, tr("&Redo"));
  meRedo->setObjectName(QStringLiteral("meRedo"));
  meRedo->setShortcuts(kRedoKeys);
  // The stack's own connections run undo() unguarded; a step that fails must
  // be reported like any command.
  for (QAction* action : {meUndo, meRedo}) disconnect(action, &QAction::triggered, UndoStack, nullptr);
  connect(meUndo, &QAction::triggered, this, Guarded(FDialogs, [this] { UndoStack->undo(); }));
  connect(meRedo, &QAction::triggered, this, Guarded(FDialogs, [this] { UndoStack->redo(); }));
  QAction* first = mEdit->actions().value(0);
  mEdit->insertAction(first, meUndo);
  mEdit->insertAction(first, meRedo);
  mEdit->insertSeparator(first)->setObjectName(QStringLiteral("msUndo"));
  connect(UndoStack, &QUndoStack::cleanChanged, this, [this](bool clean) {
    if (!FClearingHistory) SetModified(!clean);
  });
}

void TMainForm::DescribeColorEdits() {
  auto* keys = new UndoKeysToWindow(this);
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->installEventFilter(keys);
  for (TColorPanel* panel : Panels()) ApplyColorTips(panel);
}

void TMainForm::RecordColorStep(int index, TColor before, TColor after) {
  if (!UndoStack || FUpdating || before == after || ElementName(index).empty()) return;
  UndoStack->push(new TColorStep(*this, index, before, after));
}

void TMainForm::ApplyColor(int index, TColor color) {
  SetElementColor(index, color);
  FTheme->WriteColor(index);
  {
    // The panels show the colour without raising a new edit.
    const QScopedValueRollback updating(FUpdating, true);
    for (TColorPanel* panel : Panels())
      if (panel->Color1Index() == index || panel->Color2Index() == index) SetupPanel(panel);
  }
  RedrawScreens();
  if (PageControl1->currentWidget() == tsXML) tsXMLShow();
}

BackgroundPicture TMainForm::Background(int imageIndex) const { return Page(imageIndex).background; }

void TMainForm::ApplyBackground(int imageIndex, const BackgroundPicture& background) {
  BackgroundPicture& held = Page(imageIndex).background;
  held.picture.Assign(background.picture);
  held.fileName = background.fileName;
  held.present = background.present;
  ShowBackground(imageIndex);
}

}  // namespace velmora
