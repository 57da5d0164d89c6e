#pragma once
// What the readability check means for the colour edits: which slots carry
// a warning mark, and what its tool tip says.
#include <vector>

#include <QList>
#include <map>

#include <QString>

#include "render/readability.h"

namespace velmora {

class TColorPanel;

// One line per screen where the element falls short ("Hard to read on the
// landscape screen: contrast 2.1, needs 4.5"); empty where it reads well.
QString ReadabilityTip(int element, const std::vector<ElementReadability>& results);

// Every shown slot of the panels takes the tip of its element as its warning.
void MarkHardToRead(const QList<TColorPanel*>& panels, const std::vector<ElementReadability>& results);

// The status bar's summary, "All text readable", "1 colour hard to read",
// "2 colours hard to read", in the user's language.
// Each element's warning (ReadabilityTip), those without one left out.
std::map<int, QString> ReadabilityWarnings(const std::vector<ElementReadability>& results);

// What a screen reader is told when the warnings go from `before` to
// `after`: each element whose warning came or changed with its warning,
// each whose warning went as readable again; empty when nothing changed.
QString ReadabilityChangeText(const std::map<int, QString>& before, const std::map<int, QString>& after);

QString ReadabilitySummaryText(const std::vector<ElementReadability>& results);

// The lines of the message Scheme From Background gives when some element
// and screen could not be made readable.
QString UnmetSchemeText(const std::vector<ElementReadability>& unmet);

}  // namespace velmora
