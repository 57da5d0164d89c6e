#include "shell/settings_store.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {

std::unique_ptr<QSettings> OpenSettings(const QString& iniPath) {
  if (iniPath.isEmpty())
    return std::make_unique<QSettings>(QStringLiteral("Tessaly"), QStringLiteral("Velmora"));
  return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

std::span<const std::uint8_t> Bytes(const QByteArray& a) {
  return {reinterpret_cast<const std::uint8_t*>(a.constData()), static_cast<std::size_t>(a.size())};
}

template <std::size_t N>
QByteArray ToByteArray(const std::array<std::uint8_t, N>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(N));
}

// The screens, the primary first: their whole areas and their work areas.
struct ScreenAreas {
  std::vector<TWorkArea> screens;
  std::vector<TWorkArea> work;
};

TWorkArea ToArea(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

ScreenAreas Screens() {
  ScreenAreas areas;
  QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) {
    screens.removeAll(primary);
    screens.prepend(primary);
  }
  for (const QScreen* screen : screens) {
    areas.screens.push_back(ToArea(screen->geometry()));
    areas.work.push_back(ToArea(screen->availableGeometry()));
  }
  return areas;
}

// A stored window is checked against the screen that holds most of it, so one
// kept on a second monitor stays there; the default goes on the primary.
TWorkArea WorkAreaFor(const std::optional<std::span<const std::uint8_t>>& bytes) {
  const ScreenAreas areas = Screens();
  if (areas.work.empty()) return {0, 0, 1024, 768};  // no screen at all; any sane area will do
  std::size_t index = 0;
  if (bytes)
    if (const std::optional<TWindowPlacementRecord> record = DecodePlacement(*bytes))
      index = ScreenHoldingMost(record->normal, areas.screens);
  return areas.work[index];
}

// What the window manager's frame adds around the client area; all 0 until
// the window has been framed (or without a window manager).
TFrameMargins FrameMarginsOf(const QWidget& form) {
  const QWindow* window = form.windowHandle();
  if (!window) return {};
  const QMargins m = window->frameMargins();
  return {m.left(), m.top(), m.right(), m.bottom()};
}

bool Known(const TFrameMargins& m) { return m != TFrameMargins{}; }

void Place(QWidget& form, const TWindowPlacementRecord& record) {
  const TPlacementRect& r = record.normal;
  // Back to normal first, so the rectangle lands as the restored geometry.
  form.setWindowState(form.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  form.setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  if (record.windowState == static_cast<std::uint8_t>(TWindowState::wsMaximized))
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
}

// The window manager frames a window only once it is shown: then the
// placement is chosen again with the real frame, so the frame (title bar
// included) keeps the default inset and the edge rules.
class PlaceWhenFramed : public QObject {
 public:
  static constexpr QLatin1StringView kName{"velmoraPlaceWhenFramed"};

  // `stored` is nothing for a default placement; `written` is then the
  // default as stored.
  PlaceWhenFramed(QWidget& form, std::optional<QByteArray> stored, QByteArray written, PlacementAdjust adjust)
      : QObject(&form),
        form_(form),
        stored_(std::move(stored)),
        written_(std::move(written)),
        adjust_(std::move(adjust)) {
    setObjectName(kName);
    form.windowHandle()->installEventFilter(this);
  }

  // Whether `stored` is the default this placement wrote: a second restore
  // before the window is framed (hidden, then shown) then still places a
  // default, not a window the user put there.
  bool WroteDefault(const std::optional<QByteArray>& stored) const {
    return !stored_ && stored && *stored == written_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !form_.windowHandle() || !form_.windowHandle()->isExposed())
      return QObject::eventFilter(watched, event);
    const TFrameMargins frame = FrameMarginsOf(form_);
    if (Known(frame) && !(form_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
      std::optional<std::span<const std::uint8_t>> bytes;
      if (stored_) bytes = Bytes(*stored_);
      const TWorkArea work = WorkAreaFor(bytes);
      const TPlacementChoice choice =
          ChoosePlacement(bytes, work, form_.minimumWidth(), form_.minimumHeight(), frame);
      const TPlacementRect r = adjust_ ? adjust_(choice.record.normal, work, frame) : choice.record.normal;
      form_.setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    watched->removeEventFilter(this);
    deleteLater();
    return false;
  }

 private:
  QWidget& form_;
  std::optional<QByteArray> stored_;
  QByteArray written_;
  PlacementAdjust adjust_;
};

}  // namespace

std::optional<QByteArray> SettingsStore::ReadValue(const QString& name) const {
  const auto settings = Open();
  const QVariant value = settings->value(name);
  if (!value.isValid() || value.typeId() != QMetaType::QByteArray) return std::nullopt;
  return value.toByteArray();
}

void SettingsStore::WriteValue(const QString& name, const QByteArray& bytes) const {
  const auto settings = Open();
  settings->setValue(name, bytes);
  settings->sync();
  if (settings->status() == QSettings::NoError && settings->isWritable()) return;
  if (refusalReported_) return;
  refusalReported_ = true;
  throw std::runtime_error("Cannot store the setting '" + name.toStdString() + "' in " +
                           settings->fileName().toStdString() + "." + '\r' +
                           "Window places and preview options are not kept.");
}

QStringList SettingsStore::ReadList(const QString& name) const {
  const auto settings = Open();
  const QVariant value = settings->value(name);
  // An INI file gives a one-item list back as a plain string.
  if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString) return {};
  QStringList list = value.toStringList();
  list.removeAll(QString());
  return list;
}

