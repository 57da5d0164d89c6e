#pragma once
// Every message box, question, file and colour dialog and beep of the shell goes
// through this interface, so windows can be tested with a scripted fake
// (tests/support/fake_dialogs.h) and run for real with DialogsQt.
//
// Texts keep the character-13 line joins the rest of the program uses; the Qt
// implementation turns them into line breaks when it shows them.
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "base/messages.h"

namespace velmora {

// What a file dialog is asked to show. The filter is in the "Description|*.ext|
// Description|*.a;*.b" form the callers carry; DialogsQt converts it.
struct FileDialogOptions {
  QString title;  // empty: the platform's own title
  QString filter;
  int filterIndex = 1;  // 1-based: the first filter entry is 1
  QString defaultExt;   // with or without the point; appended to a typed name without one
  QString initialDir;
  QString fileName;  // proposed name, with or without folder
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Modal message with the given icon and one OK button.
  virtual void ShowMessage(MessageKind icon, const QString& text) = 0;
  // Modal question with Yes and No, No the default button; true only for Yes
  // (closing the box is No).
  virtual bool AskYesNo(MessageKind icon, const QString& text) = 0;
  // Modal question with one button per caption, the last the default; the
  // index of the button chosen, or -1 when the box was closed without one.
  virtual int AskChoice(MessageKind icon, const QString& text, const QStringList& buttons) {
    (void)icon, (void)text, (void)buttons;
    return -1;
  }
  // The chosen file's full path, or nothing when cancelled. Open requires an
  // existing file; save asks before overwriting one.
  virtual std::optional<QString> OpenFile(const FileDialogOptions& options) = 0;
  virtual std::optional<QString> SaveFile(const FileDialogOptions& options) = 0;
  // Colour values are the core's layout: red in the lowest byte, then green,
  // then blue, top byte 0. Returns the chosen colour, or nothing when cancelled.
  virtual std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) = 0;
  // The colour dialog's custom colours, in the same layout, for the dialogs
  // opened after this: the first ones become colors, those beyond them blank
  // (white), as a fresh dialog shows them. Extra colors are dropped.
  virtual void SetCustomColors(const std::vector<std::uint32_t>& colors) = 0;
  // The custom colours as the dialog shows them, in two rows of
  // kCustomRowLength. Colours past a row's length are dropped and missing
  // ones are blank. The default lays them out as SetCustomColors' first and
  // second eight.
  static constexpr int kCustomRowLength = 8;
  virtual void SetCustomColorRows(const std::vector<std::uint32_t>& first,
                                  const std::vector<std::uint32_t>& second);
  // One row (0 or 1) as the last colour dialog left it; the default has none.
  virtual std::vector<std::uint32_t> CustomColorRow(int row) const;
  // The system's default beep, used for refused keys.
  virtual void Beep() = 0;
  // Shows the web page at url in the user's browser; false when none could
  // be opened.
  virtual bool OpenWebPage(const QString& url);
};

}  // namespace velmora
