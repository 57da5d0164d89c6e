/*
 * Records what a change did to a theme, so it can be undone and redone. The constructor copies
 * every file entry and the root's children; Finish copies the state again and keeps only the
 * entries that differ. Undo and Redo do nothing until Finish has run.
 */
#include "theme/theme_change.h"

#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "theme/xml_document.h"

namespace velmora {

namespace {

// The first unmatched entry of `pool` written alike to `entry`, or -1.
int FindSame(const std::vector<const TThemeFileEntry*>& pool, const TThemeFileEntry& entry) {
  // A null slot is an entry already paired, so each earlier entry pairs with at most one current
  // entry, and duplicates pair one for one.
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (pool[i] && pool[i]->SameAs(entry)) return static_cast<int>(i);
  return -1;
}

}  // namespace

// removed_ holds a clone of every entry until Finish trims it to the unpaired ones.
TThemeChange::TThemeChange(const TTheme& theme) : before_(Take(theme)) {
  const TThemeFileList& files = theme.Files();
  removed_.reserve(static_cast<std::size_t>(files.Count()));
  for (int i = 0; i < files.Count(); ++i) removed_.push_back(files[i].Clone());
}

TThemeChange::~TThemeChange() = default;

TThemeChange::State TThemeChange::Take(const TTheme& theme) {
  State state;
  state.root = std::make_unique<XmlDocument>();
  XmlNode copies = state.root->Node();
  // The children are copied into a document of the snapshot's own, so later edits to the theme's
  // root do not reach it.
  for (XmlNode child : theme.Root().Children()) copies.AppendCopy(child);
  state.imageNames = {GetImageFileName(0), GetImageFileName(1)};
  return state;
}

void TThemeChange::Finish(const TTheme& theme) {
  after_ = Take(theme);
  // Pair every entry now with an equal one from before; the unpaired ones on
  // either side are what the change removed and added. Contents, not
  // addresses, decide: a freed entry's address may come back for a new one.
  std::vector<const TThemeFileEntry*> pool;
  for (const auto& entry : removed_) pool.push_back(entry.get());
  const TThemeFileList& files = theme.Files();
  for (int i = 0; i < files.Count(); ++i) {
    // Example: before {A, B, B}, now {B, C}: B pairs with the first B, and C is added; A and the
    // second B stay as removed.
    const int same = FindSame(pool, files[i]);
    if (same >= 0)
      pool[static_cast<std::size_t>(same)] = nullptr;
    else
      added_.push_back(files[i].Clone());
  }
  std::vector<std::unique_ptr<TThemeFileEntry>> removed;
  // pool and removed_ share indices, so a slot still set in pool marks an entry of removed_ that
  // nothing paired.
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (pool[i]) removed.push_back(std::move(removed_[i]));
  removed_ = std::move(removed);
  finished_ = true;
}

bool TThemeChange::Changed() const {
  // The entry lists and image names are compared first; the two documents are compared only when
  // those agree.
  if (!removed_.empty() || !added_.empty() || before_.imageNames != after_.imageNames) return true;
  return !before_.root->SameContent(*after_.root);
}

void TThemeChange::Undo(TTheme& theme) const {
  if (finished_) Restore(theme, before_, added_, removed_);
}

void TThemeChange::Redo(TTheme& theme) const {
  if (finished_) Restore(theme, after_, removed_, added_);
}

void TThemeChange::Restore(TTheme& theme, const State& state,
                           const std::vector<std::unique_ptr<TThemeFileEntry>>& drop,
                           const std::vector<std::unique_ptr<TThemeFileEntry>>& bring) {
  TThemeFileList& files = theme.Files();
  // The break makes each dropped entry delete only the first alike entry, so duplicate entries
  // come and go one at a time.
  for (const auto& gone : drop) {
    for (int i = 0; i < files.Count(); ++i) {
      if (files[i].SameAs(*gone)) {
        files.Delete(i);
        break;
      }
    }
  }
  for (const auto& entry : bring) files.Add(entry->Clone());
  files.SortEntries();

  XmlNode root = theme.Root();
  // Without a root, the entries and image names are still restored, but the description is not.
  if (root) {
    root.RemoveChildren();
    for (XmlNode child : state.root->Node().Children()) root.AppendCopy(child);
  }
  for (int i = 0; i < 2; ++i) SetImageFileName(i, state.imageNames[static_cast<std::size_t>(i)]);
}

}  // namespace velmora
