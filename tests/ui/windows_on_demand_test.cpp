// The desktop's windows are built when first shown or looked up, not at start: a launcher builds
// and shows its window, hiding a window never shown builds nothing, the progress window is built
// when a save first shows it, and an open daily wizard follows the plan table whichever of the
// two windows was built first.
#include "purge/daily_wizard.h"
#include "shell/about_box.h"
#include "shell/plan_table_editor.h"
#include "shell/progress_window.h"
#include "shell/workspace.h"
#include "ui/purge/daily_wizard_view.h"
#include "ui/shell/plan_table_editor_view.h"
#include "ui/shell/progress_window_view.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/shell/windows.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/message_box.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using quorvel::ui::MessageBox;

// Runs each case on a fresh interface, workspace and parent widget, linked by createWindows. A
// core object is found in the workspace by type, and its name is the key for asking the interface
// about the matching view. Checks rest on two lookups: builtWindow reports a view without creating
// it, while window creates it if needed.
class WindowsOnDemandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<QWidget> mainWindow_;

    template <class Core> QString nameOf() {
        return QString::fromStdString(ws_->window<Core>().name());
    }
    // Null until the view exists, so asking never disturbs what a test measures.
    template <class Core> QWidget* built() { return ui_->builtWindow(nameOf<Core>()); }

private slots:
    // Qt Test calls this before every test function and every data row, so no row inherits a
    // window built by another.
    void init() {
        MessageBox::setTestMode(true);
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        dataDir_ = std::make_unique<QTemporaryDir>();
        ws_->meudir = dataDir_->path().toStdString();
        mainWindow_ = std::make_unique<QWidget>();
        ui::createWindows(*ws_, *ui_, mainWindow_.get());
    }
    void cleanup() {
        // The parent goes first and deletes its child views while the workspace and interface
        // still exist. The workspace follows, before the interface it was constructed on.
        mainWindow_.reset();
        ws_.reset();
        ui_.reset();
        // Kept last because a failing QVERIFY returns at once, which would skip the resets.
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
    }

    void noWindowIsBuiltAtStart() {
        for (Window* form : ws_->windows())
            QVERIFY2(!ui_->builtWindow(QString::fromStdString(form->name())), form->name().c_str());
        // The search is recursive, so it also catches widgets that belong to no listed window.
        QVERIFY(mainWindow_->findChildren<QWidget*>().isEmpty());
    }

    void aLauncherBuildsAndShowsItsWindowOnly() {
        ws_->PoupanaDiria1Click();
        auto* wizard = qobject_cast<ui::DailyWizardView*>(built<DailyWizard>());
        QVERIFY(wizard);
        // The main window is never shown, so this holds only if the wizard is a window of its own
        // despite having a parent.
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->objectName(), nameOf<DailyWizard>());
        QCOMPARE(wizard->parentWidget(), mainWindow_.get());
        QVERIFY(!built<AboutBox>());
        QVERIFY(!built<PlanTableEditor>());
        // Shown again, the same window.
        ws_->PoupanaDiria1Click();
        QCOMPARE(built<DailyWizard>(), wizard);
    }

    void lookingAWindowUpBuildsItHidden() {
        QWidget* about = ui_->window(nameOf<AboutBox>());
        QVERIFY(about);
        QVERIFY(!about->isVisible());
        QCOMPARE(built<AboutBox>(), about);
        QCOMPARE(ui_->window(nameOf<AboutBox>()), about);
    }

    void hidingAWindowNeverShownBuildsNothing() {
        ui_->hideWindow(nameOf<PlanTableEditor>().toStdString());
        QVERIFY(!built<PlanTableEditor>());
    }

    void theProgressWindowIsBuiltWhenFirstShown() {
        QVERIFY(ws_->progress);
        ws_->progress->hideProgress();
        QVERIFY(!built<ProgressWindow>());
        // The values are set while no view exists, so the first show must carry them into the new
        // widgets.
        ProgressWindow& progress = ws_->window<ProgressWindow>();
        progress.Label1 = "Gravando Poupança";
        progress.PB.max = 10;
        progress.PB.position = 4;
        ws_->progress->showProgress(progress);
        auto* view = qobject_cast<ui::ProgressWindowView*>(built<ProgressWindow>());
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->Label1->text(), QStringLiteral("Gravando Poupança"));
        QCOMPARE(view->PB->value(), 4);
        ws_->progress->hideProgress();
        QVERIFY(!view->isVisible());
    }

    void anOpenDailyWizardFollowsThePlanTable_data() {
        QTest::addColumn<bool>("editorFirst");
        QTest::newRow("wizard built first") << false;
        QTest::newRow("editor built first") << true;
    }
    void anOpenDailyWizardFollowsThePlanTable() {
        QFETCH(bool, editorFirst);
        Grid plans(10, 2, 0, 1);
        plans.setCell(0, 1, "Plano Bresser");
        plans.setCell(1, 1, "06/1987");
        ws_->window<PlanTableEditor>().SPlanosini = plans;
        if (editorFirst)
            QVERIFY(ui_->window(nameOf<PlanTableEditor>()));
        ui_->showWindow(nameOf<DailyWizard>().toStdString());
        auto* wizard = qobject_cast<ui::DailyWizardView*>(built<DailyWizard>());
        QVERIFY(wizard && wizard->isVisible());
        // Assigning the grid to the editor's core is not enough to fill the wizard's list.
        QCOMPARE(wizard->CPlanos->count(), 0);

        // Builds the editor now in the wizard-first row; in the other row it returns the one built
        // earlier.
        auto* editor =
            qobject_cast<ui::PlanTableEditorView*>(ui_->window(nameOf<PlanTableEditor>()));
        QVERIFY(editor);
        // No event loop runs between the click and the checks, so the list must go from 0 to 1
        // entries before click() returns.
        editor->Button3->click(); // "Gravar"
        QCOMPARE(wizard->CPlanos->count(), 1);
        QCOMPARE(wizard->CPlanos->item(0)->text(), QStringLiteral("Plano Bresser"));
    }
};

// Supplies the application object that must exist before any QWidget is constructed.
QTEST_MAIN(WindowsOnDemandTest)
#include "windows_on_demand_test.moc"
