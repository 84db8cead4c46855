// The "Poupança Diária" wizard window: its buttons and grids reach the core DailyWizard, the page
// shown follows the core's page counter, a conversion error is shown in the error box and
// leaves the page where it was, and the launcher shows this window.
#include "purge/daily_wizard.h"
#include "shell/plan_table_editor.h"
#include "shell/workspace.h"
#include "ui/purge/daily_wizard_view.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/shell/windows.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/money_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using quorvel::ui::FileDialogs;
using quorvel::ui::MessageBox;

namespace {

// One plan, Bresser 06/1987, and a layout-A index table from 06/1987 to 12/1987 in which every
// anniversary day yields 1%.
Grid planTable() {
    // Ten columns by two rows: row 0 is the heading and the plan goes into row 1. Only the first
    // five columns are filled.
    Grid plans(10, 2, 0, 1);
    const char* row[] = {"Plano Bresser", "06/1987", "8,04", "", "Cz$"};
    for (int c = 0; c < 5; ++c)
        plans.setCell(c, 1, row[c]);
    return plans;
}

Grid indexTable() {
    const char* months[] = {"06/1987", "07/1987", "08/1987", "09/1987",
                            "10/1987", "11/1987", "12/1987"};
    // Row 0 is the heading and rows 1 to 7 hold the months, hence months[r - 1]. Column 0 is the
    // month, columns 1 to 31 the days and column 32 the currency.
    Grid index(34, 8, 0, 1);
    for (int r = 1; r <= 7; ++r) {
        index.setCell(0, r, months[r - 1]);
        // Fills 31 days even for the shorter months, so a lookup by day finds a value whatever the
        // month.
        for (int day = 1; day <= 31; ++day)
            index.setCell(day, r, "1,0000");
        index.setCell(32, r, "Cz$");
    }
    return index;
}

} // namespace

