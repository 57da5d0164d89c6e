/*
 * Ties the pure placement and preview-option records to QSettings and Qt widgets. Every read and
 * write opens a fresh QSettings, the platform's native store when no INI path is set, so nothing
 * is cached between calls. Values are kept as raw byte arrays. RestoreFormPlacement reads the
 * value, lets ChoosePlacement decide, stores a chosen default back and places the window before
 * passing on any failure to store.
 */
#include "settings/settings_store.h"

#include <exception>
#include <memory>
#include <span>
#include <stdexcept>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace velmora {

namespace {

std::unique_ptr<QSettings> Open(const QString& iniPath) {
  if (iniPath.isEmpty())
    return std::make_unique<QSettings>(QStringLiteral("Tessaly"), QStringLiteral("Velmora"));
  return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

// A view into a's buffer, valid only while that QByteArray lives.
std::span<const std::uint8_t> Bytes(const QByteArray& a) {
  return {reinterpret_cast<const std::uint8_t*>(a.constData()), static_cast<std::size_t>(a.size())};
}

template <std::size_t N>
QByteArray ToByteArray(const std::array<std::uint8_t, N>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(N));
}

TWorkArea PrimaryWorkArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0, 1024, 768};  // no screen at all; any sane area will do
  const QRect r = screen->availableGeometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

std::optional<QByteArray> SettingsStore::ReadValue(const QString& name) const {
  const auto settings = Open(iniPath_);
  const QVariant value = settings->value(name);
  // A value held as any other type counts as absent, so the caller falls back to defaults.
  if (!value.isValid() || value.typeId() != QMetaType::QByteArray) return std::nullopt;
  return value.toByteArray();
}

void SettingsStore::WriteValue(const QString& name, const QByteArray& bytes) const {
  const auto settings = Open(iniPath_);
  settings->setValue(name, bytes);
  settings->sync();
  if (settings->status() == QSettings::NoError && settings->isWritable()) return;
  // Only the first failure on this store throws; later ones pass silently.
  if (refusalReported_) return;
  refusalReported_ = true;
  throw std::runtime_error("Cannot store the setting '" + name.toStdString() + "' in " +
                           settings->fileName().toStdString() + "." + '\r' +
                           "Window places and preview options are not kept.");
}

void SaveFormPlacement(const SettingsStore& store, const QWidget& form, const QString& valueName) {
  // The client rectangle: it is what setGeometry takes back, so a window
  // comes back exactly where it was, whatever frame the window manager adds.
  const Qt::WindowStates state = form.windowState();
  QRect normal = form.geometry();
  if (state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
    // While maximised, minimised or full screen, the normal geometry is stored when valid, else
    // the current one.
    const QRect restored = form.normalGeometry();
    if (restored.isValid()) normal = restored;
  }
  TWindowPlacementRecord record;
  // Right and bottom are exclusive: x plus width.
  record.normal = {normal.x(), normal.y(), normal.x() + normal.width(),
                   normal.y() + normal.height()};
  // Minimised is tested first, so a window both minimised and maximised is stored minimised; full
  // screen alone is stored as normal.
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

void RestoreFormPlacement(const SettingsStore& store, QWidget& form, const QString& valueName,
                          bool show) {
  const std::optional<QByteArray> stored = store.ReadValue(valueName);
  std::optional<std::span<const std::uint8_t>> bytes;
  if (stored) bytes = Bytes(*stored);
  // No frame margins are passed, so they are all 0 here.
  const TPlacementChoice choice =
      ChoosePlacement(bytes, PrimaryWorkArea(), form.minimumWidth(), form.minimumHeight());
  // A store that refuses the default must not keep the window from its place.
  std::exception_ptr refused;
  // The default is stored at once; a failure is held so the window is still placed.
  if (choice.isDefault) {
    try {
      store.WriteValue(valueName, ToByteArray(EncodePlacement(choice.record)));
    } catch (...) {
      refused = std::current_exception();
    }
  }

  const TPlacementRect& r = choice.record.normal;
  // Back to normal first, so the rectangle lands as the restored geometry.
  form.setWindowState(form.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  form.setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  // Maximising after setGeometry leaves that rectangle as the geometry the window returns to.
  if (choice.record.windowState == static_cast<std::uint8_t>(TWindowState::wsMaximized))
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
  form.setVisible(show);
  // The held failure surfaces only after the window is placed and shown or hidden.
  if (refused) std::rethrow_exception(refused);
}

std::optional<TPreviewOptions> LoadPreviewOptions(const SettingsStore& store) {
  const std::optional<QByteArray> stored = store.ReadValue(QString::fromLatin1(kPreviewOptions));
  // Nothing stored gives nullopt, as does a value DecodePreviewOptions rejects.
  if (!stored) return std::nullopt;
  return DecodePreviewOptions(Bytes(*stored));
}

void SavePreviewOptions(const SettingsStore& store, const TPreviewOptions& options) {
  store.WriteValue(QString::fromLatin1(kPreviewOptions), ToByteArray(EncodePreviewOptions(options)));
}

}  // namespace velmora
