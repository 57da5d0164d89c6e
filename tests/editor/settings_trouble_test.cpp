// Settings that went wrong never stop the editor: it starts with the defaults
// for what it could not read, says so once in the status bar, and works on.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>

#include "tests/editor/editor_fixture.h"

using namespace velmora;

class SettingsTroubleTest : public QObject {
  Q_OBJECT

 private slots:
  void aFolderInPlaceOfTheFile() {
    EditorFixture f;
    const QString file = f.h.temp.File();
    QVERIFY(QDir().mkpath(file));
    TMainForm& form = f.h.Open();
    QVERIFY(form.isVisible());
    QCOMPARE(form.statusBar()->currentMessage(),
             QStringLiteral("The settings in %1 could not be read: Velmora uses its defaults.").arg(file));
    // The window's own message about the refused write stays.
    QVERIFY(f.Texts().value(0).startsWith(QStringLiteral("Cannot store the setting 'MainFormPos' in ")));

    // Working on: a theme opens, and the list it cannot store is only told.
    f.h.dialogs.Clear();
    const QString theme =
        f.WriteTheme(QStringLiteral("Blue.thm"), {{"Theme.xml", EditorFixture::Description("")}});
    form.Documents().LoadThemeFile(theme);
    QCOMPARE(form.windowTitle(), QStringLiteral("Blue - Velmora"));
  }

  void aCutShortFileKeepsWhatItHolds() {
    EditorFixture f;
    const QString file = f.h.temp.File();
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write("[General]\nRecentThemes=/t/a.thm, /t/b.th");
    }
    TMainForm& form = f.h.Open();
    QCOMPARE(form.statusBar()->currentMessage(),
             QStringLiteral("The settings in %1 could not be read: Velmora uses its defaults.").arg(file));
    QStringList recent;
    for (QAction* item : Control<QMenu>(form, "mfRecent")->actions())
      if (!item->toolTip().isEmpty() && item != Control<QAction>(form, "mfClearRecent"))
        recent << item->toolTip();
    QCOMPARE(recent, (QStringList{"/t/a.thm", "/t/b.th"}));
  }

  void aWholeFileSaysNothing() {
    EditorFixture f;
    TMainForm& form = f.h.Open();
    QCOMPARE(form.statusBar()->currentMessage(), QString());
    QCOMPARE(f.Texts(), QStringList());
  }
};

QTEST_MAIN(SettingsTroubleTest)
#include "settings_trouble_test.moc"