class Tform2ViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;
    // Last of the four because it depends on the others: the view refers to a window owned by ws_,
    // and ws_ is built on ui_. cleanup releases them in that order, view first.
    std::unique_ptr<ui::DailyWizardView> view_;

    // Returns the workspace's own wizard by reference, the same object the view was built on, so
    // what a test writes here is what the view draws at its next refresh.
    DailyWizard& core() { return ws_->window<DailyWizard>(); }
    QString shownPage() const { return view_->PageControl1->currentWidget()->objectName(); }

    static void click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // A click on the box or round of a check box or radio button.
    static void tick(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    // Clicks "Próximo" until the core's page counter reaches `page`.
    void walkTo(int page) {
        for (int i = 0; i < 7 && core().pagina < page; ++i)
            click(view_->SpeedButton2);
        QCOMPARE(core().pagina, page);
    }
    void tickFirstPlan() { view_->CPlanos->item(0)->setCheckState(Qt::Checked); }
    // Opens the cell editor and types, leaving the editor open.
    static void typeInto(ui::GridView* grid, int col, int row, const QString& keys) {
        // Column and row change places here: the helpers take them in the core grid's order, the
        // Qt model wants the row first.
        const QModelIndex index = grid->model()->index(row, col);
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
        QVERIFY(editor);
        // Selects the old content so that the keys replace it. Retyping a cell that holds "1,,5"
        // would otherwise add to that text.
        editor->selectAll();
        QTest::keyClicks(editor, keys);
    }
    // Types and then closes the editor, which passes the text on to the core. Tests that need the
    // cell still open call typeInto instead.
    static void type(ui::GridView* grid, int col, int row, const QString& keys) {
        typeInto(grid, col, row, keys);
        grid->endEdit();
    }
    static QString coreCell(const Grid& grid, int col, int row) {
        return QString::fromStdString(grid.cell(col, row));
    }
    // Reads what the widget's model displays, where coreCell reads the core grid. Choosing one or
    // the other decides which side of the binding a check covers.
    static QString shownCell(const ui::GridView* grid, int col, int row) {
        return grid->model()->index(row, col).data().toString();
    }

private slots:
    void init() {
        MessageBox::setTestMode(true);
        FileDialogs::setTestMode(true);
        ui_ = std::make_unique<ui::QtUserInterface>();
        // The workspace takes a reference to the user interface, so ui_ has to exist first. The
        // plan table, index table and plan list are then filled before the view is built on them.
        ws_ = std::make_unique<Workspace>(*ui_);
        dataDir_ = std::make_unique<QTemporaryDir>();
        // Sends the files the wizard writes, such as teste.html, into a temporary folder that is
        // deleted with dataDir_.
        ws_->meudir = dataDir_->path().toStdString();
        ws_->window<PlanTableEditor>().SPlanosini = planTable();
        ws_->indice = indexTable();
        core().CPlanos.add("Plano Bresser");
        view_ = std::make_unique<ui::DailyWizardView>(core());
        // Registers the view under the name "Form2" together with the function that redraws it, so
        // that the user interface can find and refresh this window by name.
        ui_->registerWindow(QStringLiteral("Form2"), {view_.get(), [this] { view_->refresh(); }});
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }
    void cleanup() {
        view_.reset();
        ws_.reset();
    }

    void nextReachesTheCoreAndThePageFollowsItsCounter() {
        click(view_->SpeedButton2);
        // takeShownTexts also empties the list, so the isEmpty check at the end covers only what
        // came after this message.
        QCOMPARE(MessageBox::takeShownTexts(), QStringList{"escolha um plano"});
        QCOMPARE(shownPage(), QStringLiteral("Tab01"));

        tickFirstPlan();
        QVERIFY(core().CPlanos.isChecked(0));
        QCOMPARE(shownCell(view_->SPlanos, 0, 1), QStringLiteral("Plano Bresser"));
        // Only Rtr is clicked; the check on Rpoup shows that choosing one index clears the other.
        tick(view_->Rtr);
        QVERIFY(core().Rtr.checked);
        QVERIFY(!view_->Rpoup->isChecked());

        click(view_->SpeedButton2);
        QCOMPARE(core().pagina, 1);
        QCOMPARE(shownPage(), QStringLiteral("TBBresser"));
        QCOMPARE(shownCell(view_->SSaldo, 2, 1), QStringLiteral("Cz$"));
        // With the ORTN/BTN/TR index the core locks the monthly-interest choice.
        QVERIFY(!view_->Rsemjuros->isEnabled());
        QVERIFY(!view_->RComjuros->isEnabled());

        click(view_->SpeedButton1);
        QCOMPARE(core().pagina, 0);
        QCOMPARE(shownPage(), QStringLiteral("Tab01"));
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
    }

    void aConversionErrorShowsTheErrorBoxAndThePageStays() {
        tickFirstPlan();
        walkTo(1);
        // The text is typed without complaint. Exactly one message is expected after "Próximo",
        // and the counter must still be 1.
        type(view_->SSaldo, 4, 1, QStringLiteral("1,,5"));
        click(view_->SpeedButton2);
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QString::fromUtf8("'1,,5' não é um valor numérico válido")});
        QCOMPARE(core().pagina, 1);
        QCOMPARE(shownPage(), QStringLiteral("TBBresser"));

        type(view_->SSaldo, 4, 1, QStringLiteral("1.000,00"));
        click(view_->SpeedButton2);
        QCOMPARE(shownPage(), QStringLiteral("TabSheet3"));
        // 80,40 is 8,04 percent of 1.000,00: the rate that planTable gives the plan, applied to
        // the balance just typed.
        QCOMPARE(shownCell(view_->SBase, 4, 1), QStringLiteral("80,40"));
    }

    void editsLandInTheCoreControls() {
        tickFirstPlan();
        // The "Data" column of SPlanos is typed through the month mask.
        const int finalRow = core().SPlanos.rowCount() - 1;
        // Only digits are typed; the mask puts in the slash, so 111987 becomes 11/1987.
        type(view_->SPlanos, 1, finalRow, QStringLiteral("111987"));
        QCOMPARE(coreCell(core().SPlanos, 1, finalRow), QStringLiteral("11/1987"));
        walkTo(1);
        type(view_->SSaldo, 3, 1, QStringLiteral("17"));
        type(view_->SSaldo, 4, 1, QStringLiteral("250,00"));
        QCOMPARE(coreCell(core().SSaldo, 3, 1), QStringLiteral("17"));
        QCOMPARE(coreCell(core().SSaldo, 4, 1), QStringLiteral("250,00"));
        // A cell still being typed in when a panel button is pressed keeps its text.
        typeInto(view_->SSaldo, 4, 1, QStringLiteral("300,00"));
        click(view_->SpeedButton1);
        QCOMPARE(coreCell(core().SSaldo, 4, 1), QStringLiteral("300,00"));

        // Goes forward again from page 0, where the click on SpeedButton1 led, so the balance must
        // survive both leaving its page and passing through it again.
        walkTo(4);
        QCOMPARE(coreCell(core().SSaldo, 4, 1), QStringLiteral("300,00"));
        view_->Ehono->setFocus();
        // Digits enter from the right, the last two being the cents: 1234 reads as 12,34.
        QTest::keyClicks(view_->Ehono, QStringLiteral("1234"));
        QCOMPARE(QString::fromStdString(core().Ehono.text()), QStringLiteral("12,34"));
        tick(view_->Chono);
        QVERIFY(core().Chono.checked);
    }

    void jurosTrimestraisIsToggledByClicksNotTyped() {
        tickFirstPlan();
        walkTo(3);
        QCOMPARE(shownPage(), QStringLiteral("TabJuros"));
        ui::GridView* jmes = view_->Jmes;
        const QPoint cell = jmes->visualRect(jmes->model()->index(1, 3)).center();
        // Item views receive mouse events on their viewport, and visualRect gives the cell's place
        // in the viewport's coordinates. Model index (1, 3) is core cell (3, 1).
        QTest::mouseClick(jmes->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(coreCell(core().Jmes, 3, 1), QStringLiteral("Sim"));
        // A click in the toggle column also switches cell editing off, so that no editor opens
        // over "Sim" or "Não". The click in column 0 further down must switch it back on for the
        // dates.
        QCOMPARE(jmes->editTriggers(), QAbstractItemView::NoEditTriggers);
        QTest::mouseClick(jmes->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(coreCell(core().Jmes, 3, 1), QStringLiteral("Não"));

        const QPoint date = jmes->visualRect(jmes->model()->index(1, 0)).center();
        QTest::mouseClick(jmes->viewport(), Qt::LeftButton, {}, date);
        QVERIFY(jmes->editTriggers() != QAbstractItemView::NoEditTriggers);
    }

    // Each procedural-interest period's interest and their total follow each cell typed on the
    // "Juros" page; they once waited for "Próximo" to leave the page.
    void proceduralInterestFollowsEachEdit() {
        tickFirstPlan();
        // Writes straight into the core, so the refresh that follows is needed for the view to
        // show it. 09/1987 lies within the months that indexTable covers.
        core().SPlanos.setCell(1, core().SPlanos.rowCount() - 1, "09/1987");
        view_->refresh();
        walkTo(1);
        type(view_->SSaldo, 4, 1, QStringLiteral("1.000,00"));
        walkTo(PurgeWizard::TabJuros);
        ui::GridView* grid = view_->STJuros;
        type(grid, 0, 1, QStringLiteral("01012000"));
        type(grid, 1, 1, QStringLiteral("01112000"));
        type(grid, 2, 1, QStringLiteral("1"));
        QCOMPARE(core().pagina, int(PurgeWizard::TabJuros));
        // The grid starts with the three typed columns, and the interest column joins them once a
        // period is complete. QTRY_COMPARE keeps the event loop running until the change has
        // arrived.
        QTRY_COMPARE(grid->model()->columnCount(), 4);
        // From 01/01/2000 to 01/11/2000 is ten months, and at 1 a month that gives 10,0000. Row 2
        // stays free for another period, with the total below it in row 3.
        QCOMPARE(shownCell(grid, 3, 1), QStringLiteral("10,0000"));
        QTRY_COMPARE(shownCell(grid, 2, 3), QStringLiteral("Total"));
        QCOMPARE(shownCell(grid, 3, 3), QStringLiteral("10,00"));

        type(grid, 0, 2, QStringLiteral("01012001"));
        type(grid, 1, 2, QStringLiteral("01122001"));
        QCOMPARE(shownCell(grid, 3, 3), QStringLiteral("10,00")); // no rate yet
        type(grid, 2, 2, QStringLiteral("0,5"));
        // From 01/01/2001 to 01/12/2001 is eleven months, and at 0,5 that gives 5,5000. The total
        // becomes 10,00 + 5,50 = 15,50.
        QCOMPARE(shownCell(grid, 3, 2), QStringLiteral("5,5000"));
        QCOMPARE(shownCell(grid, 3, 3), QStringLiteral("15,50"));
        type(grid, 2, 1, QStringLiteral("2"));
        // At a rate of 2 the first period gives 20, so the total is 20,00 + 5,50 = 25,50. The grid
        // still has four rows: the total is rewritten in place, not added again.
        QCOMPARE(shownCell(grid, 3, 3), QStringLiteral("25,50"));
        QCOMPARE(grid->model()->rowCount(), 4);
        QVERIFY(MessageBox::takeShownTexts().isEmpty());

        // Walking on gives the same figures.
        click(view_->SpeedButton2);
        QCOMPARE(coreCell(core().STJuros, 3, 3), QStringLiteral("25,50"));
        QCOMPARE(core().STJuros.rowCount(), 4);
    }

    void finalizarIsEnabledOnlyOnTheLastPageAndClosesTheWindow() {
        tickFirstPlan();
        core().SPlanos.setCell(1, core().SPlanos.rowCount() - 1, "09/1987");
        view_->refresh();
        walkTo(1);
        type(view_->SSaldo, 4, 1, QStringLiteral("1.000,00"));
        // Starts on page 1, so the five clicks lead to page 6. The button is checked before each
        // click, which covers pages 1 to 5.
        for (int page = 2; page <= 6; ++page) {
            QVERIFY(!view_->SpeedButton3->isEnabled());
            click(view_->SpeedButton2);
        }
        QCOMPARE(shownPage(), QStringLiteral("TabSheet1"));
        QVERIFY(view_->SpeedButton3->isEnabled());

        click(view_->SpeedButton1);
        QVERIFY(!view_->SpeedButton3->isEnabled());
        click(view_->SpeedButton2);
        QVERIFY(view_->SpeedButton3->isEnabled());

        click(view_->SpeedButton3);
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
        QVERIFY(QFile::exists(dataDir_->filePath(QStringLiteral("teste.html"))));
        // Finishing hides the window and disables the button again, besides writing teste.html.
        QVERIFY(!view_->isVisible());
        QVERIFY(!view_->SpeedButton3->isEnabled());
    }

    // "passo n de 7" under the pages follows the page shown, the last page counting as 7.
    void stepIndicatorFollowsThePages() {
        auto* passo = view_->findChild<QLabel*>(QStringLiteral("passo"));
        QVERIFY(passo && passo->isVisible());
        // In the steps checked here the number is the core's counter plus one: counter 0 reads as
        // step 1, and counter 6 as step 7.
        QCOMPARE(passo->text(), QStringLiteral("passo 1 de 7"));
        tickFirstPlan();
        core().SPlanos.setCell(1, core().SPlanos.rowCount() - 1, "09/1987");
        view_->refresh();
        walkTo(1);
        QCOMPARE(passo->text(), QStringLiteral("passo 2 de 7"));
        type(view_->SSaldo, 4, 1, QStringLiteral("1.000,00"));
        for (int page = 2; page <= 6; ++page)
            click(view_->SpeedButton2);
        QCOMPARE(passo->text(), QStringLiteral("passo 7 de 7"));
        click(view_->SpeedButton1);
        QCOMPARE(passo->text(), QStringLiteral("passo 6 de 7"));
    }

    // The wizard opens at the size it was laid out for and may be made larger, its grids growing
    // with it; never smaller.
    void theWizardGrowsWithItsGrids() {
        QCOMPARE(view_->size(),
                 QSize(ui::DailyWizardView::kClientWidth, ui::DailyWizardView::kClientHeight));
        QCOMPARE(view_->minimumSize(), view_->size());
        QVERIFY(view_->maximumWidth() > 2000 && view_->maximumHeight() > 2000);
        tickFirstPlan();
        // SSaldo has to be on the page shown, because a stacked widget lays out just its current
        // page and the size measured next would otherwise not be settled.
        walkTo(1);
        const QSize grid = view_->SSaldo->size();
        view_->resize(view_->width() + 200, view_->height() + 150);
        // The grid must take all 200 pixels added to the width. The layout may settle only after
        // further events, hence the retrying checks.
        QTRY_COMPARE(view_->SSaldo->width(), grid.width() + 200);
        // At least all the height added (the wider text above it may need fewer lines).
        QTRY_VERIFY(view_->SSaldo->height() >= grid.height() + 150);
    }

    // Shown again, the window opens where the user left it; only its first show centres it over
    // the main window.
    void theWizardReopensWhereItWas() {
        QWidget main;
        main.setGeometry(0, 0, 1200, 900);
        main.show();
        // A second view on the same core, this time with a parent to be centred over. It is
        // declared after main and so destroyed before it; otherwise main would try to delete a
        // child that lives on the stack.
        ui::DailyWizardView view(core(), &main);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QPoint centred = main.frameGeometry().center() - view.rect().center();
        QCOMPARE(view.pos(), centred);
        const QPoint moved = centred + QPoint(-70, 40);
        view.move(moved);
        // Repeats the round three times so that a small shift at each showing, for instance by the
        // width of the window frame, would be noticed.
        for (int i = 0; i < 3; ++i) {
            view.hide();
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QCOMPARE(view.pos(), moved);
        }
        view.hide();
    }

    // "Para Salvar o Cálculo Clique Aqui" saves the calculation as ".e12", "Novo" starts over and
    // "Abrir" brings the saved calculation back.
    void fileButtonsReachTheCore() {
        tickFirstPlan();
        core().SPlanos.setCell(1, core().SPlanos.rowCount() - 1, "09/1987");
        view_->refresh();
        walkTo(1);
        type(view_->SSaldo, 4, 1, QStringLiteral("1.000,00"));
        walkTo(6);
        const QString saved = dataDir_->filePath(QStringLiteral("calculo.e12"));
        // Sets the name that the next file dialog returns in test mode, and has to come before the
        // click that opens the dialog. It is set anew before "Abrir".
        FileDialogs::setNextFileName(saved);
        view_->SpeedButton8->click();
        QVERIFY(QFile::exists(saved));
        QVERIFY(!view_->isVisible());

        // Saving has hidden the window. "Novo" must bring it back on the first page with the plan
        // unticked and the balance cell empty.
        click(view_->ToolbarButton971);
        QVERIFY(view_->isVisible());
        QCOMPARE(shownPage(), QStringLiteral("Tab01"));
        QCOMPARE(view_->CPlanos->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(shownCell(view_->SSaldo, 4, 1), QString());

        FileDialogs::setNextFileName(saved);
        view_->SpeedButton5->click();
        QCOMPARE(view_->CPlanos->item(0)->checkState(), Qt::Checked);
        QCOMPARE(shownCell(view_->SSaldo, 4, 1), QStringLiteral("1.000,00"));
        // The calculation was saved from page 6, yet opening it leaves the wizard on its first
        // page.
        QCOMPARE(shownPage(), QStringLiteral("Tab01"));
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
    }

    void theLauncherShowsThisWindow() {
        QWidget mainWindow;
        ui::createWindows(*ws_, *ui_, &mainWindow);
        auto* wizard = qobject_cast<ui::DailyWizardView*>(ui_->window(QStringLiteral("Form2")));
        // qobject_cast gives null both for a missing window and for one of another class, so this
        // one check covers the two cases.
        QVERIFY(wizard);
        // Calls the launcher's handler directly on the workspace; the wizard must become visible
        // without the test calling show().
        ws_->PoupanaDiria1Click();
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->size(),
                 QSize(ui::DailyWizardView::kClientWidth, ui::DailyWizardView::kClientHeight));
        QCOMPARE(wizard->windowTitle(), QString::fromUtf8("Expurgos da Poupança"));
        QCOMPARE(wizard->PageControl1->currentIndex(), 0);
    }
};

// The main() made here runs the private slots as tests, except init, cleanup and the like, which
// Qt Test calls around them.
QTEST_MAIN(Tform2ViewTest)
#include "daily_wizard_test.moc"
