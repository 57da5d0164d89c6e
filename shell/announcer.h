#pragma once
// Says a short text to a screen reader without moving the focus: a change
// the user made somewhere else, or one that followed from it.
//
// Qt 6.4 has no announcement event, and screen readers ignore a name change
// away from the focus and an alert's "showing" change. What Orca does speak
// at once, wherever the focus is, is a notification that is shown: the
// announcer is a notification, one pixel in size and drawn as nothing, that
// says it is shown again with each new text.
#include <QString>
#include <QStringList>
#include <QWidget>

namespace velmora {

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // The texts given in one pass of the event loop are said together, once
  // the pass is over, so a screen reader hears each of them.
  void Announce(const QString& text);

  // What was said last (the accessible name).
  QString LastText() const { return accessibleName(); }

 signals:
  // After a text has been given to the screen reader.
  void announced(const QString& text);

 private:
  void Flush();

  QStringList pending_;
};

}  // namespace velmora
