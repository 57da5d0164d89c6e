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

// Focus into the edit as the Tab key would, select everything and type;
// '\r' is Enter, '\x1b' Escape, '\b' Backspace.
inline void TypeInto(MaskedEdit* edit, const QByteArray& keys) {
  edit->setFocus(Qt::TabFocusReason);
  QVERIFY(edit->hasFocus());
  edit->selectAll();
  for (char c : keys) {
    if (c == '\r')
      QTest::keyClick(edit, Qt::Key_Return);
    else if (c == '\x1b')
      QTest::keyClick(edit, Qt::Key_Escape);
    else if (c == '\b')
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClick(edit, c);
  }
}

}  // namespace velmora
