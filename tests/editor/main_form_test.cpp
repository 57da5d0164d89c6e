// The main window: start-up state, the four views by key, menu and tool bar,
// "Show Images", title and "Save Theme" state, the close question, layout
// rules, placement between runs, mouse wheel, about box and preview hook.
#include <functional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include "about/about_form.h"
#include "editor/editor_preview_host.h"
#include "editor/scroll_box.h"
#include "editor/tool_bar.h"
#include "picture/bitmap32.h"
#include "preview/preview_form.h"
#include "shell/screen_view.h"
#include "shell/settings_store.h"
#include "tests/editor/main_form_harness.h"
#include "tests/support/files.h"
#include "theme/element_catalogue.h"

using namespace velmora;

namespace {

// Collects the object names of a menu's visible items in menu order, separators left out. The
// views hide and show items of the same menus, so comparisons go by what is visible.
QStringList VisibleItems(const QMenu* menu) {
  QStringList names;
  for (const QAction* a : menu->actions())
    if (a->isVisible() && !a->isSeparator()) names << a->objectName();
  return names;
}

// The on-screen picture of a screen control, as RGB.
QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

// All cases share one harness and so one settings file. Each Open builds a new window, but
// whatever a case stores, such as the zoom or the placement, is what later Opens read back.
class MainFormTest : public QObject {
  Q_OBJECT

  MainFormHarness h_;

 private slots:
  // Empties the recorded dialogs so each case counts only the messages and questions it causes
  // itself.
  void init() { h_.dialogs.Clear(); }
  // Destroys the window after each case. The settings file stays, which is why cases that change
  // stored values put them back.
  void cleanup() { h_.Close(); }

  void startsOnPortraitUntitledAndUnmodified() {
    TMainForm& form = h_.Open();
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("(untitled) - Velmora"));
    QVERIFY(!form.Session().Modified());
    // Save Theme follows the modified flag, which is clear on a fresh theme.
    QVERIFY(!Control<QAction>(form, "mfSave")->isEnabled());
    QVERIFY(Control<QAction>(form, "Properties1")->isEnabled());  // a new theme is open
    QVERIFY(Control<QAction>(form, "mvShowImg")->isCheckable() &&
            Control<QAction>(form, "mvShowImg")->isChecked());
    QCOMPARE(Control<QLabel>(form, "Label1")->text(), QStringLiteral("Portrait"));
    QCOMPARE(Control<QStackedWidget>(form, "PageControl1")->currentWidget(),
             Control<QWidget>(form, "tsPortrait"));
    // Portrait is the starting view: its button is down and its screen and the frame around it are
    // shown, while the landscape and search screens are hidden.
    QVERIFY(Control<TToolButton>(form, "btnPortrait")->Pressed() &&
            Control<TScreenView>(form, "pPreview")->isVisible() &&
            Control<TFrameView>(form, "Shadow")->isVisible());
    QVERIFY(!Control<TScreenView>(form, "lPreview")->isVisible() &&
            !Control<TScreenView>(form, "sPreview")->isVisible());
    QVERIFY(h_.dialogs.shown.empty());
    // The first start stores a default placement before anything else.
    QCOMPARE(h_.store.ReadValue(kMainFormPos).value_or(QByteArray()).size(), 45);
    // The screens are drawn from the start.
    QCOMPARE(form.Screens().Stack(ScreenId::Landscape).Layer(0).Width(), 320);
  }

