#pragma once
// Putting the caret into a masked edit for key tests.
#include <QTest>

#include "widgets/masked_edit.h"

namespace velmora {

// Focus into the edit as a click would put it: caret at `cursor`, nothing
// selected.
inline void EnterAt(MaskedEdit* edit, int cursor) {
  edit->setFocus(Qt::MouseFocusReason);
  QVERIFY(edit->hasFocus());
  edit->deselect();
  edit->setCursorPosition(cursor);
}

}  // namespace velmora
