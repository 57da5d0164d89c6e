// The Qt side of the dialog layer that can be checked without a person at the
// screen: filter and text conversion, the command guard and the core message
// sink adapter.
#include <stdexcept>

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>
#include <functional>

#include "editor/message_sink_qt.h"
#include "shell/command_guard.h"
#include "shell/dialogs_qt.h"
#include "tests/support/fake_dialogs.h"

using namespace velmora;

namespace {

// Acts on the modal dialog a call is about to open, once it is up.
void WhenModal(std::function<void(QWidget*)> act) {
  // A zero-delay timer fires only once an event loop runs, and the blocking dialog call starts its
  // own modal loop, so the action reaches the dialog after it is shown.
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    QVERIFY(modal);
    act(modal);
  });
}

}  // namespace

class DialogsQtTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row turns a Windows-style "description|patterns" filter into Qt name filters. Commas in a
  // description become spaces, and patterns are appended when the description does not hold them.
  // A description with no pattern entry after it is dropped.
  void convertsWindowsFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("want");
    QTest::newRow("one entry, patterns already named")
        << "Sony Ericsson themes (*.thm)|*.thm" << QStringList{"Sony Ericsson themes (*.thm)"};
    QTest::newRow("several patterns, comma list in the description")
        << "JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg" << QStringList{"JPEG files (*.jpg *.jpeg)"};
    QTest::newRow("four entries, the first without patterns in its text")
        << "All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|"
           "JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif"
        << QStringList{"All supported graphics files (*.png *.jpg *.jpeg *.gif)", "PNG files (*.png)",
                       "JPEG files (*.jpg *.jpeg)", "GIF files (*.gif)"};
    QTest::newRow("description naming other patterns keeps them as text")
        << "Pictures (all)|*.png" << QStringList{"Pictures (all) (*.png)"};
    QTest::newRow("dangling description and empty patterns are dropped")
        << "XML files (*.xml)|*.xml|Broken|" << QStringList{"XML files (*.xml)"};
    QTest::newRow("empty") << "" << QStringList{};
  }
  void convertsWindowsFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, want);
    QCOMPARE(ConvertFileFilter(filter), want);
  }

  void showsCarriageReturnJoinsAsLineBreaks() {
    // "\r\n" gives one line break and each lone "\r" gives one, so "\r\r" gives two.
    QCOMPARE(DisplayText("a\rb\r\rc\r\nd"), QString("a\nb\n\nc\nd"));
  }

  // Each case checks the message kind's icon, the buttons offered and the converted text, then
  // closes the box as a person would.
  void messageBoxesShowIconTextAndButtons() {
    DialogsQt dialogs;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    WhenModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      icon = box->icon();
      text = box->text();
      QCOMPARE(box->standardButtons(), QMessageBox::Ok);
      box->button(QMessageBox::Ok)->click();
    });
    dialogs.ShowMessage(MessageKind::Error, "first\rsecond");
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(text, QString("first\nsecond"));

    // AskYesNo shows a Warning box with Yes and No, and it returns true only when Yes is clicked.
    for (bool yes : {true, false}) {
      WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      QCOMPARE(dialogs.AskYesNo(MessageKind::Warning, "lose edits?"), yes);
    }
    // Escape and Enter both count as No: only a deliberate Yes loses anything.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      // The key goes to the box itself, so its default and escape buttons decide the answer.
      WhenModal([key](QWidget* w) { QTest::keyClick(w, key); });
      QVERIFY(!dialogs.AskYesNo(MessageKind::Warning, "lose edits?"));
    }
  }

  // The captions are compared sorted because the box may lay out its buttons in another order. The
  // answer is the clicked caption's index in the list passed in.
  void choiceBoxesAnswerWithTheButtonsIndex() {
    DialogsQt dialogs;
    const QStringList buttons = {"Restore", "Discard", "Decide Later"};
    for (int pick : {0, 1, 2}) {
      WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QStringList captions;
        for (QAbstractButton* b : box->buttons()) captions << b->text();
        captions.sort();
        QCOMPARE(captions, (QStringList{"Decide Later", "Discard", "Restore"}));
        for (QAbstractButton* b : box->buttons())
          if (b->text() == buttons[pick]) b->click();
      });
      QCOMPARE(dialogs.AskChoice(MessageKind::Warning, "kept?", buttons), pick);
    }
    // Escape and Enter give the last choice, the one that changes nothing.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
      WhenModal([key](QWidget* w) { QTest::keyClick(w, key); });
      QCOMPARE(dialogs.AskChoice(MessageKind::Warning, "kept?", buttons), 2);
    }
  }

  // Colours pack red in the lowest byte: 0x00FF8040 shows as red 0x40, green 0x80 and blue 0xFF.
  // Picking (0x11, 0x22, 0x33) returns 0x00332211.
  void colourDialogUsesRedInTheLowestByte() {
    DialogsQt dialogs;
    QColor shown;
    WhenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QColorDialog*>(w);
      QVERIFY(dialog);
      shown = dialog->currentColor();
      dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
      dialog->accept();
    });
    QCOMPARE(dialogs.ChooseColor(0x00FF8040u), std::optional<std::uint32_t>(0x00332211u));
    QCOMPARE(shown, QColor(0x40, 0x80, 0xFF));
    // A cancelled dialog gives an empty optional rather than a colour.
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QCOMPARE(dialogs.ChooseColor(0), std::optional<std::uint32_t>());
  }

  void customColoursUseTheSameLayoutAndBlankTheRest() {
    DialogsQt dialogs;
    // Filling every slot with (1, 2, 3) first shows that slots left over by SetCustomColors are
    // really reset to white.
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(1, 2, 3));
    dialogs.SetCustomColors({0x00332211u, 0x000000FFu});
    QCOMPARE(QColorDialog::customColor(0), QColor(0x11, 0x22, 0x33));
    QCOMPARE(QColorDialog::customColor(1), QColor(0xFF, 0, 0));
    for (int i = 2; i < QColorDialog::customCount(); ++i)
      QCOMPARE(QColorDialog::customColor(i), QColor(Qt::white));
    // More colours than the dialog holds: the first ones fill it.
    std::vector<std::uint32_t> many(static_cast<std::size_t>(QColorDialog::customCount()) + 4, 0x00010203u);
    dialogs.SetCustomColors(many);
    // Each of the customCount() + 4 entries is 0x00010203. The last slot still gets (3, 2, 1), so
    // the extra entries are ignored rather than wrapped around.
    QCOMPARE(QColorDialog::customColor(QColorDialog::customCount() - 1), QColor(3, 2, 1));
  }

  void fileDialogsGetTheConvertedOptions() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DialogsQt dialogs;
    FileDialogOptions options;
    options.filter = "All supported graphics files|*.png;*.gif|PNG files (*.png)|*.png";
    // The index is one-based: 2 selects the second entry, "PNG files (*.png)".
    options.filterIndex = 2;
    options.defaultExt = ".png";
    // The directory part of fileName becomes the dialog's directory. On accept, the default
    // extension is added to the bare name, giving "Portrait Preview.png".
    options.fileName = dir.filePath("Portrait Preview");
    QStringList filters;
    QString selectedFilter, suffix, directory;
    bool confirmsOverwrite = false;
    WhenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      QVERIFY(dialog);
      filters = dialog->nameFilters();
      selectedFilter = dialog->selectedNameFilter();
      suffix = dialog->defaultSuffix();
      directory = dialog->directory().absolutePath();
      // The test reads the inverted flag, so this is true when the dialog will ask before
      // replacing an existing file.
      confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      // accept is a slot on QFileDialog, so it can be called by name on the dialog.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen = dialogs.SaveFile(options);
    QCOMPARE(filters, (QStringList{"All supported graphics files (*.png *.gif)", "PNG files (*.png)"}));
    QCOMPARE(selectedFilter, QString("PNG files (*.png)"));
    QCOMPARE(suffix, QString("png"));
    QCOMPARE(directory, QDir(dir.path()).absolutePath());
    QVERIFY(confirmsOverwrite);
    QCOMPARE(chosen, std::optional<QString>(dir.filePath("Portrait Preview.png")));

    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QCOMPARE(dialogs.OpenFile(options), std::optional<QString>());
  }

  void commandErrorsAreShownAndTheCallerGoesOn() {
    FakeDialogs dialogs;
    int after = 0;
    // RunCommand catches what the callable throws, shows it as an Error message with an OK button
    // and returns false, so the caller carries on. The increment that follows still runs.
    QVERIFY(!RunCommand(dialogs, [] { throw std::runtime_error("Cannot open file \"x.thm\"."); }));
    ++after;
    // An int and an exception with an empty text are caught too, and each still shows a non-empty
    // message.
    QVERIFY(!RunCommand(dialogs, [] { throw 42; }));
    QVERIFY(!RunCommand(dialogs, [] { throw std::runtime_error(""); }));
    QVERIFY(RunCommand(dialogs, [&] { ++after; }));
    // after counts the line run after the first failed command plus the one command that
    // succeeded.
    QCOMPARE(after, 2);
    QCOMPARE(dialogs.shown.size(), size_t(3));
    for (const auto& s : dialogs.shown) {
      QCOMPARE(s.kind, FakeDialogs::Kind::Message);
      QCOMPARE(s.icon, MessageKind::Error);
      QCOMPARE(s.buttons, QString("OK"));
    }
    QCOMPARE(dialogs.shown[0].text, QString("Cannot open file \"x.thm\"."));
    // Exceptions without a text still say something.
    QVERIFY(!dialogs.shown[1].text.isEmpty());
    QVERIFY(!dialogs.shown[2].text.isEmpty());
  }

  void guardedHandlersSurviveASignal() {
    FakeDialogs dialogs;
    QObject sender;
    int runs = 0;
    // Guarded wraps the handler so an exception thrown inside a signal is reported through the
    // dialogs instead of leaving the emit. Each of the two emissions runs the handler and shows
    // one message.
    connect(&sender, &QObject::objectNameChanged, &sender, Guarded(dialogs, [&] {
      ++runs;
      throw std::runtime_error("boom");
    }));
    sender.setObjectName("a");
    sender.setObjectName("b");
    QCOMPARE(runs, 2);
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 2);
  }

  void coreMessagesReachTheDialogsWhileTheSinkLives() {
    FakeDialogs dialogs;
    MessageSink* before = GetMessageSink();
    {
      // The sink installs itself as the core's message sink while it lives and puts the previous
      // sink back when it is destroyed.
      DialogsMessageSink sink(dialogs);
      QCOMPARE(GetMessageSink(), static_cast<MessageSink*>(&sink));
      velmora::ShowMessage(MessageKind::Warning, "Version 4.5\rnot supported \xc3\xa9");
    }
    QCOMPARE(GetMessageSink(), before);
    QCOMPARE(dialogs.shown.size(), size_t(1));
    QCOMPARE(dialogs.shown[0].icon, MessageKind::Warning);
    // The core text is UTF-8, and the fake records it before any display conversion, so the "\r"
    // is still there.
    QCOMPARE(dialogs.shown[0].text, QString::fromUtf8("Version 4.5\rnot supported \xc3\xa9"));
  }

  void fakeAnswersFromItsQueuesAndCountsTheRest() {
    FakeDialogs dialogs;
    // Each fake answer is taken from the front of its queue. OpenFile and SaveFile share
    // fileAnswers, so SaveFile receives the queued nullopt.
    dialogs.yesNoAnswers = {true};
    dialogs.fileAnswers = {QString("/tmp/a.thm"), std::nullopt};
    dialogs.colorAnswers = {0x0000FFu};
    QVERIFY(dialogs.AskYesNo(MessageKind::Warning, "q"));
    // With the queue empty, the fake answers No and counts the call in unanswered.
    QVERIFY(!dialogs.AskYesNo(MessageKind::Warning, "q"));  // queue empty: No
    FileDialogOptions open;
    open.filter = "Sony Ericsson themes (*.thm)|*.thm";
    QCOMPARE(dialogs.OpenFile(open), std::optional<QString>("/tmp/a.thm"));
    QCOMPARE(dialogs.SaveFile({}), std::optional<QString>());
    QCOMPARE(dialogs.ChooseColor(0x123456), std::optional<std::uint32_t>(0x0000FF));
    dialogs.Beep();
    QCOMPARE(dialogs.unanswered, 1);
    QCOMPARE(dialogs.beeps, 1);
    QCOMPARE(dialogs.shown[1].buttons, QString("Yes|No"));
    QCOMPARE(dialogs.shown[2].file.filter, open.filter);
    // The ChooseColor record keeps the colour it was given, not the answer it returned.
    QCOMPARE(dialogs.Last()->color, 0x123456u);
  }
};

// QTEST_MAIN sets up the application object the dialogs need before the test slots run.
QTEST_MAIN(DialogsQtTest)
#include "dialogs_qt_test.moc"
