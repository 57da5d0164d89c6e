/*
 * Builds the read-only Theme Properties dialog from one ThemeProperties value: labelled values, a
 * table of the archive's entries with their sizes and users, and the total size. Each user is
 * named in words by UserName.
 */
#include "editor/properties_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/session_changes.h"
#include "shell/fit_to_text.h"
#include "shell/locale_text.h"
#include "theme/element_catalogue.h"

namespace velmora {

namespace {

// Returns the value label so the constructor can keep it in its public field.
QLabel* AddField(QFormLayout* form, const char* name, const QString& caption, const QString& value) {
  auto* label = new QLabel(value);
  label->setObjectName(QLatin1String(name));
  // Plain text keeps a file name holding < or & from being read as markup.
  label->setTextFormat(Qt::PlainText);
  // Tab reaches each value, so a screen reader reads it with its caption.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);
  auto* captionLabel = new QLabel(caption);
  captionLabel->setBuddy(label);
  form->addRow(captionLabel, label);
  return label;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

// An element that names an entry as its picture, as the windows call it; an
// element the editor has no words for keeps its name from the description.
QString UserName(const std::string& element) {
  // Picture slots 0 and 1 get fixed words; any other index falls to the colour lookup, and a
  // negative ElementIndex falls to the description's own words.
  switch (ImageIndex(element)) {
    case 0:
      return TPropertiesForm::tr("Portrait background picture");
    case 1:
      return TPropertiesForm::tr("Landscape background picture");
    default:
      break;
  }
  if (const int colour = ElementIndex(element); colour >= 0) return ElementDisplayName(colour);
  return Text(ElementWords(element));
}

}  // namespace

TPropertiesForm::TPropertiesForm(const ThemeProperties& p, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PropertiesForm"));
  setWindowTitle(tr("Theme Properties"));
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  layout->addLayout(fields);
  const QString notSaved = tr("(not saved)");
  // An empty file name means the theme has none yet; an empty path marks both folder and full path
  // as not saved.
  lbFileName =
      AddField(fields, "lbFileName", tr("File:"), p.fileName.empty() ? tr("(untitled)") : Text(p.fileName));
  lbFolder = AddField(fields, "lbFolder", tr("Folder:"), p.path.empty() ? notSaved : Text(p.folder));
  lbPath = AddField(fields, "lbPath", tr("Full path:"), p.path.empty() ? notSaved : Text(p.path));
  lbVersion = AddField(fields, "lbVersion", tr("Version:"), Text(p.version));
  lbPhone = AddField(fields, "lbPhone", tr("Phone:"), Text(p.phone));

  lvEntries = new QTreeWidget(this);
  lvEntries->setObjectName(QStringLiteral("lvEntries"));
  lvEntries->setAccessibleName(tr("Files in the theme"));
  lvEntries->setRootIsDecorated(false);
  lvEntries->setHeaderLabels({tr("File"), tr("Size"), tr("Used by")});
  // The users list the description first, then each element in usedBy order; an entry with neither
  // gets an empty Used by cell.
  for (const ThemeEntryProperties& e : p.entries) {
    QStringList users;
    if (e.description) users << tr("theme description");
    for (const std::string& element : e.usedBy) users << UserName(element);
    auto* row = new QTreeWidgetItem(lvEntries,
                                    {Text(e.name), DataSizeText(e.size), users.join(QStringLiteral(", "))});
    row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The cell joins users with commas, while the tool tip puts each on its own line.
    row->setToolTip(2, users.join(QLatin1Char('\n')));
  }
  lvEntries->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(lvEntries);

  auto* total = new QFormLayout;
  layout->addLayout(total);
  lbTotalSize =
      AddField(total, "lbTotalSize", tr("Total size:"), p.fileSize < 0 ? notSaved : DataSizeText(p.fileSize));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close emits rejected, so the button and Escape both reject the dialog.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  MakeRoomForAccents(this);
  resize(600, 360);
}

}  // namespace velmora
