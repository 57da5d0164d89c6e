#include "editor/undo_commands.h"

#include "editor/main_form.h"
#include "theme/theme_change.h"

namespace velmora {

QString ColorStepText(int index) {
  return QString::fromStdString(ElementName(index)).replace(QLatin1Char('_'), QLatin1Char(' ')) +
         QStringLiteral(" colour");
}

QString BackgroundStepText(int imageIndex, bool import) {
  return (import ? QStringLiteral("Import ") : QStringLiteral("Remove ")) +
         (imageIndex == 0 ? QStringLiteral("Portrait") : QStringLiteral("Landscape")) +
         QStringLiteral(" Image");
}

TColorStep::TColorStep(TMainForm& form, int index, TColor before, TColor after)
    : form_(form), index_(index), before_(before), after_(after) {
  setText(ColorStepText(index));
}

void TColorStep::undo() { form_.ApplyColor(index_, before_); }

void TColorStep::redo() {
  if (done_) {
    done_ = false;
    return;
  }
  form_.ApplyColor(index_, after_);
}

TBackgroundStep::TBackgroundStep(TMainForm& form, int imageIndex, bool import)
    : form_(form),
      index_(imageIndex),
      change_(std::make_unique<TThemeChange>(form.Theme())),
      before_(form.BackgroundView(imageIndex)) {
  setText(BackgroundStepText(imageIndex, import));
}

TBackgroundStep::~TBackgroundStep() = default;

bool TBackgroundStep::Finish() {
  change_->Finish(form_.Theme());
  after_ = form_.BackgroundView(index_);
  return change_->Changed();
}

void TBackgroundStep::undo() {
  change_->Undo(form_.Theme());
  form_.ApplyBackgroundView(index_, before_);
}

void TBackgroundStep::redo() {
  if (done_) {
    done_ = false;
    return;
  }
  change_->Redo(form_.Theme());
  form_.ApplyBackgroundView(index_, after_);
}

}  // namespace velmora
