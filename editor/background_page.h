#pragma once
// BackgroundPage: the top of the Portrait or Landscape page (image index 0
// or 1): the thumbnail of the session's background picture, the line that
// describes its file, and Import, Remove and Import and Fit. It shows what
// the session holds and follows its changes.
#include <optional>
#include <utility>

#include <QList>
#include <QObject>
#include <QString>

#include "editor/crop_dialog.h"

class QLabel;
class QPushButton;
class QWidget;

namespace velmora {

class Dialogs;
class HeldMessagesQt;
class TPictureView;
class ThemeSession;

class BackgroundPage : public QObject {
  Q_OBJECT

 public:
  // The controls go on `box` (the page's scroll box content).
  BackgroundPage(int imageIndex, ThemeSession& session, Dialogs& dialogs, HeldMessagesQt& messages,
                 QWidget* box);

  int ImageIndex() const { return index_; }
  TPictureView* Image() const { return image_; }
  QPushButton* ImportButton() const { return import_; }
  QPushButton* RemoveButton() const { return remove_; }
  QPushButton* ImportFitButton() const { return importFit_; }
  // The controls in Tab order.
  QList<QWidget*> FocusChain() const;

  // The buttons' commands: a file is chosen first.
  void ImportClick();
  void ImportFitClick();
  void RemoveClick();
  // What Import and Import and Fit do once a file is chosen. Messages are
  // shown once the page shows the result; a damaged picture throws,
  // changing nothing. True when the picture was taken.
  bool Import(const QString& path);
  // With an area chooser set, the picture is shown first for the user to
  // choose its part (CropDialog); cancelling there changes nothing.
  bool ImportFitted(const QString& path);
  void SetAreaChooser(FitAreaChooser chooser) { chooser_ = std::move(chooser); }

 signals:
  // A note for the status bar ("... it may look blurred."); empty clears it.
  void statusNote(const QString& text);

 private:
  // The picture file for Import or Import and Fit, or nothing when cancelled.
  std::optional<QString> ChooseFile();
  // The page shows the session's picture; screen readers hear its file line.
  void Show();
  // The picture at path for the crop dialog; nothing when there is nothing
  // to choose (not a picture, damaged, too large to read, or already the
  // screen's size): the fit then goes on as without a chooser.
  std::optional<DisplayPicture> DisplayFor(const QString& path) const;

  int index_;
  ThemeSession& session_;
  Dialogs& dialogs_;
  HeldMessagesQt& messages_;
  QLabel* title_ = nullptr;        // Label3, Label5
  TPictureView* image_ = nullptr;  // pImage, lImage
  QLabel* fileLine_ = nullptr;     // lbPortraitFileName, lbLandscapeFileName
  QPushButton* import_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* importFit_ = nullptr;
  FitAreaChooser chooser_;
};

}  // namespace velmora
