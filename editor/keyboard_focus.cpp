// The main window's Tab order: the view buttons, then the shown page from
// top to bottom (background picture buttons, then the colour edits of each
// panel, left to right), then the shown screen, and round again.
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/main_form.h"
#include "editor/scroll_box.h"
#include "editor/tool_bar.h"
#include "shell/screen_view.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"

namespace velmora {

void TMainForm::OrderFocus() {
  // A scroll box would be a stop of its own with nothing to show the focus
  // on; its controls scroll into view as the focus reaches them.
  for (TScrollBox* box : {sbPortrait, sbLandscape, sbSearch}) box->setFocusPolicy(Qt::NoFocus);
  // The screens take the focus from Tab only: their context menu then opens
  // from the keyboard, and a click keeps the focus where it was.
  for (TScreenView* view : {pPreview, lPreview, sPreview}) view->setFocusPolicy(Qt::TabFocus);

  QList<QWidget*> chain;
  for (TToolButton* button : ToolBar1->Buttons()) chain << button;
  const QList<TColorPanel*> panels = Panels();
  const TScrollBox* boxes[] = {sbPortrait, sbLandscape, sbSearch};
  for (std::size_t i = 0; i < std::size(boxes); ++i) {
    if (i < FPages.size())
      chain << FPages[i].importButton << FPages[i].removeButton << FPages[i].importFitButton;
    for (TColorPanel* panel : panels)
      if (panel->parentWidget() == boxes[i]->Content()) chain << panel->SlotEdit(2) << panel->SlotEdit(1);
  }
  chain << btnExportXML << btnCopyXML << Memo1 << pPreview << lPreview << sPreview;
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace velmora
