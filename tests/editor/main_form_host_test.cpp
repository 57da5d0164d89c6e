// The preview window on the real main window: the screens it composes and the
// "Show Images" check mark, kept in step both ways.
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QTest>

#include "editor/editor_preview_host.h"
#include "editor/main_form.h"
#include "preview/preview_form.h"
#include "shell/settings_store.h"
#include "tests/editor/main_form_harness.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_settings.h"

using namespace velmora;

class MainFormHostTest : public QObject {
  Q_OBJECT

 private slots:
  void showImagesStaysInStepWithTheMainWindow() {
    TempSettings temp;
    const SettingsStore store(temp.File());
    FakeDialogs dialogs;
    TMainForm main(dialogs, store);
    TMainFormPreviewHost host(main);
    TPreviewForm preview(host, store, &main);
    QCOMPARE(&host.Screen(ScreenId::Search), &main.Screens().Stack(ScreenId::Search));
    QCOMPARE(&host.GetDialogs(), &main.GetDialogs());
    QCOMPARE(&host.SaveDlg(), &main.Session().saveDlg);

    // Changed in the main window while the preview is closed: taken on opening.
    main.Screens().SetShowImages(!main.Screens().ShowImages());
    QVERIFY(!Control<QAction>(main, "mvShowImg")->isChecked());
    preview.PrepareOpen();
    QVERIFY(!preview.cbImages->isChecked());
    QVERIFY(!preview.Showimages1->isChecked());

    // Changed in the preview: the main window follows, once per change.
    int toggles = 0;
    connect(Control<QAction>(main, "mvShowImg"), &QAction::toggled, this, [&] { ++toggles; });
    preview.Showimages1->trigger();
    QVERIFY(preview.cbImages->isChecked());
    QVERIFY(Control<QAction>(main, "mvShowImg")->isChecked());
    preview.cbImages->click();
    QVERIFY(!Control<QAction>(main, "mvShowImg")->isChecked());
    QCOMPARE(toggles, 2);
    QCOMPARE(dialogs.Count(FakeDialogs::Kind::Message), 0);
  }
};

QTEST_MAIN(MainFormHostTest)
#include "main_form_host_test.moc"
