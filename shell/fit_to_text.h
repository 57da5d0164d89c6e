#pragma once
// Controls laid out at fixed places keep them while their text fits, as the
// English ones do; a longer translation makes its control grow to its size
// hint instead of being cut, and the controls after it in its row move along.
#include <QList>

class QFont;
class QWidget;

namespace velmora {

// Whether the text of a button, check box, radio button, label or group box
// has room in its width; true for any other widget.
bool TextFits(const QWidget* control);

// `row` left to right: each control whose text does not fit grows to its
// size hint, and every control after it moves right by as much, so the gaps
// between them stay. Run after the texts are set.
void GrowToFit(const QList<QWidget*>& row);

// How far the accents over capitals (Ä, Í) reach above the font's ascent;
// 0 where the ascent covers them. Tahoma's does not.
int AccentRise(const QFont& font);

// Gives every text label under `root` (root included) a top margin as high as
// its font's accents rise, so a label sized to its text keeps them: its size
// hint grows by as much and its text sits that much lower.
void MakeRoomForAccents(QWidget* root);

}  // namespace velmora
