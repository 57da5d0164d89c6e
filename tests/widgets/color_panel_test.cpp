// TColorPanel: layout and stacking, property rules, typing into the slot
// edits, the swatch click and the fade band.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "tests/support/fake_dialogs.h"
#include "tests/support/masked_edit_input.h"
#include "widgets/color_panel.h"
#include "widgets/color_swatch.h"
#include "widgets/masked_edit.h"
#include "widgets/warning_mark.h"

using namespace velmora;

namespace {

// TColor keeps red in its low byte and blue in the third, as the rgb helper in gradientBandStripes
// unpacks it, so 0x0000FF is red and the slot edits show it as "FF0000".
constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// One colorChanged emission as recorded by Record; the defaulted equality lets QCOMPARE compare
// whole vectors of them in emission order.
struct Change {
  int index;
  TColor color;
  bool operator==(const Change&) const = default;
};

// A panel whose owner answers from a colour table, as the main window's do.
class OwnedPanel : public TColorPanel {
 public:
  using TColorPanel::TColorPanel;
  // Set by MakePanel after construction, so anything the constructor asks of the owner still gets
  // the base answer.
  std::function<TColor(int)> ask;  // empty: the panel's own answer

 protected:
  // Forwards the panel's owner query to ask when one is set; otherwise the base answer, which
  // slotIndexHidesShowsAndAsksOwner shows to be black.
  TColor ExternalColor(int index) override { return ask ? ask(index) : TColorPanel::ExternalColor(index); }
};

}  // namespace

// Each test function gets a fresh window from init, so panels stack from the top of a new
// container and every Change starts from an empty list.
class ColorPanelTest : public QObject {
  Q_OBJECT

 private:
  // Shared fake for beeps, messages and colour dialogs; init clears its counters before each test.
  FakeDialogs dialogs;
  std::unique_ptr<QWidget> window;
  QWidget* box = nullptr;  // the container panels stack in
  // A plain focus target outside the panels, so moving the focus to it makes a slot edit lose the
  // focus and commit or refuse its text.
  QLineEdit* other = nullptr;
  std::vector<Change> changes;
  // Read with operator[], so an index with no entry answers 0 (black) and is added to the map, as
  // for MakePanel(0, -1).
  std::map<int, TColor> store;  // the owner's colours by item index

