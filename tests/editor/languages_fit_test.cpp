// Every label, button and check box of the windows fits its room in every
// language the program ships: its text is not cut or elided, does not run
// into a sibling or out of its parent, and has the font's full height, the
// accents over capitals included. The windows use the fonts the program
// registers itself (Tahoma from the Wine fonts), so offscreen and on a real
// display the same metrics are measured.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include "about/about_form.h"
#include "editor/crop_dialog.h"
#include "editor/language.h"
#include "editor/properties_form.h"
#include "picture/png_codec.h"
#include "preview/preview_form.h"
#include "shell/decoration.h"
#include "tests/editor/main_form_harness.h"
#include "tests/preview/fake_preview_host.h"
#include "theme/theme_properties.h"

using namespace velmora;

namespace {

QString Shown(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
      QTextDocument doc;
      doc.setHtml(label->text());
      return doc.toPlainText();
    }
    return label->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
    QString text = button->text();
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  }
  return {};
}

QString Describe(const QWidget* w) {
  return QStringLiteral("%1 \"%2\"")
      .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
           Shown(w));
}

// How high above the baseline the widget's text reaches: the ascent or the
// top of an accented capital, whichever is higher.
int Rise(const QWidget* w) {
  const QFontMetrics fm(w->font());
  return std::max(fm.ascent(), -fm.tightBoundingRect(QStringLiteral("ÄÍÉÖÅ")).top());
}

// Where the widget's text is drawn, in its parent's coordinates.
QRect TextRect(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    QSize size = label->sizeHint() - QSize(2 * label->margin(), 2 * label->margin()) -
                 (label->size() - label->contentsRect().size());
    if (label->wordWrap())
      size = QSize(room.width(), label->heightForWidth(label->width()) - 2 * label->margin() -
                                     (label->height() - label->contentsRect().height()));
    const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
    return drawn.translated(label->pos());
  }
  return w->geometry();
}

void CheckOne(const QWidget* w, QStringList& faults) {
  const QString text = Shown(w);
  if (text.trimmed().isEmpty()) return;
  const QString name = Describe(w);
  const QFontMetrics fm(w->font());

  // Cut: the text needs more room than the widget has.
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->wordWrap()) {
      if (label->heightForWidth(label->width()) > label->height())
        faults << name + QStringLiteral(": wrapped text needs %1 pixels of height, has %2")
                             .arg(label->heightForWidth(label->width()))
                             .arg(label->height());
    } else if (label->sizeHint().width() > label->width()) {
      faults << name + QStringLiteral(": needs %1 pixels of width, has %2")
                           .arg(label->sizeHint().width())
                           .arg(label->width());
    }
    if (text.endsWith(QChar(0x2026)) && !label->toolTip().isEmpty() && label->toolTip() != text)
      faults << name + QStringLiteral(": elided");
  } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    const int needs = fm.horizontalAdvance(text) + (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
    if (needs > contents.width())
      faults << name + QStringLiteral(": needs %1 pixels of width, has %2").arg(needs).arg(contents.width());
  } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    if (w->sizeHint().width() > w->width())
      faults << name + QStringLiteral(": needs %1 pixels of width, has %2")
                           .arg(w->sizeHint().width())
                           .arg(w->width());
  }

  // Height: the accents over capitals and the descenders must show.
  if (qobject_cast<const QLabel*>(w)) {
    const QRect drawn = TextRect(w).translated(-w->pos());
    const int top = drawn.top() + fm.ascent() - Rise(w);
    const int bottom = drawn.top() + drawn.height();
    if (top < 0 || bottom > w->height())
      faults << name + QStringLiteral(": its text reaches from %1 to %2, the label is %3 pixels high")
                           .arg(top)
                           .arg(bottom)
                           .arg(w->height());
  } else if (w->height() < Rise(w) + fm.descent()) {
    faults << name + QStringLiteral(": %1 pixels high, its font needs %2")
                         .arg(w->height())
                         .arg(Rise(w) + fm.descent());
  }

  // Runs into a sibling or out of its parent, a label's accents included.
  const QRect drawn =
      qobject_cast<const QLabel*>(w) ? TextRect(w).adjusted(0, fm.ascent() - Rise(w), 0, 0) : TextRect(w);
  const QWidget* parent = w->parentWidget();
  if (parent && !parent->rect().contains(drawn))
    faults << name + QStringLiteral(": drawn at %1,%2 %3x%4, outside its parent (%5x%6)")
                         .arg(drawn.x())
                         .arg(drawn.y())
                         .arg(drawn.width())
                         .arg(drawn.height())
                         .arg(parent->width())
                         .arg(parent->height());
  if (!parent) return;
  for (const QObject* child : parent->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (!sibling || sibling == w || sibling->isWindow() || !sibling->isVisible()) continue;
    // A sibling that holds this one's text room whole is a background.
    if (sibling->geometry().contains(w->geometry())) continue;
    if (sibling->geometry().intersects(drawn))
      faults << name + QStringLiteral(": runs into %1").arg(Describe(sibling));
  }
}

