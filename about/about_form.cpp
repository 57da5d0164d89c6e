/*
 * Builds the about box: a fixed-size dialog with a picture, a bold title carrying the short
 * version, a grey rule and two lines of text. It widens when a translated line runs past the
 * designed width. The constructor lays everything out, then calls FormCreate to fill the picture.
 * Its children ignore the mouse, so a left release anywhere inside reaches mouseReleaseEvent and
 * accepts the dialog. showEvent centres the box over the main window each time it appears, and
 * paintEvent draws the background and decoration.
 */
#include "about/about_form.h"

#include <algorithm>

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "shell/decoration.h"
#include "shell/fit_to_text.h"
#include "velmora_version.h"

namespace velmora {

namespace {

// Places a label at its designed top-left point, aligned top left so the text starts exactly
// there.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, QPoint at) {
  QLabel* label = MakeDecorationLabel(parent, name, text, font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->move(at);
  return label;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(QStringLiteral("   ") + tr("About Velmora"));
  setFixedSize(427, 101);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(kWindowColor));
  setPalette(palette);
  QFont formFont = TahomaFont(11);
  formFont.setFamilies(QStringList{QStringLiteral("MS Sans Serif")} + formFont.families());
  setFont(formFont);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(19, 10, 48, 48);
  Image1->setAlignment(Qt::AlignCenter);

  Label1 = MakeLabel(this, "Label1", QStringLiteral("Velmora v") + QString::fromLatin1(kShortVersion),
                     TahomaFont(15, true), {85, 11});
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(84, 38, 321, 1);
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Plain);
  QPalette rule = Bevel1->palette();
  rule.setColor(QPalette::WindowText, QColor(160, 160, 160));
  Bevel1->setPalette(rule);
  Label2 = MakeLabel(this, "Label2", tr("Colours and backgrounds of the phone's media player."),
                     TahomaFont(11), {85, 44});
  blbFor = MakeLabel(this, "blbFor", tr("Support SonyEricsson Phones, Themes Version 4.6 and 4.7"),
                     TahomaFont(11, true), {85, 60});
  // A language whose lines run longer than the designed box widens it, the
  // rule with it, rather than cutting the lines.
  const int widest = std::max({Label1->width(), Label2->width(), blbFor->width()});
  // 85 is the labels' left edge and 22 the right margin, so 427 stays unless a line is wider: a
  // widest line of 350 pixels gives 85 + 350 + 22 = 457.
  const int width = std::max(427, 85 + widest + 22);
  setFixedSize(width, 101);
  // The rule starts at 84 and keeps the same 22-pixel right margin: a width of 427 gives the
  // designed 321, and 457 gives 351.
  Bevel1->resize(width - 106, 1);

  // Clicks on the picture and the labels are the box's own clicks.
  for (QWidget* child :
       {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Bevel1),
        static_cast<QWidget*>(Label2), static_cast<QWidget*>(blbFor)})
    child->setAttribute(Qt::WA_TransparentForMouseEvents);

  FormCreate();
  MakeRoomForAccents(this);
}

void TAboutForm::FormCreate() {
  const QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) {
    Image1->setPixmap(icon.pixmap(QSize(48, 48)));
    return;
  }
  // No application icon set: the 48-pixel picture alone, rather than decoding
  // every size of the icon for one of them.
  if (const QImage& image = AppIconImage(); !image.isNull()) Image1->setPixmap(QPixmap::fromImage(image));
  // no picture: the place stays empty
}

void TAboutForm::frmClick() { accept(); }

void TAboutForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The background goes down first, and the decoration and the effect around the title are painted
  // over it.
  painter.fillRect(rect(), QColor(kWindowColor));
  PaintDecoration(painter, size(), 0);
  PaintTitleEffect(painter, *this, *Label1, true);
}

void TAboutForm::showEvent(QShowEvent* event) {
  if (const QWidget* main = parentWidget()) {
    const QRect over = main->window()->frameGeometry();
    const QRect frame = frameGeometry();
    const QPoint inset = pos() - frame.topLeft();  // frame edges of this box
    // With the main window's frame centred at (400, 300) and this box's frame 427 by 130, the
    // frame's corner goes to (187, 235), and the inset is added to that.
    move(over.center() - QPoint(frame.width() / 2, frame.height() / 2) + inset);
  }
  QDialog::showEvent(event);
}

void TAboutForm::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left release inside the box counts, so pressing and dragging off it closes nothing;
  // other releases go on to QDialog.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    frmClick();
  else
    QDialog::mouseReleaseEvent(event);
}

}  // namespace velmora
