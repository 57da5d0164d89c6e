// "Recent Themes": the themes last opened or saved, kept in the settings store
// at once, opened as Load opens them, and dropped when their file is gone.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QtTest>

#include "editor/recent_themes.h"
#include "tests/editor/editor_fixture.h"
#include "theme/theme_model.h"

using namespace velmora;

class RecentThemesTest : public QObject, private FreshEditor {
  Q_OBJECT

  QStringList Captions() {
    QStringList captions;
    for (QAction* a : Control<QMenu>(*f_->h.form, "mfRecent")->actions())
      captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
  }
  // Each entry's tip is its full path, so the tips, without separators and Clear List, give the
  // list in the order it is stored.
  QStringList Tips() {
    QStringList tips;
    for (QAction* a : Control<QMenu>(*f_->h.form, "mfRecent")->actions())
      if (!a->isSeparator() && a != Control<QAction>(*f_->h.form, "mfClearRecent")) tips << a->toolTip();
    return tips;
  }
  // A theme holding only a Theme.xml, which is enough for Load to open.
  QString Theme(const QString& name) {
    return f_->WriteTheme(name, {{"Theme.xml", EditorFixture::Description("")}});
  }
  // The path is queued as the file dialog's answer before Load runs, so the fake dialog returns it
  // without anyone choosing.
  void Load(const QString& path) {
    Dialogs().fileAnswers = {path};
    Control<QAction>(*f_->h.form, "mfLoad")->trigger();
  }

 private slots:
  // Dropping f_ after every test means each test's Open starts from a new fixture.
  void cleanup() { f_.reset(); }

  // Adding 1 to 10 keeps the newest first, so 10 down to 3 remain, eight in all. Adding 5 again
  // moves it to the front instead of listing it twice, and the size stays 8.
  void listKeepsTheLatestEightOnce() {
    QStringList list;
    for (int i = 1; i <= 10; ++i) list = WithRecentTheme(list, QStringLiteral("/t/%1.thm").arg(i));
    QCOMPARE(list.size(), 8);
    QCOMPARE(list.first(), QStringLiteral("/t/10.thm"));
    QCOMPARE(list.last(), QStringLiteral("/t/3.thm"));
    list = WithRecentTheme(list, QStringLiteral("/t/5.thm"));
    QCOMPARE(list.size(), 8);
    QCOMPARE(list.first(), QStringLiteral("/t/5.thm"));
    QCOMPARE(list.count(QStringLiteral("/t/5.thm")), 1);
    // The caption numbers the entry with "&" as its accelerator and doubles a literal "&", so Qt
    // shows it as text and not as a mnemonic.
    QCOMPARE(RecentThemeCaption(3, QStringLiteral("/a/Rock & roll.thm")),
             QStringLiteral("&3 Rock && roll.thm"));
  }

  void clashingNamesShowTheirFolder() {
    const QString home = QDir::homePath();
    const struct {
      QStringList list;
      QStringList captions;
    } rows[] = {
        {{"/a/Blue.thm", "/b/Blue.thm", "/b/Red.thm"},
         {"&1 Blue.thm (/a)", "&2 Blue.thm (/b)", "&3 Red.thm"}},
        // The shortest tail that tells them apart.
        {{"/x/old/themes/Blue.thm", "/x/new/themes/blue.thm"},
         {"&1 Blue.thm (\u2026/old/themes)", "&2 blue.thm (\u2026/new/themes)"}},
        {{"/x/themes/Blue.thm", "/y/themes/Blue.thm", "/x/more/Blue.thm"},
         {"&1 Blue.thm (/x/themes)", "&2 Blue.thm (/y/themes)", "&3 Blue.thm (\u2026/more)"}},
        {{home + "/Blue.thm", "/Blue.thm"}, {"&1 Blue.thm (~)", "&2 Blue.thm (/)"}},
        {{"/a&b/T.thm", "/c/T.thm"}, {"&1 T.thm (/a&&b)", "&2 T.thm (/c)"}},
    };
    // Each caption is given the whole list so that names can be compared. In the second row,
    // "Blue.thm" and "blue.thm" still clash although their case differs. Their tails differ only
    // at old and new, so the caption needs "…/old/themes".
    for (const auto& row : rows) {
      QStringList captions;
      for (qsizetype i = 0; i < row.list.size(); ++i)
        captions << RecentThemeCaption(static_cast<int>(i) + 1, row.list[i], row.list);
      QCOMPARE(captions, row.captions);
    }
    // The menu: folders where needed, every entry's full path as its tip.
    Open();
    // The list is written straight into the store and the menu is rebuilt from it, so the captions
    // are checked without loading files that do not exist.
    WriteRecentThemes(f_->h.store, rows[0].list);
    f_->h.form->Documents().RebuildRecentThemes();
    QCOMPARE(Captions().mid(0, 3), rows[0].captions);
    const QList<QAction*> items = Control<QMenu>(*f_->h.form, "mfRecent")->actions();
    for (int i = 0; i < 3; ++i) QCOMPARE(items[i]->toolTip(), rows[0].list[i]);
  }

