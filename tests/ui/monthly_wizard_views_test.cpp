// The windows of the month-by-month state wizard and the federal-court wizard: 550 x 448, their
// own page-0 options (the ENCOGE pair shown only under the MG caption; no options on the federal
// one), no fee controls on the federal one, and a walk through every page to "Finalizar".
#include "common/grid_file.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/plan_table_editor.h"
#include "shell/workspace.h"
#include "ui/purge/monthly_wizard_views.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/message_box.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;

namespace {

// Both tests start from a workspace whose data directory is a new temporary one, filled with one
// plan and four months of index. A test takes the wizard's core object from the workspace, builds
// the view around it, and then works the view's buttons while checking the core's page numbers.
// Where a test changes the core directly, it calls refresh() or show() afterwards so that the view
// takes the change up. The shared walk ends by looking for the report file in the data directory.
Grid planTable() {
    Grid plans(10, 2, 0, 1);
    const char* row[] = {"Plano Bresser", "06/1987", "8,04", "", "Cz$"};
    for (int c = 0; c < 5; ++c)
        plans.setCell(c, 1, row[c]);
    return plans;
}

// Row 0 is the heading; rows 1 to 4 hold a month in column 0, one value per day in columns 1 to 31
// and the currency in column 32. Every month gets 31 values, so "06/1987" has a filled cell for a
// day 31 as well.
Grid indexTable() {
    const char* months[] = {"06/1987", "07/1987", "08/1987", "09/1987"};
    Grid index(34, 5, 0, 1);
    for (int r = 1; r <= 4; ++r) {
        index.setCell(0, r, months[r - 1]);
        for (int day = 1; day <= 31; ++day)
            index.setCell(day, r, "1,0000");
        index.setCell(32, r, "Cz$");
    }
    return index;
}

} // namespace

class MonthlyWizardViewsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;

    // Ticks the only plan, walks "Próximo" to the last page and presses "Finalizar".
    template <class Core> void walkAndFinish(ui::DailyWizardView& view, const char* report) {
        Core& core = ws_->window<Core>();
        view.CPlanos->item(0)->setCheckState(Qt::Checked);
        view.CPlanosClick();
        // "09/1987" is the last month indexTable() holds, so the calculation has an index row for
        // the month entered here.
        core.SPlanos.setCell(1, core.SPlanos.rowCount() - 1, "09/1987");
        view.refresh();
        // The limit of 7 clicks keeps a wizard that stops advancing from looping for ever; the
        // check of pagina below then fails instead.
        for (int i = 0; i < 7 && core.pagina < Core::kLastPage; ++i) {
            QTest::mouseClick(view.SpeedButton2, Qt::LeftButton);
            QCOMPARE(view.PageControl1->currentIndex(), core.ActivePageIndex);
        }
        QCOMPARE(core.pagina, static_cast<int>(Core::kLastPage));
        QTest::mouseClick(view.SpeedButton3, Qt::LeftButton);
        QVERIFY(QFile::exists(QString::fromStdString(ws_->dataPath(report))));
    }

private slots:
    void init() {
        ui::MessageBox::setTestMode(true);
        ui::FileDialogs::setTestMode(true);
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        dataDir_ = std::make_unique<QTemporaryDir>();
        // meudir has to be set before the first dataPath() call, because the tables below are
        // saved under it.
        ws_->meudir = dataDir_->path().toStdString();
        ws_->window<PlanTableEditor>().SPlanosini = planTable();
        ws_->indice = indexTable();
        SaveToFile(ws_->dataPath("tjsp.tab"), indexTable());
        SaveToFile(ws_->dataPath("tjmg.tab"), indexTable());
        // Comes after the plan table is filled, since walkAndFinish() ticks item 0 of the list and
        // needs it to exist.
        ws_->refillPlanLists();
    }
    void cleanup() {
        // The workspace was built on a reference to *ui_, so it goes first; the directory goes
        // last.
        ws_.reset();
        ui_.reset();
        dataDir_.reset();
    }

    void stateWindowFollowsTheCaption() {
        StateMonthlyWizard& core = ws_->window<StateMonthlyWizard>();
        ui::StateMonthlyWizardView view(core);
        QCOMPARE(view.size(), QSize(550, 448));
        QVERIFY(view.Rtr == nullptr);
        QVERIFY(view.Cencoge != nullptr);
        QCOMPARE(view.SpeedButton8->toolTip(), QStringLiteral("Salvar o Cálculo"));
        core.caption = StateMonthlyWizard::kCaptionMinas;
        view.show();
        QVERIFY(view.Cencoge->isVisible());
        QCOMPARE(view.windowTitle(), QString::fromUtf8(StateMonthlyWizard::kCaptionMinas));
        // The window is hidden and shown again because the options are expected to follow the
        // caption at the time of show().
        view.hide();
        core.caption = StateMonthlyWizard::kCaptionSaoPaulo;
        view.show();
        QVERIFY(!view.Cencoge->isVisible());
        QVERIFY(!view.Cencogeexp->isVisible());
        walkAndFinish<StateMonthlyWizard>(view, "teste.html");
        QVERIFY(QFile::exists(QString::fromStdString(ws_->dataPath("temp2.back"))));
    }

    void federalWindowHasNoOptionsOrFees() {
        FederalCourtWizard& core = ws_->window<FederalCourtWizard>();
        ui::FederalCourtWizardView view(core);
        QCOMPARE(view.size(), QSize(550, 448));
        QVERIFY(view.Rtr == nullptr && view.Cnaou == nullptr && view.Chono == nullptr &&
                view.Ehono == nullptr && view.planilha2 == nullptr);
        QCOMPARE(view.PageControl1->count(), 7);
        view.show();
        walkAndFinish<FederalCourtWizard>(view, "jf.html");
        QVERIFY(ws_->Ssalvar.enabled);
    }
};

QTEST_MAIN(MonthlyWizardViewsTest)
#include "monthly_wizard_views_test.moc"
