/*
 * Builds the tool tips and accessible subjects of the colour panels' slots from each element's
 * readable name, its XML tag and the screens that draw it. ScreenSet turns an element's screens
 * into a bit set from 0 to 7, which indexes two parallel tables of whole sentences: kTips for tool
 * tips and kSubjects for accessible subjects. ApplyColorTips joins these texts for each slot of a
 * panel. Both tables are only marked with QT_TRANSLATE_NOOP and are translated where used, under
 * the same contexts as their markers.
 */
#include "editor/color_tips.h"

#include <QCoreApplication>

#include "render/element_screens.h"
#include "theme/element_catalogue.h"
#include "theme/element_names.h"
#include "widgets/color_panel.h"
#include "widgets/color_swatch.h"
#include "widgets/masked_edit.h"
#include "widgets/qt_text.h"

namespace velmora {

namespace {

// The screens of an element as a set: portrait 1, landscape 2, search 4. The
// texts below are whole for each set, so a language can inflect the screens
// as its sentence needs.
int ScreenSet(int element) {
  // Example: an element drawn on the portrait and search screens gives 1|4 = 5. A screen listed
  // twice leaves the set unchanged, and an element on no screen gives 0, the "not shown in the
  // previews" text.
  int set = 0;
  for (const ScreenId id : ScreensOfElement(element)) {
    switch (id) {
      case ScreenId::Portrait:
        set |= 1;
        break;
      case ScreenId::Landscape:
        set |= 2;
        break;
      case ScreenId::Search:
        set |= 4;
        break;
    }
  }
  return set;
}

// The entries must stay in bit order, because ScreenSet's result is used directly as the index; 3
// is portrait plus landscape, for example.
constexpr const char* kTips[8] = {
    QT_TRANSLATE_NOOP("velmora::TMainForm", "%1: not shown in the previews"),
    QT_TRANSLATE_NOOP("velmora::TMainForm", "%1: colours the portrait screen"),
    QT_TRANSLATE_NOOP("velmora::TMainForm", "%1: colours the landscape screen"),
    QT_TRANSLATE_NOOP("velmora::TMainForm", "%1: colours the portrait and landscape screens"),
    QT_TRANSLATE_NOOP("velmora::TMainForm", "%1: colours the search screen"),
    QT_TRANSLATE_NOOP("velmora::TMainForm", "%1: colours the portrait and search screens"),
    QT_TRANSLATE_NOOP("velmora::TMainForm", "%1: colours the landscape and search screens"),
    QT_TRANSLATE_NOOP("velmora::TMainForm", "%1: colours the portrait, landscape and search screens"),
};

constexpr const char* kSubjects[8] = {
    QT_TRANSLATE_NOOP("ColorTips", "%1: %2, not shown in the previews"),
    QT_TRANSLATE_NOOP("ColorTips", "%1: %2, on the portrait screen"),
    QT_TRANSLATE_NOOP("ColorTips", "%1: %2, on the landscape screen"),
    QT_TRANSLATE_NOOP("ColorTips", "%1: %2, on the portrait and landscape screens"),
    QT_TRANSLATE_NOOP("ColorTips", "%1: %2, on the search screen"),
    QT_TRANSLATE_NOOP("ColorTips", "%1: %2, on the portrait and search screens"),
    QT_TRANSLATE_NOOP("ColorTips", "%1: %2, on the landscape and search screens"),
    QT_TRANSLATE_NOOP("ColorTips", "%1: %2, on the portrait, landscape and search screens"),
};

}  // namespace

// The callback lets ReadableElementName translate each part of the name under whatever context it
// passes.
QString ReadableColorName(int element) {
  return QString::fromStdString(ReadableElementName(element, [](const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
  }));
}

QString ColorTip(int element) {
  // The context given here must match the one in kTips' markers, or the lookup finds no
  // translation and the English text is shown.
  const QString tip = QCoreApplication::translate("velmora::TMainForm", kTips[ScreenSet(element)])
                          .arg(ReadableColorName(element));
  // Theme makers who read the XML lines still find the element by its tag.
  return tip + QLatin1Char('\n') +
         //: Second line of a colour's tool tip: the element's tag in the theme's XML description.
         QCoreApplication::translate("ColorTips", "XML element: %1")
             .arg(QString::fromStdString(ElementName(element)));
}

QString ColorSubject(const QString& caption, const QString& label, int element) {
  // %1 takes the panel's caption and %2 the slot's label, in the sentence picked by the element's
  // screen set.
  return QCoreApplication::translate("ColorTips", kSubjects[ScreenSet(element)]).arg(caption, label);
}

QString ColorDialogKeysTip() {
  // Both key names come from KeyText, so they read the way the user's keyboard names them.
  return QCoreApplication::translate("ColorTips", "%1 or %2 opens the colour dialog")
      .arg(KeyText(Qt::Key_F4), KeyText(Qt::ALT | Qt::Key_Down));
}

void ApplyColorTips(TColorPanel* panel) {
  for (int slot = 1; slot <= 2; ++slot) {
    const int element = slot == 1 ? panel->Color1Index() : panel->Color2Index();
    // A slot without an element tag gets no tip and no subject. The edit's tip adds the line about
    // the dialog keys, and the swatch's tip leaves it out.
    if (ElementName(element).empty()) continue;
    const QString tip = ColorTip(element);
    panel->SlotEdit(slot)->setToolTip(tip + QLatin1Char('\n') + ColorDialogKeysTip());
    panel->SlotSwatch(slot)->setToolTip(tip);
    const QString label = slot == 1 ? panel->Color1Name() : panel->Color2Name();
    panel->SetSlotSubject(slot, ColorSubject(panel->Caption(), label, element),
                          tip + QLatin1Char('\n') + ColorDialogKeysTip());
  }
}

}  // namespace velmora
