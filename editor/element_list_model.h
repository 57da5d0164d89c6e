#pragma once
// The rows of the All Elements page: the other elements' colours and
// pictures (other_elements.h) grouped by the first word of their names, in
// the description's order, and a filter on them. Plain data per row, so a
// description of thousands of elements lists and filters at once.
#include <unordered_map>
#include <vector>

#include <QAbstractItemModel>
#include <QSortFilterProxyModel>
#include <QString>

#include "theme/other_elements.h"

namespace velmora {

class ElementListModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum Column { kNameColumn, kValueColumn, kColumnCount };

  explicit ElementListModel(QObject* parent = nullptr);

  // Every row anew.
  void Reset(std::vector<OtherElement> elements);
  // One element's row takes its new state; nothing when it is not listed.
  void Update(const OtherElement& element);

  // The element of a row; null for a group's row.
  const OtherElement* ElementAt(const QModelIndex& index) const;
  // The name of the group in top-level row `group`.
  QString GroupName(int group) const;
  // The row of ref, or an invalid index.
  QModelIndex IndexOf(ElementRef ref) const;
  // The name shown: "Standby text", "Standby text [2]" when it occurs again.
  static QString RowName(const OtherElement& element);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  struct Group {
    QString name;
    std::vector<int> rows;  // in elements_
  };
  static std::uint64_t Key(ElementRef ref);

  std::vector<OtherElement> elements_;
  std::vector<Group> groups_;
  // Where each element is listed: group and row within it.
  std::vector<std::pair<int, int>> places_;
  std::unordered_map<std::uint64_t, int> byRef_;  // in elements_
};

// Narrows the list to the rows whose name (with or without underscores)
// holds the filter text, letter case ignored; a group's name that holds it
// keeps all its rows.
class ElementFilterModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit ElementFilterModel(QObject* parent = nullptr);
  void SetFilterText(const QString& text);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  QString text_;  // underscores as spaces
};

}  // namespace velmora
