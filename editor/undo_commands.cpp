#include "editor/undo_commands.h"

#include "editor/main_form.h"
#include "editor/panel_table.h"
#include "theme/theme_change.h"

namespace velmora {

QString ColorStepText(int index) {
  // Named as the screen shows it: the slot's label and its panel's caption.
  for (const PanelRow& row : kPanelTable) {
    const char* label = row.color1Index == index   ? row.color1Name
                        : row.color2Index == index ? row.color2Name
                                                   : nullptr;
    if (!label) continue;
    const QString caption = QString::fromUtf8(row.caption);
    if (QLatin1String(label) == QLatin1String("Color")) return caption + QStringLiteral(" colour");
    return QString::fromUtf8(label) + QStringLiteral(" colour (") + caption + QLatin1Char(')');
  }
  return QString::fromStdString(ElementName(index)).replace(QLatin1Char('_'), QLatin1Char(' ')) +
         QStringLiteral(" colour");
}

QString BackgroundStepText(int imageIndex, bool import, bool fitted) {
  return (!import  ? QStringLiteral("Remove ")
          : fitted ? QStringLiteral("Import and Fit ")
                   : QStringLiteral("Import ")) +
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
