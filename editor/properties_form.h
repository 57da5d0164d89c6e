#pragma once
// "Properties": a small read-only window about the open theme: its file,
// folder and path, description version, phone, the archive's entries with
// their sizes and the elements using them, and the size of the file on disk.
// Escape or Close shuts it.
#include <QDialog>

#include "theme/theme_properties.h"

class QLabel;
class QTreeWidget;

namespace velmora {

class TPropertiesForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPropertiesForm(const ThemeProperties& properties, QWidget* parent = nullptr);

  QLabel* lbFileName = nullptr;
  QLabel* lbFolder = nullptr;
  QLabel* lbPath = nullptr;
  QLabel* lbVersion = nullptr;
  QLabel* lbPhone = nullptr;
  // One row per entry: name, size, the elements using it (in words).
  QTreeWidget* lvEntries = nullptr;
  // The size of the theme's file on disk.
  QLabel* lbTotalSize = nullptr;
};

}  // namespace velmora
