#pragma once
// The real dialogs: QMessageBox, QFileDialog, QColorDialog and the system beep.
#include <QStringList>

#include "shell/dialogs.h"

class QWidget;

namespace velmora {

class DialogsQt : public Dialogs {
 public:
  // Dialogs are modal to `parent` (may be null, then to the application).
  explicit DialogsQt(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void ShowMessage(MessageKind icon, const QString& text) override;
  bool AskYesNo(MessageKind icon, const QString& text) override;
  int AskChoice(MessageKind icon, const QString& text, const QStringList& buttons) override;
  std::optional<QString> OpenFile(const FileDialogOptions& options) override;
  std::optional<QString> SaveFile(const FileDialogOptions& options) override;
  std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override;
  // QColorDialog keeps its custom colours for the whole application.
  void SetCustomColors(const std::vector<std::uint32_t>& colors) override;
  void SetCustomColorRows(const std::vector<std::uint32_t>& first,
                          const std::vector<std::uint32_t>& second) override;
  std::vector<std::uint32_t> CustomColorRow(int row) const override;
  void Beep() override;

 private:
  std::optional<QString> RunFileDialog(const FileDialogOptions& options, bool save);
  QWidget* parent_;
};

// "Description|*.a;*.b|..." -> {"Description (*.a *.b)", ...}. A description
// that already ends in its own pattern list, such as "PNG files (*.png)", keeps
// its text with the patterns in the form QFileDialog reads. A trailing
// description without patterns is dropped.
QStringList ConvertFileFilter(const QString& filter);

// Character-13 line joins (and CR LF pairs) become line breaks for display.
QString DisplayText(const QString& text);

}  // namespace velmora
