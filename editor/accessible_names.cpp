// What assistive technology hears of the main window's controls: names and
// descriptions for those whose caption alone does not say what they are.
// The colour edits are described with their tool tips (color_tips.cpp).
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/main_form.h"
#include "editor/picture_view.h"
#include "editor/tool_bar.h"
#include "shell/screen_view.h"

namespace velmora {

// Sets the names and descriptions once, after the controls exist. The preview descriptions are set
// before the loop near the end, which appends the menu-key line to them, and each background
// picture's description comes from DescribeBackground.
void TMainForm::NameControls() {
  // Pairs each view button with the text a screen reader speaks after its caption.
  const struct {
    TToolButton* button;
    QString description;
  } views[] = {
      {btnPortrait, tr("Shows the portrait screen and its colours (F5)")},
      {btnLandscape, tr("Shows the landscape screen and its colours (F6)")},
      {btnSearch, tr("Shows the search screen and its colours (F7)")},
      {btnXML, tr("Shows the colours as lines of the theme description (F8)")},
  };
  // Only descriptions are set here; the buttons keep their captions as their names.
  for (const auto& view : views) view.button->setAccessibleDescription(view.description);

  tsPortrait->setAccessibleName(tr("Portrait colours"));
  tsLandscape->setAccessibleName(tr("Landscape colours"));
  tsSearch->setAccessibleName(tr("Search colours"));
  tsXML->setAccessibleName(tr("XML lines"));

  // Entry i describes FPages[i]: entry 0 is the 240x320 portrait page, whose picture also lies
  // behind the search screen, and entry 1 is the 320x240 landscape page.
  const struct {
    QString picture, size, screens;
  } pages[] = {
      {tr("Portrait background picture"), QStringLiteral("240x320"), tr("portrait and search screens")},
      {tr("Landscape background picture"), QStringLiteral("320x240"), tr("landscape screen")}};
  for (std::size_t i = 0; i < FPages.size(); ++i) {
    const BackgroundPage& page = FPages[i];
    page.image->setAccessibleName(pages[i].picture);
    page.importButton->setAccessibleDescription(
        tr("Puts a %1 PNG, GIF or JPEG picture behind the %2").arg(pages[i].size, pages[i].screens));
    page.importFitButton->setAccessibleDescription(
        tr("Scales and crops a picture of any size to %1 and puts it behind the %2")
            .arg(pages[i].size, pages[i].screens));
    page.removeButton->setAccessibleDescription(
        tr("Takes the picture away from behind the %1").arg(pages[i].screens));
    // Copies the page's current file line into its picture's description, so the picture is heard
    // with the file it shows.
    DescribeBackground(static_cast<int>(i));
  }

  Memo1->setAccessibleName(tr("XML lines"));
  Memo1->setAccessibleDescription(tr("One line for each media player colour, as it stands in the theme"));
  btnExportXML->setAccessibleDescription(tr("Saves the XML lines as a text file"));
  btnCopyXML->setAccessibleDescription(tr("Copies the XML lines to the clipboard"));

  pPreview->setAccessibleName(tr("Portrait screen"));
  pPreview->setAccessibleDescription(
      tr("The media player's gallery list as the phone shows it upright with these colours: history "
         "bar, media line, list texts and the selected item, over the background colour or picture"));
  lPreview->setAccessibleName(tr("Landscape screen"));
  lPreview->setAccessibleDescription(
      tr("The media player playing a track as the phone shows it sideways with these colours: track "
         "texts, progress bar, play modes and the navigation wheel, over the background colour or picture"));
  sPreview->setAccessibleName(tr("Search screen"));
  sPreview->setAccessibleDescription(
      tr("The media player's track list while the user types a search, with these colours: the "
         "selected track and the multiletter search box, over the background colour or picture"));
  // Adds a second line to each preview's existing description. Setting a preview's description
  // again after this would drop the hint.
  for (TScreenView* view : {pPreview, lPreview, sPreview})
    view->setAccessibleDescription(view->accessibleDescription() + QLatin1Char('\n') +
                                   tr("Shift+F10 or the Menu key: save or copy the screen"));
  FReadabilityLabel->setAccessibleDescription(tr("How readable the texts of the three screens are"));
}

// The description holds a copy of the file line's text, so this must be called again whenever that
// line changes.
void TMainForm::DescribeBackground(int index) {
  const BackgroundPage& page = Page(index);
  page.image->setAccessibleDescription(page.fileLine->text());
}

}  // namespace velmora
