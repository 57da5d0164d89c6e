#pragma once
// ColorPages: the fifteen colour panels of the Portrait, Landscape and Search
// pages, made from the panel table, with their tool tips and their colour
// dialog (which offers the background pictures' main colours). A panel's new
// colour goes to the session; the panels show every colour the session
// changes, without raising a new edit.
#include <cstdint>
#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace velmora {

class Announcer;
class Dialogs;
class SettingsStore;
class TColorPanel;
class ThemeSession;

class ColorPages : public QObject {
  Q_OBJECT

 public:
  // The panels go on the three pages' scroll box contents.
  ColorPages(ThemeSession& session, Dialogs& dialogs, const SettingsStore& store, QWidget* portrait,
             QWidget* landscape, QWidget* search);
  ~ColorPages() override;

  // The panels of the three pages, Portrait first, in creation order.
  const QList<TColorPanel*>& Panels() const { return panels_; }
  // Every panel shows the stored colours again.
  void Refresh();
  // The main colours of the background pictures in the theme, the most
  // frequent first (TColor values); empty without pictures.
  std::vector<std::uint32_t> PictureColors() const;
  // The dialogs the panels open their colour dialog through.
  Dialogs& PanelColorDlg() { return *colorDlg_; }
  // Where each change of a colour is said to a screen reader: the edit that
  // was left, the colour dialog, undo and the scheme all change colours away
  // from the focus.
  void SetAnnouncer(Announcer* announcer) { announcer_ = announcer; }
  // "Media player text color: Text is now 12ABEF", or "3 colours changed".
  static QString ChangeText(const std::vector<int>& changed);

 private:
  void AddPanel(QWidget* box, int row);
  void ShowColor(int index);
  void SayChanges();

  ThemeSession& session_;
  Dialogs& dialogs_;
  std::unique_ptr<Dialogs> colorDlg_;
  QList<TColorPanel*> panels_;
  // True while the panels take the stored colours: their colour-change
  // events are then ignored.
  bool updating_ = false;
  Announcer* announcer_ = nullptr;
  // The colours changed in this pass of the event loop, said together.
  std::vector<int> changed_;
};

}  // namespace velmora
