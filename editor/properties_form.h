#pragma once
// "Properties": a small read-only window about the open theme: its file,
// description version, phone, the archive's entries with their sizes and the
// elements using them, and the total size. Escape or Close shuts it.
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
  QLabel* lbVersion = nullptr;
  QLabel* lbPhone = nullptr;
  // One row per entry: name, size in kb, the elements using it.
  QTreeWidget* lvEntries = nullptr;
  QLabel* lbTotalSize = nullptr;
};

}  // namespace velmora