int SettingsStore::Read(const IntSetting& setting) const {
  const auto settings = Open();
  bool ok = false;
  const int value = settings->value(QLatin1String(setting.key)).toInt(&ok);
  return ok && value >= setting.min && value <= setting.max ? value : setting.defaultValue;
}

void SettingsStore::Write(const IntSetting& setting, int value) const {
  const auto settings = Open();
  settings->setValue(QLatin1String(setting.key), value);
  settings->sync();
  if (settings->status() != QSettings::NoError || !settings->isWritable())
    throw std::runtime_error(std::string("Cannot store the setting '") + setting.key + "' in " +
                             settings->fileName().toStdString() + ".");
}

void SettingsStore::WriteList(const QString& name, const QStringList& list) const {
  const auto settings = Open();
  settings->setValue(name, list);
  settings->sync();
  if (settings->status() != QSettings::NoError || !settings->isWritable())
    throw std::runtime_error("Cannot store the setting '" + name.toStdString() + "' in " +
                             settings->fileName().toStdString() + ".");
}

std::unique_ptr<QSettings> SettingsStore::Open() const {
  std::unique_ptr<QSettings> settings = OpenSettings(iniPath_);
  if (trouble_) return settings;
  const QString file = settings->fileName();
  bool readable = settings->status() == QSettings::NoError;
  if (readable && QFileInfo::exists(file)) {
    QFile f(file);
    // What we write ends with a line end; a file that does not was cut short.
    readable = f.open(QIODevice::ReadOnly) && (f.size() == 0 || (f.seek(f.size() - 1) && f.read(1) == "\n"));
  }
  if (!readable)
    trouble_ = QCoreApplication::translate("SettingsStore",
                                           "The settings in %1 could not be read: Velmora uses its defaults.")
                   .arg(file);
  else if (!settings->isWritable())
    trouble_ = QCoreApplication::translate(
                   "SettingsStore", "The settings in %1 could not be written: changes to them are not kept.")
                   .arg(file);
  else
    trouble_ = QString();
  return settings;
}

QString SettingsStore::WindowSlotFolder() const {
  const QString base = iniPath_.isEmpty()
                           ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                           : QFileInfo(iniPath_).absolutePath();
  return base + QStringLiteral("/windows");
}

QString SettingsStore::Trouble() const {
  if (!trouble_) Open();
  return *trouble_;
}

void SaveFormPlacement(const SettingsStore& store, const QWidget& form, const QString& valueName) {
  // The client rectangle: it is what setGeometry takes back, so a window
  // comes back exactly where it was, whatever frame the window manager adds.
  const Qt::WindowStates state = form.windowState();
  QRect normal = form.geometry();
  if (state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
    const QRect restored = form.normalGeometry();
    if (restored.isValid()) normal = restored;
  }
  TWindowPlacementRecord record;
  record.normal = {normal.x(), normal.y(), normal.x() + normal.width(), normal.y() + normal.height()};
  if (state & Qt::WindowMinimized) {
    record.showCmd = kShowMinimized;
    record.windowState = static_cast<std::uint8_t>(TWindowState::wsMinimized);
  } else if (state & Qt::WindowMaximized) {
    record.showCmd = kShowMaximized;
    record.windowState = static_cast<std::uint8_t>(TWindowState::wsMaximized);
  } else {
    record.showCmd = kShowNormal;
  }
  store.WriteValue(valueName, ToByteArray(EncodePlacement(record)));
}

