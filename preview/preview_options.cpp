// The preview window's options as a record: read back, applied, defaulted and
// stored.
#include <algorithm>

#include <QComboBox>
#include <QSlider>

#include "preview/preview_form.h"
#include "shell/settings_store.h"
#include "widgets/color_swatch.h"
#include "widgets/masked_edit.h"

namespace velmora {

int TPreviewForm::FormatIndex() const { return ftCombo->currentIndex(); }

TPreviewOptions TPreviewForm::GetOptions() const {
  TPreviewOptions options;
  options.Size = kPreviewOptionsSize;
  options.FormatIndex = FormatIndex();
  options.Transparent = FPngTransparent;  // the choice, not what JPEG forces
  options.Quality = FQuality;
  options.BGColor = FBGColor;
  return options;
}

void TPreviewForm::SetOptions(const TPreviewOptions& options) {
  if (options.Size != kPreviewOptionsSize) {
    SetDefaultOptions();
    return;
  }
  RunBatch([this, &options] {
    FBGColor = options.BGColor;
    clEdit->SetText(QString::fromStdString(ColorToColorText(FBGColor)));
    clPanel->SetColor(FBGColor);
    DescribeBGColor();
    FPngTransparent = options.Transparent;
    FTransparent = options.Transparent;

    FQuality = options.Quality & 0xFF;
    Edit1->SetText(QString::number(FQuality));
    TrackBar1->setValue(FQuality);
    // The track bar holds the quality to 1..100 even when it did not move.
    FQuality = TrackBar1->value();

    // Only PNG and JPEG exist; anything else shows and saves as PNG.
    const int format = options.FormatIndex == kPreviewFormatJpeg ? kPreviewFormatJpeg : kPreviewFormatPng;
    ftCombo->setCurrentIndex(format);
    ftComboChange();
  });
}

void TPreviewForm::SetDefaultOptions() {
  const TPreviewOptions defaults = DefaultPreviewOptions();
  RunBatch([this, &defaults] {
    FBGColor = defaults.BGColor;
    clEdit->SetText(QString::fromStdString(ColorToColorText(FBGColor)));
    clPanel->SetColor(FBGColor);
    DescribeBGColor();
    FPngTransparent = FTransparent = defaults.Transparent;
    TrackBar1->setValue(defaults.Quality);
    Edit1->SetText(QString::number(defaults.Quality));
    FQuality = defaults.Quality;
    ftCombo->setCurrentIndex(defaults.FormatIndex);
    ftComboChange();
  });
  SavePreviewOptions();
}

void TPreviewForm::LoadPreviewOptions() {
  if (const std::optional<TPreviewOptions> stored = velmora::LoadPreviewOptions(FStore))
    SetOptions(*stored);
  else
    SetDefaultOptions();
}

void TPreviewForm::SavePreviewOptions() { velmora::SavePreviewOptions(FStore, GetOptions()); }

}  // namespace velmora