  void menusCarryTheirCaptionsAndShortcuts() {
    TMainForm& form = h_.Open();
    QStringList menus;
    for (const QAction* a : form.menuBar()->actions()) menus << a->text();
    // The help menu's caption is a question mark padded with three spaces on each side, and the
    // spaces are compared too.
    QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View", "&Colours", "   ?   "}));
    const struct {
      QAction* item;
      const char* caption;
      QKeySequence keys;
    } items[] = {
        {Control<QAction>(form, "mfNew"), "Create &New", QKeySequence("Ctrl+N")},
        {Control<QAction>(form, "mfLoad"), "&Load Theme ...", QKeySequence("Ctrl+O")},
        {Control<QAction>(form, "mfSave"), "&Save Theme", QKeySequence("Ctrl+S")},
        {Control<QAction>(form, "mfSaveAs"), "Save Theme &As ...", QKeySequence("Shift+Ctrl+S")},
        {Control<QAction>(form, "mfExportXML"), "&Export XML Lines ...", {}},
        {Control<QAction>(form, "mfExit"), "E&xit Velmora", {}},
        {Control<QAction>(form, "CBCopyPortrait"), "Copy &Portrait Preview", QKeySequence("Ctrl+F5")},
        {Control<QAction>(form, "CBCopyLandscape"), "Copy &Landscape Preview", QKeySequence("Ctrl+F6")},
        {Control<QAction>(form, "CBCopySearch"), "Copy &Search Preview", QKeySequence("Ctrl+F7")},
        {Control<QAction>(form, "CBCopyXML"), "Copy &XML Lines", QKeySequence("Ctrl+F8")},
        {Control<QAction>(form, "mvShowImg"), "Show &Images", QKeySequence("F10")},
        {Control<QAction>(form, "mvPreview"), "Preview &All Screens...", QKeySequence("Ctrl+P")},
        {Control<QAction>(form, "mvPortrait"), "P&ortrait", QKeySequence("F5")},
        {Control<QAction>(form, "mvLandscape"), "La&ndscape", QKeySequence("F6")},
        {Control<QAction>(form, "mvSearch"), "Sea&rch", QKeySequence("F7")},
        {Control<QAction>(form, "mvXML"), "X&ML Lines", QKeySequence("F8")},
        {Control<QAction>(form, "mhAbout"), "About ...", {}},
    };
    // Captions are compared with their ampersands, so the access key is checked along with the
    // text. An empty key sequence stands for an item without a shortcut.
    for (const auto& i : items) {
      QCOMPARE(i.item->text(), QString::fromLatin1(i.caption));
      QCOMPARE(i.item->shortcut(), i.keys);
    }
    // In the starting view the export submenu shows only the three screen previews.
    QCOMPARE(Control<QMenu>(form, "mfExport")->title(), QStringLiteral("Save Pre&view of"));
    QCOMPARE(VisibleItems(Control<QMenu>(form, "mfExport")),
             (QStringList{"mfExportPortrait", "mfExportLandscape", "mfExportSearch"}));

    // Every item of File, Edit and View (and their submenus) has an access
    // key of its own within its menu.
    std::function<void(QMenu*)> check = [&](QMenu* menu) {
      // Each call keeps its own set, so a key must be unique only among the items of one menu
      // level; a submenu may reuse a key of its parent.
      QSet<QChar> keys;
      for (QAction* a : menu->actions()) {
        // Separators have no key. Items whose caption starts with an ampersand and a digit are
        // passed over without being counted.
        if (a->isSeparator() || (a->text().startsWith(QLatin1Char('&')) && a->text()[1].isDigit())) continue;
        const qsizetype at = a->text().indexOf(QLatin1Char('&'));
        // Every other item needs an ampersand with a character after it. A caption with none, or
        // one ending in the ampersand, fails with the caption as the message.
        QVERIFY2(at >= 0 && at + 1 < a->text().size(), qPrintable(a->text()));
        // Lower-cased, so "&New" and "&new" would clash on the key "n".
        const QChar key = a->text()[at + 1].toLower();
        QVERIFY2(!keys.contains(key), qPrintable(a->text()));
        keys.insert(key);
        // The item's own key is recorded in this menu first, and then its submenu is checked with
        // a fresh set.
        if (a->menu()) check(a->menu());
      }
    };
    for (QMenu* menu :
         {Control<QMenu>(form, "mFile"), Control<QMenu>(form, "mEdit"), Control<QMenu>(form, "mView")})
      check(menu);
  }

