#include "editor/readability_marks.h"

#include <QCoreApplication>

#include "editor/color_tips.h"
#include "editor/message_sink_qt.h"
#include "render/color_scheme.h"
#include "shell/locale_text.h"
#include "theme/element_catalogue.h"
#include "theme/element_names.h"
#include "widgets/color_panel.h"

namespace velmora {

namespace {

// The ratios in the language's own decimal form: parts `first` onwards.
QString WithLocalNumbers(MessageText text, std::size_t first) {
  for (std::size_t i = first; i < text.parts.size(); ++i)
    text.parts[i] = DecimalText(text.parts[i]).toStdString();
  return TranslatedMessage(text);
}

std::string Translate(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

QString ReadabilityTip(int element, const std::vector<ElementReadability>& results) {
  QStringList lines;
  for (const ElementReadability& r : HardToRead(results))
    if (r.element == element) lines << WithLocalNumbers(HardToReadMessage(r), 0);
  return lines.join(QLatin1Char('\n'));
}

void MarkHardToRead(const QList<TColorPanel*>& panels, const std::vector<ElementReadability>& results) {
  for (TColorPanel* panel : panels) {
    panel->SetSlotWarning(1, ReadabilityTip(panel->Color1Index(), results));
    panel->SetSlotWarning(2, ReadabilityTip(panel->Color2Index(), results));
  }
}

std::map<int, QString> ReadabilityWarnings(const std::vector<ElementReadability>& results) {
  std::map<int, QString> warnings;
  for (const ElementReadability& r : HardToRead(results))
    if (!warnings.count(r.element)) warnings[r.element] = ReadabilityTip(r.element, results);
  return warnings;
}

QString ReadabilityChangeText(const std::map<int, QString>& before, const std::map<int, QString>& after) {
  QStringList lines;
  for (const auto& [element, warning] : after) {
    const auto was = before.find(element);
    if (was != before.end() && was->second == warning) continue;
    //: Said to a screen reader: a colour's name (%1) and what is hard to read about it (%2).
    lines << QCoreApplication::translate("velmora::ReadabilityView", "%1: %2")
                 .arg(ReadableColorName(element), warning);
  }
  for (const auto& [element, warning] : before)
    if (!after.count(element))
      //: Said to a screen reader: the colour named by %1 no longer has a readability warning.
      lines << QCoreApplication::translate("velmora::ReadabilityView", "%1: readable again")
                   .arg(ReadableColorName(element));
  return lines.join(QLatin1Char('\n'));
}

QString ReadabilitySummaryText(const std::vector<ElementReadability>& results) {
  const int count = HardToReadCount(results);
  if (count == 0) return QCoreApplication::translate("velmora::TMainForm", "All text readable");
  // English picks its form here, as it has no translation to choose one; a
  // language with more forms gives each of these two all of its own.
  if (count == 1)
    //: The same translation as for "%n colours hard to read": this one is used when the number is 1.
    return QCoreApplication::translate("velmora::TMainForm", "%n colour hard to read", nullptr, count);
  //: The same translation as for "%n colour hard to read": this one is used when the number is not 1.
  return QCoreApplication::translate("velmora::TMainForm", "%n colours hard to read", nullptr, count);
}

QString UnmetSchemeText(const std::vector<ElementReadability>& unmet) {
  // Each element by the name its panel gives it, in the user's language.
  QString text = TranslatedMessage(SchemeShortfallHeading());
  for (const ElementReadability& r : unmet)
    text += QLatin1Char('\r') +
            WithLocalNumbers(ShortfallMessage(r, ReadableElementName(r.element, Translate)), 1);
  return text;
}

}  // namespace velmora
