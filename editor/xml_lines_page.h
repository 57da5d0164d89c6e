#pragma once
// XmlLinesPage: the XML Lines page: one line per media colour element as it
// would stand in a theme description (Memo1), to read, copy (btnCopyXML,
// Edit > Copy XML Lines, the memo's menu) or save as a text file
// (btnExportXML, File > Export XML Lines). The lines follow every change.
#include <QObject>

class QAction;
class QEvent;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace velmora {

class Dialogs;
class ThemeSession;

class XmlLinesPage : public QObject {
  Q_OBJECT

 public:
  // The controls go on `page`; the menu commands belong to `window`.
  XmlLinesPage(ThemeSession& session, Dialogs& dialogs, QWidget* page, QWidget* window);

  QPlainTextEdit* Memo() const { return Memo1; }
  QAction* ExportAction() const { return mfExportXML; }
  QAction* CopyAction() const { return CBCopyXML; }
  QList<QWidget*> FocusChain() const;

  void tsXMLShow();
  void btnCopyXMLClick();
  void CopyAllTextClick();
  void CopyTextClick();
  void SelectTextClick();
  void mfExportXMLClick();
  void PopupMenu1Popup();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ThemeSession& session_;
  Dialogs& dialogs_;
  QWidget* tsXML;
  QPushButton* btnExportXML = nullptr;
  QPushButton* btnCopyXML = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QAction* mfExportXML = nullptr;
  QAction* CBCopyXML = nullptr;
  // Right-click menu of Memo1.
  QMenu* PopupMenu1 = nullptr;
  QAction* SelectText = nullptr;
  QAction* CopyText = nullptr;
  QAction* CopyAllText = nullptr;
  QAction* ExportXML = nullptr;
};

}  // namespace velmora