  // View > Zoom: the screen and its frame grow by whole factors, each pixel a
  // block of equal pixels; exports stay 1:1; the zoom is kept.
  void zoomScalesTheScreenPixelExactly() {
    TMainForm& form = h_.Open();
    QVERIFY(h_.Activate());
    // Starts at 100 % because this case puts the stored zoom back to 100 % before it ends.
    QCOMPARE(form.Screens().Zoom(), 1);
    QVERIFY(Control<QAction>(form, "mvZoom100")->isChecked());
    Control<QAction>(form, "mvZoom200")->trigger();
    QCOMPARE(form.Screens().Zoom(), 2);
    // At 200 % the 240x320 portrait screen becomes 480x640 and the 360x360 frame becomes 720x720.
    QCOMPARE(Control<TScreenView>(form, "pPreview")->size(), QSize(480, 640));
    QCOMPARE(Control<TFrameView>(form, "Shadow")->size(), QSize(720, 720));
    const Bitmap32& picture = Control<TScreenView>(form, "pPreview")->Picture();
    const QImage shown = Control<TScreenView>(form, "pPreview")->grab().toImage();
    QCOMPARE(shown.size(), QSize(480, 640));
    bool exact = true;
    // Each shown pixel must equal the source pixel at half its coordinates, so (5,7) on screen
    // compares with (2,3) of the picture. Alpha is forced to full on both sides, so only colour
    // counts, and the loops stop at the first mismatch.
    for (int y = 0; y < shown.height() && exact; ++y)
      for (int x = 0; x < shown.width() && exact; ++x)
        exact = (shown.pixel(x, y) | 0xFF000000u) == (picture.Pixel(x / 2, y / 2) | 0xFF000000u);
    QVERIFY(exact);
    // The screen sits in its frame as at 100 %, only larger.
    QCOMPARE(Control<TScreenView>(form, "pPreview")->pos() - Control<TFrameView>(form, "Shadow")->pos(),
             QPoint(120, 40));
    Bitmap32 exported;
    // Rendering for export ignores the zoom and keeps the screen's own 240-pixel width.
    form.Screens().RenderLayers(ScreenId::Portrait, exported);
    QCOMPARE(exported.Width(), 240);
    // The zoom is written to the settings as soon as it changes.
    QCOMPARE(h_.store.Read(kZoom), 2);

    // Keys: Ctrl+Plus (or Ctrl+=) up to 300 %, Ctrl+Minus down, Ctrl+0 back to 100 %.
    QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(form.Screens().Zoom(), 3);
    // The landscape screen at 300 %: 320x240 times three is 960x720.
    QCOMPARE(Control<TScreenView>(form, "lPreview")->size(), QSize(960, 720));
    QVERIFY(!Control<QAction>(form, "mvZoomIn")->isEnabled());
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form.Screens().Zoom(), 2);
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form.Screens().Zoom(), 1);
    QCOMPARE(Control<TScreenView>(form, "pPreview")->size(), QSize(240, 320));
    QCOMPARE(Control<TScreenView>(form, "pPreview")->pos() - Control<TFrameView>(form, "Shadow")->pos(),
             QPoint(60, 20));
    // Zooms in once from 100 %, so the stored value is 200 % when the window closes and reopens.
    Control<QAction>(form, "mvZoomIn")->trigger();

    // The next run opens at the stored zoom.
    h_.Close();
    TMainForm& again = h_.Open();
    QCOMPARE(again.Screens().Zoom(), 2);
    QVERIFY(Control<QAction>(again, "mvZoom200")->isChecked());
    QCOMPARE(Control<TScreenView>(again, "sPreview")->size(), QSize(480, 640));
    // Later cases open on the same settings file, so the stored zoom goes back to 100 %.
    Control<QAction>(again, "mvZoom100")->trigger();  // the other cases share the settings
    QCOMPARE(h_.store.Read(kZoom), 1);
  }

  // Each zoom keeps the window inside the screen's available area, scrolls
  // what does not fit, and 100 % gives back the size the window had there.
  void zoomKeepsTheWindowOnTheScreenAndComesBackToItsSize() {
    TMainForm& form = h_.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The available area of the window's screen, which leaves out taskbars and docks. Every zoom
    // must keep the window's whole frame inside it.
    const QRect room = form.screen()->availableGeometry();
    // The size at 100 %, which must come back once the zoom returns to 100 %.
    const QSize plain = form.size();
    auto* scroll = Control<QScrollArea>(form, "MainFormScroll");
    QVERIFY(scroll);
    // Goes 200, 300 and back to 200, so shrinking the zoom is checked as well as growing it.
    for (const char* zoom : {"mvZoom200", "mvZoom300", "mvZoom200"}) {
      Control<QAction>(form, zoom)->trigger();
      QApplication::processEvents();
      QVERIFY2(room.contains(form.frameGeometry()), zoom);
      // The frame and the screens can all be scrolled to.
      const QWidget* client = scroll->widget();
      const QRect frame = Control<TFrameView>(form, "Shadow")->geometry();
      // The scrolled client must reach past the frame's last column and row. right()+1 is x plus
      // width, so a frame at x 40 that is 720 wide needs a client at least 760 wide.
      QVERIFY2(client->width() >= frame.right() + 1 && client->height() >= frame.bottom() + 1, zoom);
      // A bar scrolls exactly the part of the client the viewport does not show, and not at all
      // when the client fits. A 1000-pixel client in a 900-pixel viewport gives a maximum of 100.
      QCOMPARE(scroll->horizontalScrollBar()->maximum(),
               std::max(0, client->width() - scroll->viewport()->width()));
      QCOMPARE(scroll->verticalScrollBar()->maximum(),
               std::max(0, client->height() - scroll->viewport()->height()));
    }
    // The screen is smaller than 300 % needs: some of it scrolls.
    Control<QAction>(form, "mvZoom300")->trigger();
    QApplication::processEvents();
    // Scrolling at 300 % is required only on an available area narrower than 1600 pixels; wider
    // areas skip the check.
    if (room.width() < 1600)
      QVERIFY(scroll->horizontalScrollBar()->maximum() > 0 || scroll->verticalScrollBar()->maximum() > 0);
    Control<QAction>(form, "mvZoom100")->trigger();
    QApplication::processEvents();
    // Back at 100 % the window has exactly the size it had before any zoom, and neither bar can
    // scroll.
    QCOMPARE(form.size(), plain);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    // The frame at 100 % is 360x360, the size the 200 % and 300 % steps multiply.
    QCOMPARE(Control<TFrameView>(form, "Shadow")->size(), QSize(360, 360));
  }

  // A second editor window opens offset from the first, not on top of it;
  // once the first is gone the next one takes its place again.
  void aSecondWindowOpensOffsetFromTheFirst() {
    TMainForm& first = h_.Open();
    const QRect room = first.screen()->availableGeometry();
    // Closing the window stores this placement, which the reopened window takes.
    first.setGeometry(room.x() + 7, room.y() + 9, 781, 503);
    h_.Close();
    TMainForm& reopened = h_.Open();
    // The place the reopened window took from the settings; the second window is measured against
    // it.
    const QRect firstPlace = reopened.geometry();
    {
      FakeDialogs otherDialogs;
      // A second window on the same settings while the first is still open. It must sit lower and
      // further right than the first, inside the available area, at the same size.
      TMainForm second(otherDialogs, h_.store);
      QVERIFY(second.x() > firstPlace.x());
      QVERIFY(second.y() > firstPlace.y());
      QVERIFY(room.contains(second.frameGeometry()));
      QCOMPARE(second.size(), firstPlace.size());
    }
    h_.Close();
    // With the second window gone and the first closed again, the next window opens exactly where
    // the first was.
    QCOMPARE(h_.Open().geometry().topLeft(), firstPlace.topLeft());
  }

  // "Tessaly on the Web" opens the page; with no browser it says so.
  void tessalyOnTheWebOpensThePageOrSaysItCannot() {
    TMainForm& form = h_.Open();
    // The fake browser reports success: one page is recorded and no message appears.
    h_.dialogs.browserOpens = true;
    Control<QAction>(form, "mhTessaly")->trigger();
    QCOMPARE(h_.dialogs.webPages.size(), std::size_t{1});
    QVERIFY(h_.dialogs.webPages.front().startsWith(QStringLiteral("https://")));
    QVERIFY(h_.dialogs.shown.empty());
    h_.dialogs.browserOpens = false;
    Control<QAction>(form, "mhTessaly")->trigger();
    // When the browser fails, exactly one message is shown, and it contains the address that could
    // not be opened.
    QCOMPARE(h_.dialogs.shown.size(), std::size_t{1});
    QVERIFY(h_.dialogs.shown.front().text.contains(h_.dialogs.webPages.front()));
    h_.dialogs.webPages.clear();
  }

  void viewsSwitchByKeyMenuAndButton_data() {
    QTest::addColumn<int>("view");
    // Five views, 0 to 4, each reached four ways, which gives 20 rows.
    QTest::addColumn<int>("how");  // 0 key, 1 menu item, 2 tool-bar click, 3 Tab to the button and Space
    for (int view = 0; view < 5; ++view)
      for (int how = 0; how < 4; ++how) QTest::addRow("view %d by %d", view, how) << view << how;
  }

  void viewsSwitchByKeyMenuAndButton() {
    QFETCH(int, view);
    QFETCH(int, how);
    TMainForm& form = h_.Open();
    QVERIFY(h_.Activate());
    // Start from another view so the switch has something to do.
    form.ToolBtnClick(view >= 3 ? Control<TToolButton>(form, "btnPortrait")
                                : Control<TToolButton>(form, "btnXML"));

    // These arrays are all indexed by view: the key (F5 to F9), menu item, tool button, page,
    // screen control, caption and right-click items.
    const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
    QAction* items[] = {Control<QAction>(form, "mvPortrait"), Control<QAction>(form, "mvLandscape"),
                        Control<QAction>(form, "mvSearch"), Control<QAction>(form, "mvXML"),
                        Control<QAction>(form, "mvElements")};
    TToolButton* buttons[] = {Control<TToolButton>(form, "btnPortrait"),
                              Control<TToolButton>(form, "btnLandscape"),
                              Control<TToolButton>(form, "btnSearch"), Control<TToolButton>(form, "btnXML"),
                              Control<TToolButton>(form, "btnElements")};
    QWidget* pages[] = {Control<QWidget>(form, "tsPortrait"), Control<QWidget>(form, "tsLandscape"),
                        Control<QWidget>(form, "tsSearch"), Control<QWidget>(form, "tsXML"),
                        Control<QWidget>(form, "tsElements")};
    // The XML and All Elements views have no screen control; their null entries skip the screen
    // visibility check.
    TScreenView* screens[] = {Control<TScreenView>(form, "pPreview"), Control<TScreenView>(form, "lPreview"),
                              Control<TScreenView>(form, "sPreview"), nullptr, nullptr};
    const char* captions[] = {"Portrait", "Landscape", "Search", "XML Lines", "All Elements"};
    // Views 3 and 4 expect the Portrait items because they started from the Portrait view and
    // leave the menu as it was.
    const QStringList popup[] = {{"SavePortrait", "pCopy2CB"},
                                 {"SaveLandscape", "lCopy2CB"},
                                 {"SaveSearch", "sCopy2CB"},
                                 {"SavePortrait", "pCopy2CB"},
                                 {"SavePortrait", "pCopy2CB"}};
    if (how == 0) QTest::keyClick(&form, keys[view]);
    if (how == 1) items[view]->trigger();
    if (how == 2) QTest::mouseClick(buttons[view], Qt::LeftButton);
    if (how == 3) {
      // The buttons follow each other in the Tab order.
      Control<TToolButton>(form, "btnPortrait")->setFocus(Qt::TabFocusReason);
      // The Tab presses count from the Portrait button, so reaching view 3 takes three presses.
      for (int i = 0; i < view; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), buttons[view]);
      QTest::keyClick(buttons[view], Qt::Key_Space);
    }

    QCOMPARE(Control<QStackedWidget>(form, "PageControl1")->currentWidget(), pages[view]);
    QCOMPARE(Control<QLabel>(form, "Label1")->text(), QString::fromLatin1(captions[view]));
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(buttons[i]->Pressed(), i == view);
      // Only the pressed button has a bold caption.
      QCOMPARE(buttons[i]->CaptionFont(false).bold(), i == view);
      if (screens[i]) QCOMPARE(screens[i]->isVisible(), i == view);
    }
    // The frame is shown only for the three screen views.
    QCOMPARE(Control<TFrameView>(form, "Shadow")->isVisible(), view < 3);
    // The XML and All Elements views leave the right-click menu as the previous view had it.
    QCOMPARE(VisibleItems(Control<QMenu>(form, "PopupMenu2")), popup[view]);
    if (view < 3) {
      const ScreenSpec& layout = screens[view]->Stack().Layout();
      const Bitmap32 frame = LoadResourcePicture(layout.frame);
      QCOMPARE(Control<TFrameView>(form, "Shadow")->Picture(), frame);
      // The screen covers the frame's window exactly.
      const QPoint frameWindow = Control<TFrameView>(form, "Shadow")->pos() +
                                 QPoint((360 - frame.Width()) / 2 + 20, (360 - frame.Height()) / 2 + 20);
      QCOMPARE(screens[view]->geometry(), QRect(frameWindow, QSize(layout.width, layout.height)));
    }
  }

  void showImagesPutsThePictureUnderPortraitAndSearchOnly() {
    TMainForm& form = h_.Open();
    Bitmap32 picture(240, 320);
    picture.Fill(0x80FF0000u);  // alpha is ignored: the picture lies opaque
    // The image file name is program-wide state. It is cleared at the end so later cases find no
    // background image.
    SetImageFileName(0, "back.png");
    form.Session().SetBackgroundImage(0, picture, "back.png (PNG, 240x320, 1.0 kb)");

    Bitmap32 out;
    // (200,10) shows nothing but the bottom layer on both screens.
    form.Screens().RenderLayers(ScreenId::Portrait, out);
    // At (200,10) only the bottom layer shows: opaque red on Portrait and Search with the 0x80
    // alpha dropped, while Landscape stays black at (160,20).
    QCOMPARE(out.Pixel(200, 10), 0xFFFF0000u);
    form.Screens().RenderLayers(ScreenId::Search, out);
    QCOMPARE(out.Pixel(200, 10), 0xFFFF0000u);
    form.Screens().RenderLayers(ScreenId::Landscape, out);
    QCOMPARE(out.Pixel(160, 20), 0xFF000000u);

    QVERIFY(h_.Activate());
    // F10 clears Show Images, and the portrait pixel falls back to black.
    QTest::keyClick(&form, Qt::Key_F10);
    QVERIFY(!Control<QAction>(form, "mvShowImg")->isChecked());
    form.Screens().RenderLayers(ScreenId::Portrait, out);
    QCOMPARE(out.Pixel(200, 10), 0xFF000000u);

    // Toggling through the screens object rather than the menu still moves the menu's check mark.
    form.Screens().SetShowImages(!form.Screens().ShowImages());
    QVERIFY(Control<QAction>(form, "mvShowImg")->isChecked());
    form.Screens().RenderLayers(ScreenId::Portrait, out);
    QCOMPARE(out.Pixel(200, 10), 0xFFFF0000u);
    SetImageFileName(0, "");
  }

  void screensShowExactlyWhatRenderLayersGives() {
    TMainForm& form = h_.Open();
    // A half-transparent picture shows whether layer 0 lies opaque.
    Bitmap32 picture(240, 320);
    picture.Fill(0x80FF0000u);
    SetImageFileName(0, "back.png");
    form.Session().SetBackgroundImage(0, picture, "back.png");
    SetElementColor(3, 0x3366CC);
    // The three screens are redrawn after the colour and picture change, so the controls show the
    // same state RenderLayers computes.
    form.Screens().DrawPortrait();
    form.Screens().DrawLandscape();
    form.Screens().DrawSearch();
    for (ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search}) {
      Bitmap32 out;
      form.Screens().RenderLayers(id, out);
      // Both sides are compared as RGB32, so only colour decides equality, not alpha.
      const QImage rendered = BitmapView(out).convertToFormat(QImage::Format_RGB32);
      QVERIFY2(Grab(form.Screens().ScreenControl(id)) == rendered,
               form.Screens().ScreenControl(id)->objectName().toLatin1());
    }
    SetImageFileName(0, "");
  }

  void gifFrameSmallerThanItsScreenSitsAtItsOwnSize() {
    // A 4x3 frame on a GIF whose logical screen is 240x320: the window shows
    // it at the top-left at its own size, as every export does, and the
    // background colour everywhere else.
    TMainForm& form = h_.Open();
    // The portrait screen before any picture, for comparing pixels inside and outside the small
    // frame.
    Bitmap32 plain;
    form.Screens().RenderLayers(ScreenId::Portrait, plain);
    std::string gif = ReadFile(VELMORA_FIXTURES "/images/small-frame.gif");
    // Bytes 6 to 9 of a GIF hold its logical screen width and height, little-endian. 240,0 is 240,
    // and 0x40,1 is 0x140, which is 320.
    gif[6] = char(240);
    gif[7] = 0;
    gif[8] = 0x40;
    gif[9] = 1;
    TempDir dir("velmora-gif-");
    WriteFile(dir.Path("small.gif"), gif);
    form.Background(0).Import(QString::fromStdString(dir.Path("small.gif")));
    // The picture keeps the frame's own 4-pixel width rather than the 240 of the logical screen.
    QCOMPARE(form.Session().Picture(0).Width(), 4);
    QVERIFY(form.Screens().ShowImages());

    Bitmap32 out;
    form.Screens().RenderLayers(ScreenId::Portrait, out);
    // (150,150) lies outside the 4x3 frame and matches the plain screen. (3,2) is the frame's last
    // column and row, so it lies inside the frame and differs.
    QCOMPARE(out.Pixel(150, 150), plain.Pixel(150, 150));
    QVERIFY(out.Pixel(3, 2) != plain.Pixel(3, 2));
    QCOMPARE(Grab(Control<TScreenView>(form, "pPreview")),
             BitmapView(out).convertToFormat(QImage::Format_RGB32));
    SetImageFileName(0, "");
  }

  void titleAndSaveFollowTheModifiedFlag() {
    TMainForm& form = h_.Open();
    form.Session().SetModified(true);
    // A modified theme puts an asterisk on each side of the name.
    QCOMPARE(form.windowTitle(), QStringLiteral("* (untitled) * - Velmora"));
    QVERIFY(Control<QAction>(form, "mfSave")->isEnabled());
    form.Session().SetModified(false);
    QCOMPARE(form.windowTitle(), QStringLiteral("(untitled) - Velmora"));
    QVERIFY(!Control<QAction>(form, "mfSave")->isEnabled());
  }

  void closeAsksOnlyWhenModified_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questions");
    // A clean theme closes with no question. A modified one asks once and closes only on Yes.
    QTest::newRow("clean") << false << false << true << 0;
    QTest::newRow("modified, yes") << true << true << true << 1;
    QTest::newRow("modified, no") << true << false << false << 1;
  }

  void closeAsksOnlyWhenModified() {
    QFETCH(bool, modified);
    QFETCH(bool, answer);
    QFETCH(bool, closes);
    QFETCH(int, questions);
    TMainForm& form = h_.Open();
    form.Session().SetModified(modified);
    // One queued answer to the Yes/No question; the clean row never uses it.
    h_.dialogs.yesNoAnswers = {answer};
    Control<QAction>(form, "mfExit")->trigger();
    // A closed window is a hidden one.
    QCOMPARE(!form.isVisible(), closes);
    QCOMPARE(h_.dialogs.Count(FakeDialogs::Kind::Question), questions);
    if (questions) {
      const auto& q = *h_.dialogs.Last();
      QCOMPARE(q.icon, MessageKind::Warning);
      QCOMPARE(q.buttons, QStringLiteral("Yes|No"));
      // The question's lines are separated by \r, with blank lines written as \r\r.
      QCOMPARE(q.text, QStringLiteral("WARNING! The document 'untitled' has changed.\r"
                                      "All your edits will be lost if you'll continue.\r\r"
                                      "Would you like to close the Velmora?\r\r"
                                      "Press NO if you want to save edits before continue"));
    }
    // A refused close changes nothing.
    QCOMPARE(form.Session().Modified(), modified);
  }

  void resizeKeepsTheFrameCentredAndTheMinimumSize() {
    TMainForm& form = h_.Open();
    // Shrinking below the minimum leaves the window at least 780x500.
    form.resize(100, 100);
    QVERIFY(form.width() >= 780 && form.height() >= 500);
    const int shadowTop = Control<TFrameView>(form, "Shadow")->y();
    const int pTop = Control<TScreenView>(form, "pPreview")->y();
    const int lTop = Control<TScreenView>(form, "lPreview")->y();
    for (int width : {900, 1201}) {
      form.resize(width, 700);
      const int client = form.centralWidget()->width();
      // The frame's left edge comes from the central widget's width: a 900-pixel client gives
      // (900+8+393-360)/2 = 470.
      const int left = (client + 8 + 393 - 360) / 2;
      QCOMPARE(Control<TFrameView>(form, "Shadow")->pos(), QPoint(left, shadowTop));
      // Portrait and Search share a spot 60 pixels right of the frame, and Landscape sits 20
      // pixels right of it. The tops stay put through the resizes.
      QCOMPARE(Control<TScreenView>(form, "pPreview")->pos(), QPoint(left + 60, pTop));
      QCOMPARE(Control<TScreenView>(form, "sPreview")->pos(), QPoint(left + 60, pTop));
      QCOMPARE(Control<TScreenView>(form, "lPreview")->pos(), QPoint(left + 20, lTop));
    }
    // Portrait sits 20 pixels below the frame's top and Landscape 60.
    QCOMPARE(shadowTop, 72);
    QCOMPARE(pTop, 92);
    QCOMPARE(lTop, 132);
  }

  void placementComesBackOnTheNextRun() {
    TMainForm& first = h_.Open();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed relative to the primary screen's available area. Closing stores the geometry, and the
    // next Open must take it unchanged.
    const QRect placed(work.x() + 7, work.y() + 9, 781, 503);
    first.setGeometry(placed);
    h_.Close();
    TMainForm& second = h_.Open();
    QCOMPARE(second.geometry(), placed);
  }

  void anUnwritableStoreIsReportedOnceAndTheEditorStillStarts() {
    // A plain file where the store's folder should be: every write is refused.
    const QString blocker = h_.temp.File("blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The path to the store's file runs through a plain file, so the file can never be created.
    const SettingsStore refusing(blocker + "/Velmora.conf");
    {
      TMainForm form(h_.dialogs, refusing);
      QVERIFY(form.isVisible());
      const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
      // With no stored placement, the window opens 15 pixels in from the top-left of the work
      // area.
      QCOMPARE(form.frameGeometry().topLeft(), work.topLeft() + QPoint(15, 15));  // the default place
      // The first failed write, that of the window placement, is reported as one error message.
      QCOMPARE(h_.dialogs.Count(FakeDialogs::Kind::Message), 1);
      QCOMPARE(h_.dialogs.Last()->icon, MessageKind::Error);
      QVERIFY(h_.dialogs.Last()->text.startsWith("Cannot store the setting 'MainFormPos'"));

      // The preview window starts on its defaults, opens and closes, each
      // time failing to store something, without a word more.
      TMainFormPreviewHost host(form);
      TPreviewForm preview(host, refusing, &form);
      QCOMPARE(preview.FormatIndex(), kPreviewFormatPng);
      QCOMPARE(preview.Quality(), 75);
      // Runs twice, so repeated failed writes from the preview are seen to stay silent too.
      for (int i = 0; i < 2; ++i) {
        preview.PrepareOpen();
        preview.show();
        preview.Close1->trigger();
        QVERIFY(!preview.isVisible());
      }
      form.resize(900, 700);
    }
    // After the window is destroyed there is still only the one message.
    QCOMPARE(h_.dialogs.Count(FakeDialogs::Kind::Message), 1);
  }

  void wheelMovesTheColourPageByTheDelta() {
    TMainForm& form = h_.Open();
    // A 2000-pixel-high child makes the portrait colour page scrollable.
    auto* tall = new QWidget(Control<TScrollBox>(form, "sbPortrait")->Content());
    tall->setGeometry(0, 0, 300, 2000);
    tall->show();
    QScrollBar* bar = Control<TScrollBox>(form, "sbPortrait")->verticalScrollBar();
    QVERIFY(bar->maximum() > 300);
    const auto wheel = [&](int delta) {
      // A wheel event at (10,10) of the viewport with only a vertical angle delta; a negative
      // delta scrolls down.
      QWheelEvent e(QPointF(10, 10),
                    Control<TScrollBox>(form, "sbPortrait")->viewport()->mapToGlobal(QPointF(10, 10)), {},
                    {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(Control<TScrollBox>(form, "sbPortrait")->viewport(), &e);
    };
    // The bar moves by the delta in pixels: -120 gives 120, a further -240 gives 360, and +12000
    // stops at the top, 0.
    wheel(-120);
    QCOMPARE(bar->value(), 120);
    wheel(-240);
    QCOMPARE(bar->value(), 360);
    wheel(120 * 100);
    QCOMPARE(bar->value(), 0);
  }

  void aboutBoxAndPreviewHook() {
    TMainForm& form = h_.Open();
    TAboutForm about(&form);
    form.SetAboutForm(&about);
    bool wasShown = false;
    // The menu item runs the about box modally, so this timer fires inside its event loop. It
    // records that the box is visible and modal and then calls frmClick, after which the trigger
    // call returns.
    QTimer::singleShot(0, &about, [&] {
      wasShown = about.isVisible() && about.isModal();
      about.frmClick();
    });
    Control<QAction>(form, "mhAbout")->trigger();
    QVERIFY(wasShown);

    // Counts previewRequested signals; each trigger of the preview item emits one.
    QSignalSpy previews(&form, &TMainForm::previewRequested);
    Control<QAction>(form, "mvPreview")->trigger();
    QCOMPARE(previews.count(), 1);
    {
      // A receiver that is gone is disconnected: nothing happens.
      QObject receiver;
      // Qt breaks a connection when its receiver is destroyed, so this lambda is gone by the next
      // trigger.
      connect(&form, &TMainForm::previewRequested, &receiver, [] { QFAIL("reached a dead receiver"); });
    }
    Control<QAction>(form, "mvPreview")->trigger();
    QCOMPARE(previews.count(), 2);
    QVERIFY(h_.dialogs.shown.empty());
  }
};

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