  void sitsAfterSaveAsAndStartsEmpty() {
    TMainForm& form = Open();
    const QList<QAction*> items = Control<QMenu>(form, "mFile")->actions();
    // The item right after Save As is the one that carries the Recent Themes submenu.
    QCOMPARE(items.value(items.indexOf(Control<QAction>(form, "mfSaveAs")) + 1)->menu(),
             Control<QMenu>(form, "mfRecent"));
    QCOMPARE(Control<QMenu>(form, "mfRecent")->title(), QStringLiteral("Recent &Themes"));
    // With an empty list, only the separator and Clear List are left, and Clear List is disabled.
    QCOMPARE(Captions(), (QStringList{QStringLiteral("-"), QStringLiteral("&Clear List")}));
    QVERIFY(!Control<QAction>(form, "mfClearRecent")->isEnabled());
  }

  void openedAndSavedThemesComeFirstAndAreStoredAtOnce() {
    TMainForm& form = Open();
    const QString a = Theme(QStringLiteral("Alpha.thm"));
    const QString b = Theme(QStringLiteral("Beta.thm"));
    const QString c = f_->Path(QStringLiteral("Gamma.thm"));
    // Loading a, loading b, saving as c and loading a again moves a back to the front, ahead of c
    // and b.
    Load(a);
    Load(b);
    Dialogs().fileAnswers = {c};
    Control<QAction>(form, "mfSaveAs")->trigger();
    Load(a);
    QCOMPARE(Captions(), (QStringList{QStringLiteral("&1 Alpha.thm"), QStringLiteral("&2 Gamma.thm"),
                                      QStringLiteral("&3 Beta.thm"), QStringLiteral("-"),
                                      QStringLiteral("&Clear List")}));
    QCOMPARE(Tips(), (QStringList{a, c, b}));
    // In the store already, not only at exit.
    QCOMPARE(f_->h.store.ReadList(QStringLiteral("RecentThemes")), (QStringList{a, c, b}));

    // The next run shows the same list.
    f_->h.Close();
    // Closing and reopening makes the menu read the list back from the store.
    f_->h.Open();
    QCOMPARE(Tips(), (QStringList{a, c, b}));

    // Clear List empties both the menu and the stored list at once.
    Control<QAction>(*f_->h.form, "mfClearRecent")->trigger();
    QCOMPARE(Captions(), (QStringList{QStringLiteral("-"), QStringLiteral("&Clear List")}));
    QVERIFY(f_->h.store.ReadList(QStringLiteral("RecentThemes")).isEmpty());
  }

  void choosingOneOpensItAsLoadDoes() {
    TMainForm& form = Open();
    const QString a = Theme(QStringLiteral("Alpha.thm"));
    Load(a);
    // New followed by a change makes the document modified, so choosing an entry must first ask
    // whether to discard.
    Control<QAction>(form, "mfNew")->trigger();
    form.Session().SetModified(true);
    Dialogs().Clear();

    // The discard question first; No leaves everything.
    Control<QMenu>(form, "mfRecent")->actions().first()->trigger();
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Question), 1);
    QVERIFY(Dialogs().Last()->text.contains(QStringLiteral("load another theme")));
    QVERIFY(form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("* (untitled) * - Velmora"));

    // With Yes queued, the entry loads Alpha: the title loses its asterisks and the document
    // counts as unmodified.
    Dialogs().yesNoAnswers = {true};
    Control<QMenu>(form, "mfRecent")->actions().first()->trigger();
    QCOMPARE(form.windowTitle(), QStringLiteral("Alpha - Velmora"));
    QVERIFY(!form.Session().Modified());
  }

  void aThemeThatIsGoneIsToldAndDropped() {
    TMainForm& form = Open();
    const QString a = Theme(QStringLiteral("Alpha.thm"));
    const QString b = Theme(QStringLiteral("Beta.thm"));
    Load(a);
    Load(b);
    // Alpha's file is removed after Beta was loaded, so entry 1 (Beta is first) points at a
    // missing file.
    QVERIFY(QFile::remove(a));
    form.Session().SetModified(true);
    Dialogs().Clear();

    Control<QMenu>(form, "mfRecent")->actions().at(1)->trigger();  // Alpha
    // The message Load gives for a file it cannot open; the document stays.
    QCOMPARE(Dialogs().Count(FakeDialogs::Kind::Question), 0);
    QCOMPARE(f_->Texts().size(), 1);
    QCOMPARE(Dialogs().Last()->icon, MessageKind::Error);
    QVERIFY(f_->Texts().first().contains(QStringLiteral("Alpha.thm")));
    QVERIFY(form.Session().Modified());
    QCOMPARE(form.windowTitle(), QStringLiteral("* Beta * - Velmora"));
    // The missing theme is dropped from both the menu and the store, and only Beta is left.
    QCOMPARE(Tips(), QStringList{b});
    QCOMPARE(f_->h.store.ReadList(QStringLiteral("RecentThemes")), QStringList{b});
  }
};

QTEST_MAIN(RecentThemesTest)
#include "recent_themes_test.moc"
