/*
 * Shows a flat list of elements as a two-level tree with a name column and a colour-or-file
 * column: groups at the top and element rows under them. Reset rebuilds the groups in the order
 * they first appear, records each element's group and row, and builds a lookup from its reference
 * key to its position; Update swaps in one element and signals that its row changed. A group row
 * has internal id 0, and an element row carries its group's index plus one, which parent and
 * ElementAt decode. ElementFilterModel matches typed text, with underscores read as spaces,
 * against group names and element names.
 */
#include "editor/element_list_model.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include "widgets/qt_color.h"

namespace velmora {

namespace {

constexpr quintptr kGroupRow = 0;  // a child's internal id is its group + 1

QString Words(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('_'), QLatin1Char(' '));
}

// A 12×12 colour sample with a one-pixel gray border; drawRect is given 11 because the pen draws
// one pixel past the rectangle's width.
QPixmap Swatch(TColor color) {
  QPixmap swatch(12, 12);
  swatch.fill(ToQColor(color));
  QPainter painter(&swatch);
  painter.setPen(Qt::gray);
  painter.drawRect(0, 0, 11, 11);
  return swatch;
}

}  // namespace

ElementListModel::ElementListModel(QObject* parent) : QAbstractItemModel(parent) {}

// Packs place above the low eight bits and part into them, so place 3 with part 2 gives 0x302.
// Keys stay distinct only while part's value fits in eight bits.
std::uint64_t ElementListModel::Key(ElementRef ref) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ref.place)) << 8) |
         static_cast<std::uint64_t>(ref.part);
}

// Groups keep the order they first appear in. For groups A, B, A the result is groups A (elements
// 0 and 2) and B (element 1), with places (0,0), (1,0) and (0,1). If two elements share a ref, the
// later one wins in byRef_.
void ElementListModel::Reset(std::vector<OtherElement> elements) {
  beginResetModel();
  elements_ = std::move(elements);
  groups_.clear();
  places_.assign(elements_.size(), {0, 0});
  byRef_.clear();
  std::unordered_map<std::string, int> groupOf;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const OtherElement& e = elements_[i];
    // emplace leaves an existing entry alone, so fresh is true only for a group's first element.
    const auto [at, fresh] = groupOf.emplace(e.group, static_cast<int>(groups_.size()));
    if (fresh) groups_.push_back({QString::fromStdString(e.group), {}});
    Group& group = groups_[static_cast<std::size_t>(at->second)];
    places_[i] = {at->second, static_cast<int>(group.rows.size())};
    group.rows.push_back(static_cast<int>(i));
    byRef_[Key(e.ref)] = static_cast<int>(i);
  }
  endResetModel();
}

// An element whose ref is not in the list is ignored. The changed range runs from the name column
// to the value column of that row.
void ElementListModel::Update(const OtherElement& element) {
  const auto found = byRef_.find(Key(element.ref));
  if (found == byRef_.end()) return;
  elements_[static_cast<std::size_t>(found->second)] = element;
  const QModelIndex row = IndexOf(element.ref);
  emit dataChanged(row, row.siblingAtColumn(kValueColumn));
}

const OtherElement* ElementListModel::ElementAt(const QModelIndex& index) const {
  // Group rows and indexes from another model have no element.
  if (!index.isValid() || index.model() != this || index.internalId() == kGroupRow) return nullptr;
  const Group& group = groups_[static_cast<std::size_t>(index.internalId() - 1)];
  return &elements_[static_cast<std::size_t>(group.rows[static_cast<std::size_t>(index.row())])];
}

QString ElementListModel::GroupName(int group) const {
  if (group < 0 || static_cast<std::size_t>(group) >= groups_.size()) return {};
  return groups_[static_cast<std::size_t>(group)].name;
}

QModelIndex ElementListModel::IndexOf(ElementRef ref) const {
  const auto found = byRef_.find(Key(ref));
  if (found == byRef_.end()) return {};
  const auto [group, row] = places_[static_cast<std::size_t>(found->second)];
  return createIndex(row, 0, static_cast<quintptr>(group) + 1);
}

QString ElementListModel::RowName(const OtherElement& element) {
  const QString name = QString::fromStdString(element.displayName);
  // Only a name that occurs more than once gets its number, as in "Name [2]".
  if (element.occurrences < 2) return name;
  return QStringLiteral("%1 [%2]").arg(name).arg(element.occurrence);
}

QModelIndex ElementListModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || column >= kColumnCount) return {};
  if (!parent.isValid())
    return static_cast<std::size_t>(row) < groups_.size() ? createIndex(row, column, kGroupRow)
                                                          : QModelIndex();
  // Element rows have no children, so only a group row can be a parent.
  if (parent.internalId() != kGroupRow) return {};
  const Group& group = groups_[static_cast<std::size_t>(parent.row())];
  if (static_cast<std::size_t>(row) >= group.rows.size()) return {};
  return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex ElementListModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == kGroupRow) return {};
  return createIndex(static_cast<int>(child.internalId() - 1), 0, kGroupRow);
}

int ElementListModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(groups_.size());
  // As in tree views, only column 0 of a group holds children.
  if (parent.internalId() != kGroupRow || parent.column() != 0) return 0;
  return static_cast<int>(groups_[static_cast<std::size_t>(parent.row())].rows.size());
}

int ElementListModel::columnCount(const QModelIndex&) const { return kColumnCount; }

QVariant ElementListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const OtherElement* e = ElementAt(index);
  if (!e) {
    if (index.column() != kNameColumn) return {};
    // A group row shows its name and element count, such as "Colours (4)", in the name column
    // only.
    const Group& group = groups_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return QStringLiteral("%1 (%2)").arg(group.name).arg(group.rows.size());
    return {};
  }
  const bool color = e->ref.part == ElementPart::Color;
  switch (role) {
    case Qt::DisplayRole:
      if (index.column() == kNameColumn) return RowName(*e);
      return color ? QString::fromStdString(ColorToColorText(e->color))
                   : QString::fromStdString(e->picture.fileName);
    case Qt::ToolTipRole:
      return QString::fromStdString(e->xmlName);
    case Qt::DecorationRole:
      if (index.column() == kValueColumn && color) return Swatch(e->color);
      return {};
    default:
      return {};
  }
}

QVariant ElementListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == kNameColumn ? tr("Element") : tr("Colour or file");
}

// --- the filter ------------------------------------------------------------------

ElementFilterModel::ElementFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
  setRecursiveFilteringEnabled(true);
  setAutoAcceptChildRows(true);
}

void ElementFilterModel::SetFilterText(const QString& text) {
  // The text is trimmed and normalised before comparing, so a change of spacing alone does not
  // refilter.
  QString words = text.trimmed();
  words.replace(QLatin1Char('_'), QLatin1Char(' '));
  if (words == text_) return;
  text_ = words;
  invalidateFilter();
}

bool ElementFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  // With recursive filtering, a group stays visible while any of its elements matches. With
  // auto-accepted children, all the elements of a matching group stay visible.
  if (text_.isEmpty()) return true;
  const auto* model = static_cast<const ElementListModel*>(sourceModel());
  const QModelIndex row = model->index(sourceRow, 0, sourceParent);
  const OtherElement* e = model->ElementAt(row);
  // A group row's source row is its group index.
  if (!e) return model->GroupName(sourceRow).contains(text_, Qt::CaseInsensitive);
  return Words(e->displayName).contains(text_, Qt::CaseInsensitive) ||
         Words(e->xmlName).contains(text_, Qt::CaseInsensitive);
}

}  // namespace velmora
