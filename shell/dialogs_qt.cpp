/*
 * Implements Dialogs with Qt's modal dialogs. Each dialog is built on the stack, run with exec and
 * parented to parent_, which may be null. Texts pass through DisplayText before they are shown,
 * and box titles come from the application's display name. OpenFile and SaveFile share
 * RunFileDialog, which converts the pipe-separated filter with ConvertFileFilter. Colours are
 * converted between the core's layout (red in the lowest byte) and QColor. The custom colours live
 * in QColorDialog itself, so every DialogsQt reads and writes the same set.
 */
#include "shell/dialogs_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

namespace velmora {

namespace {

QMessageBox::Icon ToQtIcon(MessageKind icon) {
  // The switch has no default case, so a value that is none of the three enumerators reaches the
  // NoIcon return below.
  switch (icon) {
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

QString BoxTitle() {
  QString title = QApplication::applicationDisplayName();
  return title.isEmpty() ? QStringLiteral("Velmora") : title;
}

QStringList SplitPatterns(const QString& patterns) {
  // Separators are semicolons, commas and whitespace; SkipEmptyParts drops the empty pieces of
  // inputs such as "*.a;;*.b".
  static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
  return patterns.split(separators, Qt::SkipEmptyParts);
}

}  // namespace

QString DisplayText(const QString& text) {
  QString out = text;
  // CR LF pairs are replaced first so each becomes one break; the other order would turn "a\r\nb"
  // into two breaks.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

QStringList ConvertFileFilter(const QString& filter) {
  QStringList result;
  const QStringList parts = filter.split(QLatin1Char('|'));
  // Parts are read in description/pattern pairs; a trailing odd part has no partner and is
  // skipped. Example: "Pictures (*.jpg, *.jpeg)|*.jpg;*.jpeg|All|*.*" gives "Pictures (*.jpg
  // *.jpeg)" and "All (*.*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QStringList patterns = SplitPatterns(parts[i + 1]);
    // A pair whose pattern part is empty or all separators is left out altogether.
    if (patterns.isEmpty()) continue;
    // QFileDialog takes the patterns from the last bracketed group and splits
    // them at blanks, so "(*.jpg, *.jpeg)" must not stay as it is.
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    if (open >= 0 && description.endsWith(QLatin1Char(')'))) {
      const QStringList own = SplitPatterns(description.mid(open + 1, description.size() - open - 2));
      // The lists are compared as sets, so order and repeats do not matter. A bracket that lists
      // other patterns stays part of the description.
      if (QSet<QString>(own.begin(), own.end()) == QSet<QString>(patterns.begin(), patterns.end()))
        description = description.left(open).trimmed();
    }
    if (description.isEmpty()) description = patterns.join(QLatin1Char(' '));
    result << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
  }
  return result;
}

void DialogsQt::ShowMessage(MessageKind icon, const QString& text) {
  QMessageBox box(ToQtIcon(icon), BoxTitle(), DisplayText(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool DialogsQt::AskYesNo(MessageKind icon, const QString& text) {
  QMessageBox box(ToQtIcon(icon), BoxTitle(), DisplayText(text), QMessageBox::Yes | QMessageBox::No, parent_);
  // Yes is the answer that loses something; a stray Enter must not give it.
  box.setDefaultButton(QMessageBox::No);
  // Escape and closing the box also give No, so only a click on Yes returns true.
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

int DialogsQt::AskChoice(MessageKind icon, const QString& text, const QStringList& buttons) {
  QMessageBox box(ToQtIcon(icon), BoxTitle(), DisplayText(text), QMessageBox::NoButton, parent_);
  QList<QPushButton*> added;
  // Every caption gets AcceptRole, so the box ends on any click; the order of `added` matches
  // `buttons`.
  for (const QString& caption : buttons) added << box.addButton(caption, QMessageBox::AcceptRole);
  // The last choice is the one that changes nothing; Enter and Escape give it.
  if (!added.isEmpty()) {
    box.setDefaultButton(added.last());
    box.setEscapeButton(added.last());
  }
  box.exec();
  // indexOf gives -1 when no button was clicked or when the clicked one is not among those added.
  return static_cast<int>(added.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

std::optional<QString> DialogsQt::RunFileDialog(const FileDialogOptions& options, bool save) {
  QFileDialog dialog(parent_, options.title);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Overwrite confirmation is switched on explicitly, which is what makes SaveFile ask before
  // replacing a file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);

  const QStringList filters = ConvertFileFilter(options.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index =
        options.filterIndex >= 1 && options.filterIndex <= filters.size() ? options.filterIndex : 1;
    dialog.selectNameFilter(filters[index - 1]);
  }
  QString suffix = options.defaultExt;
  while (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);

  if (!options.initialDir.isEmpty()) dialog.setDirectory(options.initialDir);
  if (!options.fileName.isEmpty()) {
    const QFileInfo proposed(options.fileName);
    // This call comes after initialDir, so an absolute proposed name's folder takes precedence; a
    // bare name only selects the name.
    if (proposed.isAbsolute()) dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
  }

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  // An accepted dialog with an empty selection is treated like a cancel.
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  return chosen.front();
}

std::optional<QString> DialogsQt::OpenFile(const FileDialogOptions& options) {
  return RunFileDialog(options, false);
}

std::optional<QString> DialogsQt::SaveFile(const FileDialogOptions& options) {
  return RunFileDialog(options, true);
}

std::optional<std::uint32_t> DialogsQt::ChooseColor(std::uint32_t initial) {
  // Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33; the top byte is ignored.
  const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
  const QColor chosen = QColorDialog::getColor(start, parent_);
  // getColor returns an invalid colour when the dialog is cancelled.
  if (!chosen.isValid()) return std::nullopt;
  return static_cast<std::uint32_t>(chosen.red()) | (static_cast<std::uint32_t>(chosen.green()) << 8) |
         (static_cast<std::uint32_t>(chosen.blue()) << 16);
}

void DialogsQt::SetCustomColors(const std::vector<std::uint32_t>& colors) {
  // Slots are filled in QColorDialog's own index order; missing entries become white and entries
  // beyond customCount are dropped.
  for (int i = 0; i < QColorDialog::customCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    const std::uint32_t c = at < colors.size() ? colors[at] : 0x00FFFFFFu;
    QColorDialog::setCustomColor(i, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  }
}

namespace {

// QColorDialog numbers its custom colours down the columns of its two rows.
int CustomSlot(int row, int column) { return column * 2 + row; }

QColor ToQt(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

void DialogsQt::SetCustomColorRows(const std::vector<std::uint32_t>& first,
                                   const std::vector<std::uint32_t>& second) {
  const std::vector<std::uint32_t>* rows[2] = {&first, &second};
  // Rows go through CustomSlot, so row 1, column 3 lands in slot 7; columns past a row's size are
  // filled with white.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < kCustomRowLength; ++column) {
      const auto at = static_cast<std::size_t>(column);
      const std::uint32_t c = at < rows[row]->size() ? (*rows[row])[at] : 0x00FFFFFFu;
      QColorDialog::setCustomColor(CustomSlot(row, column), ToQt(c));
    }
}

// Reads back the same slots SetCustomColorRows writes, packed in the core's layout with the top
// byte 0.
std::vector<std::uint32_t> DialogsQt::CustomColorRow(int row) const {
  std::vector<std::uint32_t> colors;
  for (int column = 0; column < kCustomRowLength; ++column) {
    const QColor c = QColorDialog::customColor(CustomSlot(row, column));
    colors.push_back(static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                     (static_cast<std::uint32_t>(c.blue()) << 16));
  }
  return colors;
}

void DialogsQt::Beep() { QApplication::beep(); }

}  // namespace velmora
