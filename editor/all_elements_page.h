#pragma once
// AllElementsPage: the All Elements page: every other colour and picture of
// the description (other_elements.h) in a list grouped by the first word of
// the element's name, with a filter box, and an editor for the current row
// under it: a colour panel (typing, paste, F4) for a colour, or the
// picture's thumbnail, size and file with Import, Import and Fit, Export and
// Revert. Every change goes through the session as one undo step; the page
// follows the session's signals.
#include <optional>
#include <utility>

#include <QList>
#include <QObject>
#include <QString>

#include "editor/crop_dialog.h"
#include "theme/other_elements.h"

class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;
class QWidget;

namespace velmora {

class Dialogs;
class ElementFilterModel;
class ElementListModel;
class HeldMessagesQt;
class TColorPanel;
class ThemeSession;

class AllElementsPage : public QObject {
  Q_OBJECT

 public:
  // The controls go on `page`; `colorDlg` is the panels' colour dialog (it
  // offers the pictures' main colours).
  AllElementsPage(ThemeSession& session, Dialogs& dialogs, HeldMessagesQt& messages, Dialogs& colorDlg,
                  QWidget* page);
  ~AllElementsPage() override;

  QLineEdit* FilterEdit() const { return edElementFilter; }
  QTreeView* List() const { return tvElements; }
  ElementListModel& Model() const { return *model_; }
  ElementFilterModel& Filter() const { return *filter_; }
  TColorPanel* ColorPanel() const { return pnElementColor; }
  QPushButton* ImportButton() const { return btnElementImport; }
  QPushButton* ImportFitButton() const { return btnElementImportFit; }
  QPushButton* ExportButton() const { return btnElementExport; }
  QPushButton* RevertButton() const { return btnElementRevert; }
  QLabel* FileLabel() const { return lbElementFile; }
  QLabel* SizeLabel() const { return lbElementSize; }
  QList<QWidget*> FocusChain() const;

  // The element the editor shows, if any.
  std::optional<ElementRef> Current() const { return current_; }
  // Makes ref's row the current one (the filter is cleared when it hides it).
  bool SelectElement(ElementRef ref);

  // The buttons' commands: a file is chosen first.
  void ImportClick();
  void ImportFitClick();
  void ExportClick();
  void RevertClick();
  // What Import and Import and Fit do once a file is chosen; true when the
  // picture was taken.
  bool Import(const QString& path);
  bool ImportFitted(const QString& path);
  void SetAreaChooser(FitAreaChooser chooser) { chooser_ = std::move(chooser); }

 signals:
  // A note for the status bar (Import and Fit's); empty clears it.
  void statusNote(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rebuild();
  void ElementChanged(ElementRef ref);
  void CurrentChanged(const QModelIndex& current);
  // The editor shows the current element.
  void ShowCurrent();
  void Place();
  std::optional<OtherElement> CurrentElement() const;
  std::optional<QString> ChooseFile(const OtherElement& element);

  ThemeSession& session_;
  Dialogs& dialogs_;
  HeldMessagesQt& messages_;
  QWidget* tsElements;
  ElementListModel* model_ = nullptr;
  ElementFilterModel* filter_ = nullptr;
  QLineEdit* edElementFilter = nullptr;
  QTreeView* tvElements = nullptr;
  QWidget* pnElementEditor = nullptr;
  QLabel* lbElementNone = nullptr;
  TColorPanel* pnElementColor = nullptr;
  QWidget* pnElementPicture = nullptr;
  QLabel* lbElementName = nullptr;
  QLabel* imElementPicture = nullptr;
  QLabel* lbElementFile = nullptr;
  QLabel* lbElementSize = nullptr;
  QPushButton* btnElementImport = nullptr;
  QPushButton* btnElementImportFit = nullptr;
  QPushButton* btnElementExport = nullptr;
  QPushButton* btnElementRevert = nullptr;
  std::optional<ElementRef> current_;
  FitAreaChooser chooser_;
  // True while the colour panel takes the stored colour.
  bool updating_ = false;
};

}  // namespace velmora
