#pragma once
// The user's stored settings: named binary values under organisation
// "Tessaly", application "Velmora" (the registry on Windows, an INI file in
// the user's config folder elsewhere). Nothing is cached or held open: every
// call opens the store, reads or writes, and closes it again.
//
// Tests must not touch the real user's settings: construct the store on a
// file in a temporary folder, or redirect the default store for the whole
// process with QSettings::setPath (see tests/support/temp_settings.h).
#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "settings/placement_record.h"
#include "settings/preview_options_record.h"

class QSettings;
class QWidget;

namespace velmora {

inline constexpr char kMainFormPos[] = "MainFormPos";
inline constexpr char kPreviewFormPos[] = "PreviewFormPos";
inline constexpr char kPreviewOptions[] = "PreviewOptions";
inline constexpr char kRecentThemes[] = "RecentThemes";

// Settings beyond the records: plain typed values, one {key, default} row each.
struct IntSetting {
  const char* key;
  int defaultValue;
  int min, max;  // a stored value outside reads as the default
};
struct TextListSetting {
  const char* key;  // the default is the empty list
};
// The second row of the colour dialog's custom colours, as "RRGGBB" texts.
inline constexpr TextListSetting kUserColors{"UserColors"};
// The screens' zoom factor.
inline constexpr IntSetting kZoom{"Zoom", 1, 1, 3};

class SettingsStore {
 public:
  // The user's own store.
  SettingsStore() = default;
  // An INI file at `iniPath` instead.
  explicit SettingsStore(QString iniPath) : iniPath_(std::move(iniPath)) {}

  // The bytes of a binary value; nothing when the value is missing or is not
  // binary.
  std::optional<QByteArray> ReadValue(const QString& name) const;
  // Throws std::runtime_error naming the value when the store refuses it,
  // the first time only: a store that cannot be written refuses every value,
  // and the user is told so once, not at every window move.
  void WriteValue(const QString& name, const QByteArray& bytes) const;
  // A list of texts; empty when the value is missing or holds no text.
  QStringList ReadList(const QString& name) const;
  // Throws like WriteValue.
  void WriteList(const QString& name, const QStringList& list) const;
  // A sentence for the user when the store's file, as this store first
  // found it, could not be read whole (unreadable, damaged or cut short: the
  // defaults stand in for what is missing) or could not be written; empty
  // when all was well. A store that could not be read stays so once the
  // defaults are written over what was left.
  QString Trouble() const;
  // Where the running windows note their places (window_slot.h): beside an
  // INI file given, else in the user's own data folder.
  QString WindowSlotFolder() const;

  // The typed settings above; a missing or unusable value reads as the
  // default. Writes throw like WriteList.
  int Read(const IntSetting& setting) const;
  void Write(const IntSetting& setting, int value) const;
  QStringList Read(const TextListSetting& setting) const { return ReadList(QLatin1String(setting.key)); }
  void Write(const TextListSetting& setting, const QStringList& list) const {
    WriteList(QLatin1String(setting.key), list);
  }

 private:
  // Opens the store, judging it the first time.
  std::unique_ptr<QSettings> Open() const;

  QString iniPath_;
  mutable bool refusalReported_ = false;
  mutable std::optional<QString> trouble_;
};

// Stores the placement of `form` (its normal rectangle and whether it is
// maximised or minimised) under `valueName`.
void SaveFormPlacement(const SettingsStore& store, const QWidget& form, const QString& valueName);

// Reads, checks and applies the placement stored under `valueName`, or the
// default placement (written at once), then shows or hides `form` per `show`.
// A refused write of the default is thrown after the placement is applied.
// The work area is that of the screen holding most of the stored window
// (the primary one for the default). Until the window manager has framed
// the window the frame counts as nothing; once it is shown and framed, the
// placement is chosen once more with the real frame.
// `adjust`, when given, moves the chosen normal rectangle (client area, in
// the work area, with the frame's margins) before it is applied, both times.
using PlacementAdjust =
    std::function<TPlacementRect(const TPlacementRect&, const TWorkArea&, const TFrameMargins&)>;
void RestoreFormPlacement(const SettingsStore& store, QWidget& form, const QString& valueName, bool show,
                          const PlacementAdjust& adjust = {});
// `offset` pixels right and down, as far as the work area allows: a second
// editor window over the first.
PlacementAdjust OffsetBy(int offset);
// Right of `other` (else left of it) where the work area has room and the
// window would cover it; else where it was.
PlacementAdjust BesideOf(const QWidget& other);

// The raw options value; nothing when it is absent or unusable, and then the
// preview window applies its defaults and stores them with SavePreviewOptions.
std::optional<TPreviewOptions> LoadPreviewOptions(const SettingsStore& store);
void SavePreviewOptions(const SettingsStore& store, const TPreviewOptions& options);

}  // namespace velmora
