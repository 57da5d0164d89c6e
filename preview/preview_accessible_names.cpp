// The preview window for the keyboard and for assistive technology: names
// and descriptions of its controls, which take the focus and in what order,
// and the keys that open its colour dialog and its menu.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>

#include "preview/preview_form.h"
#include "preview/preview_view.h"
#include "widgets/color_swatch.h"
#include "widgets/color_text_edit.h"
#include "widgets/masked_edit.h"
#include "widgets/qt_text.h"

namespace velmora {

void TPreviewForm::NameControls() {
  // The column's controls scroll into view as the focus reaches them; the
  // column itself would be a stop with nothing to show the focus on.
  sbPreview->setFocusPolicy(Qt::NoFocus);
  PreviewImg->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(btnSave, cbImages);
  setTabOrder(cbImages, ftCombo);
  setTabOrder(ftCombo, Edit1);
  setTabOrder(Edit1, TrackBar1);
  setTabOrder(TrackBar1, cbTransparent);
  setTabOrder(cbTransparent, clEdit);
  setTabOrder(clEdit, PreviewImg);
  // The window opens on what it shows; the picture's focus frame is seen at
  // once, where a button's may wait for the first key.
  PreviewImg->setFocus(Qt::OtherFocusReason);

  lbFormat->setBuddy(ftCombo);
  lbQuality->setBuddy(Edit1);
  lbColor->setBuddy(clEdit);
  ftCombo->setAccessibleName(tr("Image format"));
  Edit1->setAccessibleName(tr("JPEG quality in percent"));
  Edit1->setAccessibleDescription(tr("1 to 100; %1 and %2 change it by 1, %3 and %4 by 10")
                                      .arg(KeyText(Qt::Key_Up), KeyText(Qt::Key_Down),
                                           KeyText(Qt::Key_PageUp), KeyText(Qt::Key_PageDown)));
  TrackBar1->setAccessibleName(tr("JPEG quality"));
  clPanel->setAccessibleName(tr("Colour dialog for the background colour"));
  const QString keys =
      tr("%1 or %2 opens the colour dialog").arg(KeyText(Qt::Key_F4), KeyText(Qt::ALT | Qt::Key_Down));
  clEdit->setToolTip(keys);
  clEdit->setAccessibleDescription(tr("The colour under the screens of a picture without transparency") +
                                   QLatin1Char('\n') + keys);
  if (auto* colorEdit = qobject_cast<ColorTextEdit*>(clEdit))
    connect(colorEdit, &ColorTextEdit::colorDialogRequested, this,
            [this] { Guard([this] { clPanelClick(); }); });
  PreviewImg->setAccessibleName(tr("Skin preview"));
  PreviewImg->setAccessibleDescription(
      tr("The portrait and search screens side by side and the landscape screen below them, as Save "
         "Preview writes them; %1 or the Menu key opens the window's menu")
          .arg(KeyText(Qt::SHIFT | Qt::Key_F10)));
  DescribeBGColor();
}

void TPreviewForm::DescribeBGColor() {
  const QString name = tr("Background colour, %1").arg(QString::fromStdString(ColorToColorText(FBGColor)));
  if (clEdit->accessibleName() != name) clEdit->setAccessibleName(name);
}

}  // namespace velmora