void CheckWindow(const QWidget* window, const QString& where, QStringList& faults) {
  QStringList found;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->window() != window) continue;
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) CheckOne(w, found);
  }
  for (const QString& fault : found) faults << where + QStringLiteral(": ") + fault;
}

DisplayPicture Picture() {
  Bitmap32 b(480, 640);
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 480; ++x) b.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 255 / 480));
  TMemoryStream s;
  SavePNGToStream(b, s, false);
  return *LoadDisplayPicture(s.Bytes().data(), s.Bytes().size(), "p.png", {4000, 4000}, 0);
}

// One language installed as the program does it, taken out again when the
// object goes.
struct Language {
  explicit Language(const QString& suffix) {
    QLocale::setDefault(LanguageLocale(suffix));
    if (!suffix.isEmpty())
      loaded = InstallTranslations(*QCoreApplication::instance(), suffix,
                                   {QStringLiteral(VELMORA_TRANSLATIONS_DIR)});
  }
  ~Language() {
    // A translator removes itself as it goes.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    QLocale::setDefault(QLocale::c());
  }
  bool loaded = true;
};

}  // namespace

class LanguagesFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterTahoma(); }

  void everyTextFits_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"", "de", "es", "ru", "pt_BR"})
      QTest::newRow(*language ? language : "en") << QString::fromLatin1(language);
  }

  void everyTextFits() {
    QFETCH(QString, language);
    const Language chosen(language);
    QVERIFY2(chosen.loaded, "the language's .qm file is not built");
    QStringList faults;

    MainFormHarness h;
    TMainForm& form = h.Open();
    form.show();
    for (const char* view : {"btnPortrait", "btnLandscape", "btnSearch", "btnXML"}) {
      Control<QAbstractButton>(form, view)->click();
      // The readability summary and the layouts settle after the click.
      QTest::qWait(50);
      CheckWindow(&form, QString::fromLatin1(view), faults);
    }

    TAboutForm about(&form);
    about.show();
    CheckWindow(&about, QStringLiteral("about"), faults);

    ThemeProperties p;
    p.fileName = "Blue night.thm";
    p.folder = "/home/user";
    p.path = "/home/user/Blue night.thm";
    p.fileSize = 230999;
    p.version = "4.7";
    p.phone = "C902";
    p.entries = {{"Theme.xml", 1500, "", {}, true},
                 {"back.png", 229499, "", {"Media_portrait_background_image"}}};
    TPropertiesForm properties(p, &form);
    properties.show();
    CheckWindow(&properties, QStringLiteral("properties"), faults);

    FakePreviewHost host;
    const SettingsStore store(h.temp.File("preview.ini"));
    TPreviewForm preview(host, store);
    preview.show();
    CheckWindow(&preview, QStringLiteral("preview"), faults);

    CropDialog crop(Picture(), {240, 320}, &form);
    crop.show();
    CheckWindow(&crop, QStringLiteral("crop"), faults);

    // One line each: a failure message would be cut after a few.
    for (const QString& fault : faults) qInfo().noquote() << fault;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(faults.size())));
  }
};

QTEST_MAIN(LanguagesFitTest)
#include "languages_fit_test.moc"
