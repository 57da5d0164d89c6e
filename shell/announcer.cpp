#include "shell/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace velmora {

namespace {

QAccessibleInterface* AnnouncerAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(Announcer::staticMetaObject.className()) && object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  // Before the first announcer is asked for its interface, which is then kept.
  static const bool notificationRole = [] {
    QAccessible::installFactory(AnnouncerAccessible);
    return true;
  }();
  static_cast<void>(notificationRole);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Shown, as screen readers pass over what is not, and too small to see.
  setFixedSize(1, 1);
  move(0, 0);
}

void Announcer::Announce(const QString& text) {
  if (text.isEmpty()) return;
  if (pending_.isEmpty())
    QMetaObject::invokeMethod(
        this, [this] { Flush(); }, Qt::QueuedConnection);
  pending_ << text;
}

void Announcer::Flush() {
  if (pending_.isEmpty()) return;
  const QString text = pending_.join(QLatin1Char('\n'));
  pending_.clear();
  // The same words twice are still two events: the name is cleared so the
  // screen reader's copy of it follows.
  if (accessibleName() == text) setAccessibleName(QString());
  setAccessibleName(text);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  emit announced(text);
}

}  // namespace velmora