  // Builds an owned panel at the container's running y and hooks it to changes and store; the two
  // index arguments become Color1Index and Color2Index, so MakePanel(4, 3) puts item 4 in slot 1
  // and item 3 in slot 2.
  TColorPanel* MakePanel(int index1, int index2, const QString& warning = {}) {
    auto* panel = new OwnedPanel(box, dialogs, QStringLiteral("Caption"), index1, index2,
                                 QStringLiteral("Shadow"), QStringLiteral("Text"), warning);
    Record(panel);
    // Wired only after the constructor has run, which is why secondConstructorLeavesColoursBlack
    // sees black colours and no events.
    panel->ask = [this](int index) { return store[index]; };
    panel->show();
    return panel;
  }
  // Appends every colorChanged of the panel to changes, dropping the sender argument.
  void Record(TColorPanel* panel) {
    connect(panel, &TColorPanel::colorChanged, this, [this](TColorPanel*, int index, TColor color) {
      changes.push_back({index, color});
    });
  }
  // Finds a descendant by object name; the layout tests depend on the panel naming its parts this
  // way.
  template <typename T>
  T* Child(QWidget* panel, const char* name) {
    return panel->findChild<T*>(QLatin1String(name));
  }
 private slots:
  void init() {
    dialogs.Clear();
    changes.clear();
    // Items 3, 4 and 5 have colours; any other index reads black through operator[].
    store = {{3, kGreen}, {4, kBlue}, {5, 0x123456}};
    window = std::make_unique<QWidget>();
    window->resize(400, 600);
    box = new QWidget(window.get());
    box->setGeometry(0, 0, 400, 560);
    other = new QLineEdit(window.get());
    other->setGeometry(0, 570, 100, 21);
    window->show();
    // Key clicks and focus changes in the tests only reach the widgets once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  // Deleting the window deletes the box, the other edit and every panel made on it.
  void cleanup() { window.reset(); }

  void newPanelDefaults() {
    TColorPanel::SetContainerRunningY(box, 20);
    auto* panel = new TColorPanel(box, dialogs);
    // A panel without warning or bottom border is 56 high, so the running y moves from 20 to 76.
    QCOMPARE(panel->geometry(), QRect(0, 20, 360, 56));
    QCOMPARE(TColorPanel::ContainerRunningY(box), 76);
    QCOMPARE(panel->Color1Index(), 0);
    QCOMPARE(panel->Color2Index(), 0);
    QCOMPARE(panel->ColorDlg(), nullptr);

    struct Expect {
      const char* name;
      QRect rect;
    };
    // Slot 2 sits on the left and slot 1 on the right; each edit is followed by its 25-pixel
    // swatch six pixels further right.
    const Expect fixed[] = {{"topBorder", {8, 0, 353, 2}},    {"bottomBorder", {8, 56, 353, 2}},
                            {"slot2Edit", {102, 25, 50, 21}}, {"slot2Swatch", {158, 23, 25, 25}},
                            {"slot1Edit", {276, 25, 50, 21}}, {"slot1Swatch", {332, 23, 25, 25}}};
    for (const Expect& e : fixed) QCOMPARE(Child<QWidget>(panel, e.name)->geometry(), e.rect);
    QVERIFY(!Child<QWidget>(panel, "topBorder")->isHidden());
    QVERIFY(Child<QWidget>(panel, "bottomBorder")->isHidden());
    QVERIFY(Child<QWidget>(panel, "warningLabel")->isHidden());
    QCOMPARE(Child<QLabel>(panel, "captionLabel")->pos(), QPoint(8, 8));

    for (int slot : {1, 2}) {
      auto* label = Child<QLabel>(panel, slot == 1 ? "slot1Label" : "slot2Label");
      QCOMPARE(label->text(), QStringLiteral("Color #"));
      // Labels are right-aligned two pixels left of their edits, which start at 102 and 276.
      QCOMPARE(label->x() + label->width(), slot == 1 ? 274 : 100);
      QCOMPARE(label->y(), 29);
      QCOMPARE(panel->SlotEdit(slot)->Text(), QStringLiteral("000000"));
      QCOMPARE(panel->SlotEdit(slot)->EditMask(), QStringLiteral("AAAAAA;#; "));
      QCOMPARE(panel->SlotSwatch(slot)->Color(), TColor{0});
      QCOMPARE(panel->SlotSwatch(slot)->focusPolicy(), Qt::NoFocus);
    }
    // Tab runs from the left slot to the right one.
    panel->show();
    // Slot 2 is the left slot, so Tab from its edit must land in slot 1's edit.
    panel->SlotEdit(2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(panel->SlotEdit(2), Qt::Key_Tab);
    QVERIFY(panel->SlotEdit(1)->hasFocus());
  }

  // The bottom border adds 2 to the 56-pixel base and a warning adds 13; the border line sits at
  // the old bottom, 56 or 69.
  void heightsAndStacking_data() {
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bottomTop");
    QTest::newRow("plain") << "" << false << 56 << 56;
    QTest::newRow("bottom border") << "" << true << 58 << 56;
    QTest::newRow("warning") << "Mind this" << false << 69 << 69;
    QTest::newRow("warning and bottom border") << "Mind this" << true << 71 << 69;
  }
  // Starts at y 397 to check that placement uses the running y rather than the order or count of
  // panels.
  void heightsAndStacking() {
    QFETCH(QString, warning);
    QFETCH(bool, bottom);
    QFETCH(int, height);
    QFETCH(int, bottomTop);
    TColorPanel::SetContainerRunningY(box, 397);
    TColorPanel* panel = MakePanel(4, 3, warning);
    panel->SetBottomBorder(bottom);
    QCOMPARE(panel->geometry(), QRect(0, 397, 360, height));
    QCOMPARE(TColorPanel::ContainerRunningY(box), 397 + height);
    QCOMPARE(Child<QWidget>(panel, "bottomBorder")->geometry(), QRect(8, bottomTop, 353, 2));
    QCOMPARE(Child<QWidget>(panel, "bottomBorder")->isHidden(), !bottom);
    auto* label = Child<QLabel>(panel, "warningLabel");
    QCOMPARE(label->isHidden(), warning.isEmpty());
    // The warning label keeps its place at (2, 52) whether or not it is shown.
    QCOMPARE(label->geometry().topLeft(), QPoint(2, 52));
    QCOMPARE(label->width(), 356);

    // The next panel sits right below; a later height change moves nobody.
    TColorPanel* next = MakePanel(0, -1);
    QCOMPARE(next->y(), 397 + height);
    panel->SetWarningText(warning.isEmpty() ? QStringLiteral("Now warned") : QString());
    QCOMPARE(next->y(), 397 + height);
    // A height change resets the running y to this panel's new bottom even though next was placed
    // below it, e.g. plain to warned: 397 + 69 = 466, not next's bottom.
    QCOMPARE(TColorPanel::ContainerRunningY(box), panel->y() + panel->height());
  }

  // A warning longer than the panel (a translation) is shown whole on more
  // lines, and the panel and the border under it move down by as much.
  void aLongWarningWrapsAndThePanelGrows() {
    TColorPanel::SetContainerRunningY(box, 0);
    // Twelve repeats are far wider than the 356-pixel label, forcing at least one extra line.
    const QString warning = QStringLiteral("Mind this word ").repeated(12).trimmed();
    TColorPanel* panel = MakePanel(4, 3, warning);
    panel->SetBottomBorder(true);
    auto* label = Child<QLabel>(panel, "warningLabel");
    QCOMPARE(label->text(), warning);
    // A one-line warning label is 13 high; whatever it grows by above that is added to the panel
    // height and the border position.
    const int extra = label->height() - 13;
    QVERIFY2(extra >= label->fontMetrics().height(), qPrintable(QString::number(label->height())));
    // 71 is the one-line height with warning and bottom border, from the heightsAndStacking rows.
    QCOMPARE(panel->height(), 71 + extra);
    QCOMPARE(Child<QWidget>(panel, "bottomBorder")->y(), 69 + extra);
    QCOMPARE(TColorPanel::ContainerRunningY(box), panel->height());
  }

  void rowsStackWithGap() {
    // Four panels as a page lays them out, with a 30-pixel gap before the last.
    TColorPanel* a = MakePanel(13, -1);
    a->SetTopBorder(false);
    TColorPanel* b = MakePanel(1, 8);
    b->SetBottomBorder(true);
    // Moving the running y by hand is how a gap is inserted; the next panel is placed at the new
    // value.
    TColorPanel::SetContainerRunningY(box, TColorPanel::ContainerRunningY(box) + 30);
    TColorPanel* c =
        MakePanel(11, -1, QStringLiteral("Changing this can takes no effects at the actual phone"));
    TColorPanel* d =
        MakePanel(5, 2, QStringLiteral("Changing this can takes no effects at the actual phone"));
    d->SetBottomBorder(true);
    QCOMPARE(a->y(), 0);
    QCOMPARE(b->y(), 56);
    // a is 56 (no border at the bottom), b 58 with its bottom border, then the 30-pixel gap; c
    // with a warning is 69 and d with warning and border is 71.
    QCOMPARE(c->y(), 56 + 58 + 30);
    QCOMPARE(d->y(), 56 + 58 + 30 + 69);
    QCOMPARE(TColorPanel::ContainerRunningY(box), 56 + 58 + 30 + 69 + 71);
    QVERIFY(Child<QWidget>(a, "topBorder")->isHidden());
  }

  // Longer names must grow the labels leftwards, leaving the right edge against the edit.
  void labelsKeepTheirRightEdge() {
    TColorPanel* panel = MakePanel(14, 10);
    panel->SetColor1Name(QStringLiteral("Default gallery"));
    panel->SetColor2Name(QStringLiteral("All galleries"));
    auto* l1 = Child<QLabel>(panel, "slot1Label");
    auto* l2 = Child<QLabel>(panel, "slot2Label");
    QCOMPARE(l1->text(), QStringLiteral("Default gallery #"));
    // The label text is the name followed by " #", and the right edge stays at 274 however long
    // the name is.
    QCOMPARE(l1->x() + l1->width(), 274);
    QCOMPARE(l2->text(), QStringLiteral("All galleries #"));
    QCOMPARE(l2->x() + l2->width(), 100);
    QCOMPARE(panel->Color2Name(), QStringLiteral("All galleries"));
  }

  // Built directly rather than by MakePanel so ask can count how often the owner is consulted;
  // both indices start at 0.
  void slotIndexHidesShowsAndAsksOwner() {
    auto* panel = new OwnedPanel(box, dialogs);
    int asked = 0;
    Record(panel);
    panel->ask = [&](int index) {
      ++asked;
      return store[index];
    };
    panel->show();
    // Setting the index the slot already has neither asks the owner nor emits.
    panel->SetColor2Index(0);  // unchanged: nothing asked
    QCOMPARE(asked, 0);

    panel->SetColor2Index(-1);
    for (const char* name : {"slot2Label", "slot2Edit", "slot2Swatch"})
      QVERIFY(Child<QWidget>(panel, name)->isHidden());
    QVERIFY(!panel->SlotEdit(1)->isHidden());
    QCOMPARE(asked, 0);

    // A new valid index asks the owner once, shows the slot again and emits the index with the
    // answered colour.
    panel->SetColor2Index(5);
    for (const char* name : {"slot2Label", "slot2Edit", "slot2Swatch"})
      QVERIFY(!Child<QWidget>(panel, name)->isHidden());
    QCOMPARE(asked, 1);
    QCOMPARE(panel->Color2(), TColor{0x123456});
    // The edit shows the colour as RRGGBB while TColor keeps red low, so 0x123456 reads "563412".
    QCOMPARE(panel->SlotEdit(2)->Text(), QStringLiteral("563412"));
    QCOMPARE(panel->SlotSwatch(2)->Color(), TColor{0x123456});
    QCOMPARE(changes, (std::vector<Change>{{5, 0x123456}}));

    // A panel whose owner says nothing reads black.
    panel->ask = nullptr;
    // With ask cleared the base answer is used, and it still emits, with colour 0.
    panel->SetColor2Index(6);
    QCOMPARE(panel->Color2(), TColor{0});
    QCOMPARE(changes.back(), (Change{6, 0}));
  }

  // Item 3 in slot 2 and a warning line, so the panel is already 69 high before the slot mark
  // appears.
  void slotWarningMarkFollowsItsSlotAndMovesNothing() {
    TColorPanel* panel = MakePanel(4, 3, QStringLiteral("A warning line"));
    const QRect panelBefore = panel->geometry();
    // The mark is made on first use, so a slot never warned has none.
    QCOMPARE(panel->SlotWarningMark(2), nullptr);  // none made before it is needed
    panel->SetSlotWarning(2, QStringLiteral("first line\nsecond line"));
    WarningMark* mark = panel->SlotWarningMark(2);
    QVERIFY(mark && !mark->isHidden());
    QCOMPARE(mark->toolTip(), QStringLiteral("first line\nsecond line"));
    QCOMPARE(panel->SlotWarning(2), QStringLiteral("first line\nsecond line"));
    QCOMPARE(panel->geometry(), panelBefore);
    // Just left of the label, on the edit's row, whatever the label says.
    for (const QString& name : {QStringLiteral("Text"), QStringLiteral("Selected item")}) {
      panel->SetColor2Name(name);
      auto* label = Child<QLabel>(panel, "slot2Label");
      // Its right edge lies within four pixels left of the label's left edge, so it follows the
      // label as longer names push the label's start leftwards.
      QVERIFY(mark->geometry().right() < label->x());
      QVERIFY(mark->geometry().right() >= label->x() - 4);
      QVERIFY(mark->y() >= panel->SlotEdit(2)->y() &&
              mark->geometry().bottom() <= panel->SlotEdit(2)->geometry().bottom());
    }
    QVERIFY(panel->SlotWarningMark(1) == nullptr);

    // A hidden slot hides its mark; shown again, the mark comes back.
    panel->SetColor2Index(-1);
    QVERIFY(mark->isHidden());
    panel->SetColor2Index(3);
    QVERIFY(!mark->isHidden());
    panel->SetSlotWarning(2, QString());
    QVERIFY(mark->isHidden());
    QCOMPARE(panel->SlotWarning(2), QString());
  }

  // MakePanel's indices are set at construction, yet neither slot takes the owner's colour and
  // nothing is emitted, unlike SetColor2Index later.
  void secondConstructorLeavesColoursBlack() {
    TColorPanel* panel = MakePanel(4, 3);  // handlers wired after construction
    QCOMPARE(panel->Color1(), TColor{0});
    QCOMPARE(panel->Color2(), TColor{0});
    QCOMPARE(panel->Caption(), QStringLiteral("Caption"));
    QCOMPARE(Child<QLabel>(panel, "captionLabel")->text(), QStringLiteral("Caption"));
    QVERIFY(changes.empty());
  }

  // SetColor1 and SetColor2 are how an owner pushes colours in; they emit colorChanged like any
  // user change.
  void externalColourRefresh() {
    TColorPanel* panel = MakePanel(4, 3);
    // The owner pushes its stored colours in, as after loading a theme.
    panel->SetColor1(store[panel->Color1Index()]);
    panel->SetColor2(store[panel->Color2Index()]);
    // Slot 1 is item 4 (blue) and slot 2 item 3 (green), emitted in call order.
    QCOMPARE(changes, (std::vector<Change>{{4, kBlue}, {3, kGreen}}));
    QCOMPARE(panel->SlotEdit(1)->Text(), QStringLiteral("0000FF"));
    QCOMPARE(panel->SlotEdit(2)->Text(), QStringLiteral("00FF00"));
    QCOMPARE(panel->SlotSwatch(1)->Color(), kBlue);
    QCOMPARE(panel->SlotSwatch(2)->Color(), kGreen);

    // The same colours again: no events.
    panel->SetColor1(kBlue);
    panel->SetColor2(kGreen);
    QCOMPARE(changes.size(), std::size_t{2});

    // A receiver changing its copy does not reach the panel.
    connect(panel, &TColorPanel::colorChanged, this, [](TColorPanel*, int, TColor color) {
      // The slot receives the colour by value, so changing it stays local to the receiver.
      color = kRed;
      (void)color;
    });
    // Shows that the panel's colour is the one set, untouched by the receiver above.
    panel->SetColor1(0x010203);
    QCOMPARE(panel->Color1(), TColor{0x010203});
  }

  // Slot 1 starts green so that typing red is a real change.
  void typingAndEnterCommits() {
    TColorPanel* panel = MakePanel(4, 3);
    panel->SetColor1(kGreen);
    changes.clear();
    MaskedEdit* edit = panel->SlotEdit(1);
    // TypeInto comes from the test support header; the trailing "\r" is the Enter that commits the
    // text.
    TypeInto(edit, "ff0000\r");
    QCOMPARE(panel->Color1(), kRed);
    QCOMPARE(changes, (std::vector<Change>{{4, kRed}}));
    QCOMPARE(edit->Text(), QStringLiteral("FF0000"));
    QCOMPARE(dialogs.beeps, 0);

    // The colour it already holds: no event, the text stays as typed.
    TypeInto(edit, "ff0000\r");
    QCOMPARE(changes.size(), std::size_t{1});
    // An unchanged commit leaves the typed case as it is; only a real change rewrites the text in
    // upper case.
    QCOMPARE(edit->Text(), QStringLiteral("ff0000"));

    // Leaving commits too (Tab to the next control).
    TypeInto(edit, "00ff00");
    // A Tab-reason focus change away from the edit is a commit, like Enter; a valid colour raises
    // no message.
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(panel->Color1(), kGreen);
    QCOMPARE(changes.back(), (Change{4, kGreen}));
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 0);
  }

  // Letters outside hex, blanks, '#' and the clipboard shortcuts are each refused with one beep.
  void refusedKeysBeep_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("g") << int(Qt::Key_G) << int(Qt::NoModifier);
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("#") << int(Qt::Key_NumberSign) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
  }
  // The edit starts with its text selected after a Tab focus, so a cut or a typed key would change
  // all of it if accepted.
  void refusedKeysBeep() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TColorPanel* panel = MakePanel(4, 3);
    panel->SetColor1(kBlue);
    changes.clear();
    // Ctrl+V offers the clipboard, which holds no colour here.
    QApplication::clipboard()->setText(QStringLiteral("12345g"));
    MaskedEdit* edit = panel->SlotEdit(1);
    edit->setFocus(Qt::TabFocusReason);
    // Printable keys carry their character, as a real key press would; the Ctrl shortcuts carry
    // none.
    const QString text = key == Qt::Key_NumberSign ? QStringLiteral("#")
                         : key == Qt::Key_Space    ? QStringLiteral(" ")
                         : key == Qt::Key_G        ? QStringLiteral("g")
                                                   : QString();
    // Sent as a raw key event so the modifiers and the text go through exactly as given.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(dialogs.beeps, 1);
    QCOMPARE(edit->Text(), QStringLiteral("0000FF"));
    // The selection survives, so even Ctrl+X removed nothing.
    QVERIFY(edit->hasSelectedText());  // not cut either
    QVERIFY(!edit->Modified());
    QVERIFY(changes.empty());
  }

  // Accepted forms: bare six digits, a leading '#' or "0x" in any case, three digits that each
  // double ("#f80" gives FF8800), and surrounding whitespace; five digits or words are refused.
  void pasteReplacesTheWholeValue_data() {
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("taken");
    QTest::newRow("plain") << QStringLiteral("ff8800") << true;
    QTest::newRow("hash upper") << QStringLiteral("#FF8800") << true;
    QTest::newRow("0x") << QStringLiteral("0xff8800") << true;
    QTest::newRow("short") << QStringLiteral("#f80") << true;
    QTest::newRow("spaces") << QStringLiteral("  ff8800 \n") << true;
    QTest::newRow("five digits") << QStringLiteral("ff880") << false;
    QTest::newRow("word") << QStringLiteral("orange") << false;
  }
  // Every row is run through all three paste routes, each on a new panel.
  void pasteReplacesTheWholeValue() {
    QFETCH(QString, clip);
    QFETCH(bool, taken);
    // In TColor order, with red low, this is the FF8800 of the edit text.
    constexpr TColor kOrange = 0x0088FF;
    // Each way in: Ctrl+V, Shift+Insert and the context menu's command.
    const std::vector<std::function<void(MaskedEdit*)>> ways = {
        [](MaskedEdit* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); },
        [](MaskedEdit* e) { QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier); },
        [](MaskedEdit* e) {
          // A keyboard-reason context menu event asks the edit for its menu at (1, 1).
          QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(1, 1), e->mapToGlobal(QPoint(1, 1)));
          // Runs once the menu's own event loop is running, picks the Paste action by its text and
          // closes the popup; with no popup it does nothing.
          QTimer::singleShot(0, [] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (QAction* a : popup ? popup->actions() : QList<QAction*>())
              if (a->text() == QStringLiteral("&Paste")) a->trigger();
            if (popup) popup->close();
          });
          // sendEvent returns only after the menu has closed, so the checks that follow see the
          // paste.
          QApplication::sendEvent(e, &menu);
        },
    };
    // Each route gets its own panel, deleted at the end of the pass, so colours, changes and beeps
    // do not carry over.
    for (const auto& paste : ways) {
      TColorPanel* panel = MakePanel(4, 3);
      panel->SetColor1(kBlue);
      changes.clear();
      dialogs.beeps = 0;
      QApplication::clipboard()->setText(clip);
      MaskedEdit* edit = panel->SlotEdit(1);
      edit->setFocus(Qt::TabFocusReason);
      edit->setCursorPosition(3);  // a paste at the caret would keep "FF0"
      paste(edit);
      if (taken) {
        // The pasted colour replaces all six characters and is committed at once, so the edit is
        // not left modified.
        QCOMPARE(edit->Text(), QStringLiteral("FF8800"));
        QCOMPARE(panel->Color1(), kOrange);
        QCOMPARE(changes, (std::vector<Change>{{4, kOrange}}));
        QCOMPARE(dialogs.beeps, 0);
        QVERIFY(!edit->Modified());
      } else {
        QCOMPARE(edit->Text(), QStringLiteral("0000FF"));
        QCOMPARE(panel->Color1(), kBlue);
        QVERIFY(changes.empty());
        QCOMPARE(dialogs.beeps, 1);
      }
      // Deleting also hides the panel; the running y still moves on for the next one, which does
      // not matter here.
      delete panel;
    }
  }

  // Slot 1 holds blue, so a failed commit can be told apart from a commit as black.
  void incompleteTextKeepsColourAndIsReported() {
    TColorPanel* panel = MakePanel(4, 3);
    panel->SetColor1(kBlue);
    changes.clear();
    MaskedEdit* edit = panel->SlotEdit(1);
    TypeInto(edit, "12");
    // The two unfilled places show as blanks.
    QCOMPARE(edit->Text(), QStringLiteral("12    "));
    QCOMPARE(panel->SlotSwatch(1)->Color(), TColor{0});  // the swatch follows the text
    QCOMPARE(panel->Color1(), kBlue);                    // the colour does not

    // Enter does not commit it as black: the edit reports it and keeps the focus.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(panel->Color1(), kBlue);
    QVERIFY(changes.empty());
    // One beep and one error message per refused commit; Leaving repeats both.
    QCOMPARE(dialogs.beeps, 1);
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 1);
    QCOMPARE(dialogs.Last()->text, QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
    QCOMPARE(dialogs.Last()->icon, MessageKind::Error);

    // Leaving is refused the same way.
    other->setFocus(Qt::TabFocusReason);
    // The focus is pulled back into the edit, and a second message counts the refusal.
    QVERIFY(edit->hasFocus());
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 2);

    // Escape brings the text back, the swatch follows, leaving commits nothing new.
    QTest::keyClick(edit, Qt::Key_Escape);
    // Escape restores the text of the committed colour, not just the typed part.
    QCOMPARE(edit->Text(), QStringLiteral("0000FF"));
    QCOMPARE(panel->SlotSwatch(1)->Color(), kBlue);
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(other->hasFocus());
    QVERIFY(changes.empty());
    QCOMPARE(panel->Color1(), kBlue);
  }

  // Unlike text typed short, a blank text set by code counts as black when the edit is left.
  void blankTextLeftByCodeBecomesBlack() {
    TColorPanel* panel = MakePanel(4, 3);
    panel->SetColor1(kBlue);
    changes.clear();
    // SetText goes around typing, so no refusal rule runs yet.
    panel->SlotEdit(1)->SetText(QString());
    panel->SlotEdit(1)->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::TabFocusReason);
    // The blank is filled with zeros and item 4 receives black.
    QCOMPARE(panel->SlotEdit(1)->Text(), QStringLiteral("000000"));
    QCOMPARE(changes, (std::vector<Change>{{4, 0}}));
  }

  // SetColor2 puts green in slot 2 first, so the dialog must be offered green.
  void swatchClickOpensDialog() {
    TColorPanel* panel = MakePanel(4, 3);
    panel->SetColor2(kGreen);
    changes.clear();
    other->setFocus();

    // No dialog set: the click does nothing.
    QTest::mouseClick(panel->SlotSwatch(2), Qt::LeftButton);
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Color), 0);
    QVERIFY(other->hasFocus());

    panel->SetColorDlg(&dialogs);
    // The fake answers in order: nullopt cancels the first click, kRed confirms the second.
    dialogs.colorAnswers = {std::nullopt, kRed};
    QTest::mouseClick(panel->SlotSwatch(2), Qt::LeftButton);  // cancelled
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Color), 1);
    // The dialog opens with the slot's current colour.
    QCOMPARE(dialogs.Last()->color, kGreen);
    QCOMPARE(panel->Color2(), kGreen);
    QVERIFY(changes.empty());
    // Even a cancelled dialog leaves the focus in the slot's edit.
    QVERIFY(panel->SlotEdit(2)->hasFocus());

    other->setFocus();
    QTest::mouseClick(panel->SlotSwatch(2), Qt::LeftButton);  // confirmed
    QCOMPARE(panel->Color2(), kRed);
    QCOMPARE(panel->SlotEdit(2)->Text(), QStringLiteral("FF0000"));
    QCOMPARE(panel->SlotSwatch(2)->Color(), kRed);
    // Slot 2 holds item 3, so the event carries index 3.
    QCOMPARE(changes, (std::vector<Change>{{3, kRed}}));
    QVERIFY(panel->SlotEdit(2)->hasFocus());
  }

  // The edit losing the focus while the panel is deleted must neither complain nor commit.
  void destroyedWhileEditing() {
    TColorPanel* panel = MakePanel(4, 3);
    panel->SetColor1(kBlue);
    TypeInto(panel->SlotEdit(1), "ff00");
    delete panel;  // the edit loses the focus on the way: nothing may reach the dying panel
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 0);
    // A complete text is not committed on deletion either, so changes stays empty.
    TColorPanel* complete = MakePanel(4, 3);
    TypeInto(complete->SlotEdit(1), "ff0000");
    changes.clear();
    delete complete;
    QVERIFY(changes.empty());
  }

  // Rows go from 0 (the from colour) to size (the to colour); each channel moves linearly and
  // halves round to even.
  void gradientRowColours_data() {
    QTest::addColumn<uint>("from");
    QTest::addColumn<uint>("to");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("row");
    QTest::addColumn<uint>("want");
    QTest::newRow("top row") << 0x102030u << 0xF0E0D0u << 30 << 0 << 0x102030u;
    QTest::newRow("bottom row") << 0x102030u << 0xF0E0D0u << 30 << 30 << 0xF0E0D0u;
    // 255 × 15 / 30 = 127.5 rounds to 128 (0x80); 5 × 1 / 2 = 2.5 rounds down to 2.
    QTest::newRow("half, odd: up to even") << 0u << 0xFFu << 30 << 15 << 0x80u;
    QTest::newRow("half, even: stays") << 0u << 0x01u << 2 << 1 << 0u;
    QTest::newRow("half, 2.5 -> 2") << 0u << 0x05u << 2 << 1 << 0x02u;
    // Blue falls 255 → 0 over 4 rows: 255 − 63.75 = 191.25, giving 0xBF at row 1.
    QTest::newRow("falling channel") << 0xFF0000u << 0u << 4 << 1 << 0xBF0000u;
    // Low byte 255 → 235 over 30 rows, at row 29: 255 − 20 × 29 / 30 ≈ 235.67, rounding to 0xEC;
    // the other bytes give 0xF1 and 0xFC.
    QTest::newRow("window colour to main window") << 0xFFFFFFu << 0xFCF1EBu << 30 << 29 << 0xFCF1ECu;
  }
  void gradientRowColours() {
    QFETCH(uint, from);
    QFETCH(uint, to);
    QFETCH(int, size);
    QFETCH(int, row);
    QFETCH(uint, want);
    QCOMPARE(TColorPanel::GradientRowColor(from, to, size, row), TColor{want});
  }

  // No second slot, so nothing hides column 359, the panel's rightmost pixel column in its
  // 360-pixel width.
  void gradientBandStripes() {
    TColorPanel* panel = MakePanel(4, -1);
    // Read before the band is set, to know what unpainted rows look like.
    const QRgb background = panel->grab().toImage().pixel(359, 40);
    panel->SetGradient(30, kRed, kBlue);
    const auto pixel = [&](int y) { return panel->grab().toImage().pixel(359, y); };
    // Turns a TColor into the QRgb that grab() returns, red from the low byte.
    const auto rgb = [](TColor c) {
      return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    };
    // Height 56: rows 27, 29, ..., 55 carry the fade, the rows between keep the background.
    QCOMPARE(pixel(26), background);
    // y 27 carries fade row 1 and y 55 row 29, so a y and the fade row it shows differ by 26.
    QCOMPARE(pixel(27), rgb(TColorPanel::GradientRowColor(kRed, kBlue, 30, 1)));
    QCOMPARE(pixel(28), background);
    QCOMPARE(pixel(55), rgb(TColorPanel::GradientRowColor(kRed, kBlue, 30, 29)));
    // The band is drawn only from x 8 rightwards, the same left edge as the borders.
    QCOMPARE(panel->grab().toImage().pixel(7, 27), background);  // starts at x 8

    // With the bottom border the band ends two rows higher, above the line.
    panel->SetBottomBorder(true);
    // The two extra border rows are below y 55, so the band keeps its rows.
    QCOMPARE(panel->height(), 58);
    QCOMPARE(pixel(27), rgb(TColorPanel::GradientRowColor(kRed, kBlue, 30, 1)));
    QCOMPARE(pixel(55), rgb(TColorPanel::GradientRowColor(kRed, kBlue, 30, 29)));

    // A size of 0 removes the band, leaving the background.
    panel->SetGradientSize(0);
    QCOMPARE(pixel(27), background);
  }
};

// Builds a QApplication and runs every private slot of ColorPanelTest, calling init and cleanup
// around each.
QTEST_MAIN(ColorPanelTest)
#include "color_panel_test.moc"
