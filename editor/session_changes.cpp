/*
 * Builds the captions of undo steps a user reads, and the three QUndoCommand steps that
 * ThemeSession pushes. A colour step holds the old and new colour and applies one or the other
 * through the session. A background step defers its work to the first redo, which the stack runs
 * on push. That redo records the theme through a TThemeChange around the change function and
 * reports a refusal or an exception back through session fields. An other-element step wraps a
 * change the core has already made, so its first redo only notifies the views.
 */
#include "editor/session_changes.h"

#include <utility>

#include <QCoreApplication>

#include "editor/panel_table.h"
#include "theme/element_catalogue.h"
#include "theme/theme_change.h"
#include "theme/theme_model.h"

namespace velmora {

namespace {

// The colour elements by index, their XML names with spaces, for a user to read.
constexpr const char* kElementDisplayNames[kColorElementCount] = {
    QT_TRANSLATE_NOOP("ElementNames", "Media background"),
    QT_TRANSLATE_NOOP("ElementNames", "Media background search"),
    QT_TRANSLATE_NOOP("ElementNames", "Media icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media text"),
    QT_TRANSLATE_NOOP("ElementNames", "Media text background"),
    QT_TRANSLATE_NOOP("ElementNames", "Media highlight icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media highlight text"),
    QT_TRANSLATE_NOOP("ElementNames", "Media highlight text background"),
    QT_TRANSLATE_NOOP("ElementNames", "Media multiletter search"),
    QT_TRANSLATE_NOOP("ElementNames", "Media history bar"),
    QT_TRANSLATE_NOOP("ElementNames", "Media line"),
    QT_TRANSLATE_NOOP("ElementNames", "Media particle"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman highlight"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman particle"),
    QT_TRANSLATE_NOOP("ElementNames", "Media progressbar background"),
    QT_TRANSLATE_NOOP("ElementNames", "Media progressbar"),
    QT_TRANSLATE_NOOP("ElementNames", "Media progressbar buffer"),
    QT_TRANSLATE_NOOP("ElementNames", "Media wheel icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman state icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman mode icon"),
};

}  // namespace

QString ElementDisplayName(int index) {
  // An out-of-range index gives an empty string instead of reading past the table.
  if (index < 0 || index >= kColorElementCount) return {};
  // The table holds only source texts marked with QT_TRANSLATE_NOOP; they are translated here, at
  // call time, under the same context.
  return QCoreApplication::translate("ElementNames", kElementDisplayNames[index]);
}

QString ColorStepText(int index) {
  // Named as the screen shows it: the slot's label and its panel's caption.
  for (const PanelRow& row : kPanelTable) {
    // The first panel row that names the index in either slot wins, and color1 is checked before
    // color2.
    const char* label = row.color1Index == index   ? row.color1Name
                        : row.color2Index == index ? row.color2Name
                                                   : nullptr;
    if (!label) continue;
    const QString caption = PanelText(row.caption);
    // A slot labelled just Color is named by the caption alone, as in "History bar colour"; any
    // other label adds the caption in parentheses.
    if (QLatin1String(label) == QLatin1String("Color"))
      return QCoreApplication::translate("velmora::TMainForm", "%1 colour").arg(caption);
    return QCoreApplication::translate("velmora::TMainForm", "%1 colour (%2)").arg(PanelText(label), caption);
  }
  // An element that no panel shows falls back to its display name.
  return QCoreApplication::translate("velmora::TMainForm", "%1 colour").arg(ElementDisplayName(index));
}

QString BackgroundStepText(int imageIndex, bool import, bool fitted) {
  // Index 0 is the portrait picture; every other index is captioned as landscape.
  if (imageIndex == 0)
    return !import  ? QCoreApplication::translate("velmora::TMainForm", "Remove Portrait Image")
           : fitted ? QCoreApplication::translate("velmora::TMainForm", "Import and Fit Portrait Image")
                    : QCoreApplication::translate("velmora::TMainForm", "Import Portrait Image");
  return !import  ? QCoreApplication::translate("velmora::TMainForm", "Remove Landscape Image")
         : fitted ? QCoreApplication::translate("velmora::TMainForm", "Import and Fit Landscape Image")
                  : QCoreApplication::translate("velmora::TMainForm", "Import Landscape Image");
}

QString OtherElementStepText(OtherStep step, const QString& element) {
  switch (step) {
    case OtherStep::Color:
      return QCoreApplication::translate("velmora::TMainForm", "Colour: %1").arg(element);
    case OtherStep::Import:
      return QCoreApplication::translate("velmora::TMainForm", "Import Picture: %1").arg(element);
    case OtherStep::ImportFitted:
      return QCoreApplication::translate("velmora::TMainForm", "Import and Fit Picture: %1").arg(element);
    case OtherStep::Revert:
      break;
  }
  // Revert reaches this return by the break, as does any value outside the enum.
  return QCoreApplication::translate("velmora::TMainForm", "Revert Picture: %1").arg(element);
}

ColorChange::ColorChange(ThemeSession& session, int index, TColor after)
    : session_(session), index_(index), before_(GetElementColor(index)), after_(after) {
  setText(ColorStepText(index));
}

// ApplyColor sets the element state, writes it into the theme and emits colorChanged.
void ColorChange::redo() { session_.ApplyColor(index_, after_); }

void ColorChange::undo() { session_.ApplyColor(index_, before_); }

BackgroundChange::BackgroundChange(ThemeSession& session, int imageIndex, const QString& text, Change change)
    : session_(session), index_(imageIndex), change_(std::move(change)) {
  setText(text);
}

BackgroundChange::~BackgroundChange() = default;

void BackgroundChange::redo() {
  // change_ is non-null only until First runs. The first redo therefore makes the change, and
  // every later redo replays the recorded theme change and the kept picture.
  if (change_) {
    First();
    return;
  }
  themeChange_->Redo(session_.Theme());
  session_.ApplyBackground(index_, after_);
}

void BackgroundChange::First() {
  // Taken out before it runs, so the change function never runs twice.
  const Change change = std::exchange(change_, nullptr);
  themeChange_ = std::make_unique<TThemeChange>(session_.Theme());
  before_ = session_.Background(index_);
  // after_ starts as a copy of the current picture, so the change function has to alter only what
  // it changes.
  after_ = before_;
  try {
    // A refused picture has told why; nothing changed.
    if (!change(after_)) {
      // PushBackgroundChange reads these fields right after push returns. An obsolete step is
      // deleted by the stack instead of entering the history.
      session_.changeRefused_ = true;
      setObsolete(true);
      return;
    }
  } catch (...) {
    session_.changeFailure_ = std::current_exception();
    setObsolete(true);
    return;
  }
  // The recording is completed only after a successful change; a refused or failed step never
  // reaches undo.
  themeChange_->Finish(session_.Theme());
  session_.ApplyBackground(index_, after_);
}

void BackgroundChange::undo() {
  themeChange_->Undo(session_.Theme());
  session_.ApplyBackground(index_, before_);
}

OtherElementChange::OtherElementChange(ThemeSession& session, TElementChange change, const QString& text)
    : session_(session), change_(std::move(change)) {
  setText(text);
}

void OtherElementChange::redo() {
  // made_ is true only on the first redo, when the core has already made the change; exchange
  // clears it so that later redos replay the change.
  if (!std::exchange(made_, false)) change_.Redo(session_.Theme());
  session_.OtherElementApplied(change_.Ref());
}

void OtherElementChange::undo() {
  change_.Undo(session_.Theme());
  session_.OtherElementApplied(change_.Ref());
}

}  // namespace velmora