void RestoreFormPlacement(const SettingsStore& store, QWidget& form, const QString& valueName, bool show,
                          const PlacementAdjust& adjust) {
  const std::optional<QByteArray> stored = store.ReadValue(valueName);
  std::optional<std::span<const std::uint8_t>> bytes;
  if (stored) bytes = Bytes(*stored);
  const TFrameMargins frame = FrameMarginsOf(form);
  const TWorkArea work = WorkAreaFor(bytes);
  const TPlacementChoice choice =
      ChoosePlacement(bytes, work, form.minimumWidth(), form.minimumHeight(), frame);
  // A store that refuses the default must not keep the window from its place.
  std::exception_ptr refused;
  const QByteArray value = ToByteArray(EncodePlacement(choice.record));
  if (choice.isDefault) {
    try {
      store.WriteValue(valueName, value);
    } catch (...) {
      refused = std::current_exception();
    }
  }

  TWindowPlacementRecord placed = choice.record;
  if (adjust) placed.normal = adjust(placed.normal, work, frame);
  Place(form, placed);
  if (!Known(frame)) {
    auto* pending = dynamic_cast<PlaceWhenFramed*>(
        form.findChild<QObject*>(PlaceWhenFramed::kName, Qt::FindDirectChildrenOnly));
    if (!pending || !pending->WroteDefault(stored)) {
      delete pending;
      (void)form.winId();  // a native window to watch, shown or not
      if (choice.isDefault)
        new PlaceWhenFramed(form, std::nullopt, value, adjust);
      else
        new PlaceWhenFramed(form, stored, {}, adjust);
    }
  }
  form.setVisible(show);
  if (refused) std::rethrow_exception(refused);
}

PlacementAdjust OffsetBy(int offset) {
  return [offset](const TPlacementRect& from, const TWorkArea& work, const TFrameMargins& frame) {
    TPlacementRect r = from;
    if (offset <= 0) return r;
    const int dx = std::max(0, std::min(offset, work.left + work.width - frame.right - r.right));
    const int dy = std::max(0, std::min(offset, work.top + work.height - frame.bottom - r.bottom));
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
  };
}

PlacementAdjust BesideOf(const QWidget& other) {
  return [&other](const TPlacementRect& from, const TWorkArea& work, const TFrameMargins& frame) {
    const QRect o = other.frameGeometry();
    const QRect own(QPoint(from.left - frame.left, from.top - frame.top),
                    QPoint(from.right - 1 + frame.right, from.bottom - 1 + frame.bottom));
    const QRect room(work.left, work.top, work.width, work.height);
    if (!other.isVisible() || !own.intersects(o)) return from;
    // Level with the other window's top, kept on the work area.
    const int top = std::clamp(o.top(), room.top(), std::max(room.top(), room.bottom() + 1 - own.height()));
    for (const int left : {o.right() + 1, o.left() - own.width()}) {
      const QRect at(QPoint(left, top), own.size());
      if (!room.contains(at)) continue;
      const int dx = at.left() - own.left();
      const int dy = at.top() - own.top();
      return TPlacementRect{from.left + dx, from.top + dy, from.right + dx, from.bottom + dy};
    }
    return from;
  };
}

std::optional<TPreviewOptions> LoadPreviewOptions(const SettingsStore& store) {
  const std::optional<QByteArray> stored = store.ReadValue(QString::fromLatin1(kPreviewOptions));
  if (!stored) return std::nullopt;
  return DecodePreviewOptions(Bytes(*stored));
}

void SavePreviewOptions(const SettingsStore& store, const TPreviewOptions& options) {
  store.WriteValue(QString::fromLatin1(kPreviewOptions), ToByteArray(EncodePreviewOptions(options)));
}

}  // namespace velmora
