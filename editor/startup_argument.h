#pragma once
// `velmora PATH`: the one theme the editor opens right after start-up (as the
// desktop's "Open with" passes it). There are no options; anything else on
// the command line is ignored with a note.
#include <optional>

#include <QString>
#include <QStringList>

namespace velmora {

// `arguments` as QCoreApplication::arguments() gives them (program first, the
// toolkit's own options already taken out). The theme path when it is the
// only argument and not an option; otherwise nothing, with the note for the
// ignored arguments (empty when there were none).
std::optional<QString> StartupThemeArgument(const QStringList& arguments, QString& note);

}  // namespace velmora
