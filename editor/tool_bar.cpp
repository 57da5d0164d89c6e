#include "editor/tool_bar.h"

#include <algorithm>
#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPen>

#include "resources/resources.h"

namespace velmora {

namespace {

// The view buttons are one choice among four: a screen reader announces each
// as a radio button, checked for the view on show.
class ViewButtonAccessible : public QAccessibleWidget {
 public:
  explicit ViewButtonAccessible(QAbstractButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {
    addControllingSignal(QLatin1String("toggled(bool)"));
  }
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Button()->accessibleName().isEmpty()) return Button()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction())
      Button()->click();
    else
      QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* ViewButtonFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(velmora::TToolButton::staticMetaObject.className()))
    if (auto* button = qobject_cast<velmora::TToolButton*>(object)) return new ViewButtonAccessible(button);
  return nullptr;
}

QImage LoadToolBarImage(int index) {
  const std::string name = "toolbar" + std::to_string(index);
  if (!HasResource(name)) return {};
  const auto bytes = ResourceBytes(name);
  QImage image;
  image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
  return image;
}

}  // namespace

const QImage& ToolBarImage(int index) {
  static const std::array<QImage, 7> images = [] {
    std::array<QImage, 7> all;
    for (int i = 0; i < 7; ++i) all[static_cast<std::size_t>(i)] = LoadToolBarImage(i);
    return all;
  }();
  static const QImage none;
  if (index < 0 || index >= 7) return none;
  return images[static_cast<std::size_t>(index)];
}

const QPixmap& ToolBarPixmap(int index) {
  static const std::array<QPixmap, 7> pixmaps = [] {
    std::array<QPixmap, 7> all;
    for (int i = 0; i < 7; ++i) all[static_cast<std::size_t>(i)] = QPixmap::fromImage(ToolBarImage(i));
    return all;
  }();
  static const QPixmap none;
  if (index < 0 || index >= 7) return none;
  return pixmaps[static_cast<std::size_t>(index)];
}

// --- TToolButton -------------------------------------------------------------

TToolButton::TToolButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  // Before setText: with a screen reader listening, the text's change asks
  // for the button's interface, which is then kept.
  static const bool radioRole = [] {
    QAccessible::installFactory(ViewButtonFactory);
    return true;
  }();
  static_cast<void>(radioRole);
  setText(caption);
  setAttribute(Qt::WA_Hover);  // repaint when the mouse enters or leaves
  // Reached by Tab (Space then switches the view), but a click leaves the
  // focus where it was, in a colour edit say.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::ArrowCursor);
  setCheckable(true);
}

void TToolButton::SetPressed(bool pressed) {
  setChecked(pressed);
  if (FPressed == pressed) return;
  FPressed = pressed;
  update();
}

QFont TToolButton::CaptionFont(bool hot) const {
  // The tool bar's font with no style, then the button's state adds its own.
  QFont f = parentWidget() ? parentWidget()->font() : font();
  f.setBold(FPressed);
  f.setItalic(false);
  f.setStrikeOut(false);
  f.setUnderline(hot);
  return f;
}

QSize TToolButton::sizeHint() const {
  const auto* bar = qobject_cast<const TToolBar*>(parentWidget());
  return {bar ? bar->ButtonWidth() : 80, TToolBar::kButtonHeight};
}

void TToolButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  const bool hot = Hot();
  const QPixmap& picture = ToolBarPixmap(ToolButtonImageIndex(FPressed, hot));
  // Stretched across only where a long caption widened the button.
  if (!picture.isNull()) {
    const QSize size = picture.deviceIndependentSize().toSize();
    if (r.width() <= size.width())
      painter.drawPixmap(r.topLeft(), picture);
    else
      painter.drawPixmap(QRect(r.left(), r.top(), r.width(), size.height()), picture);
  }

  const QFont f = CaptionFont(hot);
  painter.setFont(f);
  painter.setPen(Qt::white);
  painter.setBackgroundMode(Qt::TransparentMode);
  const QFontMetrics metrics(f);
  const int textWidth = metrics.horizontalAdvance(text());
  const int textHeight = metrics.height();
  // Right and bottom are exclusive edges here, as the band bar measures them.
  const int right = r.left() + r.width();
  const int bottom = r.top() + r.height();
  const int x = (right + r.left() - textWidth) / 2;
  const int y = (bottom + r.top() - textHeight) / 2 + 1;
  painter.drawText(QRect(x, y, textWidth, textHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   text());
  if (hasFocus()) {
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(r.adjusted(3, 3, -4, -4));
  }
}

// --- TToolBar ----------------------------------------------------------------

TToolBar::TToolBar(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);  // flat and transparent over the band
  setAutoFillBackground(false);
}

TToolButton* TToolBar::AddButton(const QString& caption, const char* objectName) {
  auto* button = new TToolButton(caption, this);
  button->setObjectName(QLatin1String(objectName));
  FButtons.push_back(button);
  Relayout();
  return button;
}

int TToolBar::IndexOf(const QAbstractButton* button) const {
  for (std::size_t i = 0; i < FButtons.size(); ++i)
    if (FButtons[i] == button) return static_cast<int>(i);
  return -1;
}

void TToolBar::SetButtonWidth(int width) {
  if (width <= 0 || width == FButtonWidth) return;
  FButtonWidth = width;
  Relayout();
}

void TToolBar::Relayout() {
  int x = 0;
  for (TToolButton* button : FButtons) {
    // A caption longer than the button picture (a translation) widens its
    // button rather than being cut; the bold of a pressed one counts.
    const int caption = QFontMetrics(button->CaptionFont(false)).horizontalAdvance(button->text());
    QFont bold = button->CaptionFont(false);
    bold.setBold(true);
    const int needs = std::max(caption, QFontMetrics(bold).horizontalAdvance(button->text())) + 8;
    const int width = std::max(FButtonWidth, needs);
    button->setGeometry(x, 0, width, kButtonHeight);
    x += width;
  }
  resize(x, kButtonHeight);
}

// --- TCoolBar ----------------------------------------------------------------

TCoolBar::TCoolBar(QWidget* parent) : QWidget(parent) {}

void TCoolBar::SetBackground(const QImage& image) {
  FBackground = QPixmap::fromImage(image);
  update();
}

void TCoolBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FBackground.isNull() || FBackground.width() <= 0) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  painter.drawTiledPixmap(rect(), FBackground);
}

}  // namespace velmora
