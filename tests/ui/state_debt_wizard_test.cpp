// The state judicial-debt wizard window: its size and table choices, its buttons reaching the
// core StateDebtWizard, the page shown following the core's counter, the interest fields and
// the result grid, a missing court table's message and the failure that follows it (an index of
// 0 divided by an index of 0).
#include "common/file_io.h"
#include "common/grid_file.h"
#include "purge/state_debt_wizard.h"
#include "shell/workspace.h"
#include "ui/purge/state_debt_wizard_view.h"
#include "ui/shell/qt_user_interface.h"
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

// Cells are addressed column first, then row. Row 0 is left blank as the heading and the single
// plan sits in row 1.
Grid planTable() {
    Grid plans(10, 2, 0, 1);
    const char* row[] = {"Plano Bresser", "06/1987", "10", "", "Cz$"};
    for (int c = 0; c < 5; ++c)
        plans.setCell(c, 1, row[c]);
    return plans;
}

// Layout B: 07/1987 at 2, 12/1995 at 16.
Grid courtTable() {
    // The array is indexed by row and column but setCell takes column and row, with one added to
    // skip the heading: rows[1][1], "16,0000", lands in column 1, row 2.
    Grid table(3, 3, 0, 1);
    const char* rows[2][3] = {{"07/1987", "2,0000", "Cz$"}, {"12/1995", "16,0000", "R$"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            table.setCell(c, r + 1, rows[r][c]);
    return table;
}

} // namespace

// The core object belongs to the workspace and the view works on it by reference. The tests act on
// one side and look at the other: a click in the view must show up in the core's fields, and the
// core's page counter must decide the page on screen.
class Tform5ViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<ui::StateDebtWizardView> view_;

    // The reference is valid only while ws_ exists, so it's fetched again at each use and not
    // stored.
    StateDebtWizard& core() { return ws_->window<StateDebtWizard>(); }
    // Read from the widget actually on screen, so it can disagree with core().pagina and reveal a
    // view that didn't follow.
    QString shownPage() const { return view_->PageControl1->currentWidget()->objectName(); }
    static void click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // Check boxes and radio buttons react only over their indicator and label. The centre of a
    // wide one with a short text can miss both, so the click goes near the left edge, at mid
    // height.
    static void tick(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    // Goes forward only, pressing the next button until the counter reaches the page. The limit of
    // six clicks turns a page that refuses to advance into a failed comparison instead of an
    // endless loop. That failure leaves only this helper; the calling test carries on.
    void walkTo(int page) {
        for (int i = 0; i < 6 && core().pagina < page; ++i)
            click(view_->SpeedButton2);
        QCOMPARE(core().pagina, page);
    }
    // Takes column then row like Grid::setCell, and swaps them for the Qt model, which wants the
    // row first.
    static QString shownCell(const ui::GridView* grid, int col, int row) {
        return grid->model()->index(row, col).data().toString();
    }

private slots:
    void init() {
        MessageBox::setTestMode(true);
        FileDialogs::setTestMode(true);
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        dataDir_ = std::make_unique<QTemporaryDir>();
        // Each test has its own data folder, set before the tables are saved through dataPath.
        // Only the two tables below are put there; aMissingTableIsToldAndThePageStays relies on
        // the others being absent.
        ws_->meudir = dataDir_->path().toStdString();
        ws_->plans = planTable();
        ws_->indice = courtTable();
        SaveToFile(ws_->dataPath(StateDebtWizard::kTjspTable), courtTable());
        SaveToFile(ws_->dataPath(StateDebtWizard::kTjdfTable), courtTable());
        // The plan is added before the view is built; the tests then tick it as item 0 of the
        // view's list.
        core().CPlanos.add("Plano Bresser");
        view_ = std::make_unique<ui::StateDebtWizardView>(core());
        // The lambda looks up view_ when it's called, so it must not run once cleanup has released
        // the view.
        ui_->registerWindow(QStringLiteral("Form5"), {view_.get(), [this] { view_->refresh(); }});
        view_->show();
        // Focus changes and typed keys need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }
    void cleanup() {
        // The view goes first because it refers to the core inside the workspace. ui_ and dataDir_
        // stay until the next init replaces them.
        view_.reset();
        ws_.reset();
    }

    void windowShowsTheTableChoices() {
        QCOMPARE(view_->size(), QSize(550, 429));
        QCOMPARE(view_->windowTitle(),
                 QString::fromUtf8("Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE"));
        QCOMPARE(view_->Label5->text(), QString::fromUtf8("Tabela atualizada até: 12/1995"));
        QVERIFY(view_->Rtjsp->isChecked());
        QCOMPARE(view_->Rencogeexp->text(),
                 QString::fromUtf8("Usar a tabela uniforme (ENCOGE - expurgada)"));
        // One click has to change both choices, in the core and on screen, since only one table
        // can be in use.
        tick(view_->Rtjdf);
        QVERIFY(core().Rtjdf.checked);
        QVERIFY(!core().Rtjsp.checked);
        QVERIFY(!view_->Rtjsp->isChecked());
        QVERIFY(!view_->SpeedButton5->isVisible());
        QVERIFY(!view_->SpeedButton3->isEnabled());
    }

    void walkComputesTheResultGrid() {
        view_->CPlanos->item(0)->setCheckState(Qt::Checked);
        QVERIFY(core().CPlanos.isChecked(0));
        walkTo(1);
        QCOMPARE(shownPage(), QStringLiteral("TBBresser"));
        // Written straight to the core's grid, before leaving the page where pagina is 1, so that
        // the later pages have a balance to work on.
        core().SSaldo.setCell(4, 1, "1.000,00");
        walkTo(3);
        QCOMPARE(shownPage(), QStringLiteral("TabJuros"));
        QVERIFY(!view_->Jmes->isVisible());
        QVERIFY(!view_->Cprorata->isVisible());
        tick(view_->Cjc);
        QVERIFY(core().Cjc.checked);
        view_->Datejurcompinicial->setFocus();
        // The mask leaves the cursor where focus put it; typing must begin at the first position
        // for the digits to fill day, month and year in order.
        view_->Datejurcompinicial->setCursorPosition(0);
        // 31/02/1990 doesn't exist, so the day is brought back to the last one of that month, 28.
        QTest::keyClicks(view_->Datejurcompinicial, QStringLiteral("31021990"));
        view_->Ejurcomp->setFocus(); // leaving the date normalises it
        QCOMPARE(QString::fromStdString(core().Datejurcompinicial.text),
                 QStringLiteral("28/02/1990"));
        // The digits are read as hundredths: "50" becomes 0,50, not 50,00.
        QTest::keyClicks(view_->Ejurcomp, QStringLiteral("50"));
        QCOMPARE(QString::fromStdString(core().Ejurcomp.text()), QStringLiteral("0,50"));
        click(view_->SpeedButton9);
        QCOMPARE(core().STJuros.rowCount(), 4);

        click(view_->SpeedButton2);
        QCOMPARE(shownPage(), QStringLiteral("TabBresser"));
        QCOMPARE(view_->planilha->columnWidth(0), 97);
        QCOMPARE(view_->planilha->columnWidth(4), 119);
        // The two factors come from courtTable: the value is divided by that of 07/1987 and
        // multiplied by that of 12/1995.
        QCOMPARE(shownCell(view_->planilha, 3, 1), QStringLiteral(":2,0000 X 16,0000"));
        QCOMPARE(shownCell(view_->planilha, 4, 2), QStringLiteral("R$ 800,00"));
        click(view_->SpeedButton2);
        QVERIFY(view_->SpeedButton3->isEnabled());
        // Checked at the end so that it covers the entire walk, not just the last click.
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
    }

    // The date fields take the core's mask (optional digits): leaving one, however much of it
    // was typed, runs the core's normaliser, which widens a two-digit year and drops a date too
    // short to read.
    void leavingADateFieldNormalisesWhatWasTyped_data() {
        // The test below runs once for each row, with init and cleanup around each run, so no date
        // is carried over from one row to the next.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("full date") << "31021990"
                                   << "28/02/1990";
        QTest::newRow("two-digit year") << "010290"
                                        << "01/02/1990";
        QTest::newRow("day only") << "3"
                                  << "";
    }
    void leavingADateFieldNormalisesWhatWasTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        view_->CPlanos->item(0)->setCheckState(Qt::Checked);
        walkTo(1);
        core().SSaldo.setCell(4, 1, "1.000,00");
        walkTo(3);
        // Focusing the second field is what makes the first one lose focus; the move to Ejurcomp
        // after the loop does the same for the second. Both have then been left when the
        // comparisons run.
        for (QLineEdit* field : {view_->Datejurcompfinal, view_->Datejurcompinicial}) {
            field->setFocus();
            field->setCursorPosition(0);
            QTest::keyClicks(field, typed);
        }
        view_->Ejurcomp->setFocus();
        QCOMPARE(QString::fromStdString(core().Datejurcompinicial.text), kept);
        QCOMPARE(QString::fromStdString(core().Datejurcompfinal.text), kept);
        QCOMPARE(view_->Datejurcompinicial->text(), view_->Datejurcompfinal->text());
        // A masked field returns its separators even when blank, so the slashes are taken out of
        // both sides. With "day only", the field must have no digit left, matching the empty text.
        QCOMPARE(view_->Datejurcompinicial->text().remove(u'/'), QString(kept).remove(u'/'));
    }

    void aMissingTableIsToldAndThePageStays() {
        tick(view_->Rencogenexp);
        view_->CPlanos->item(0)->setCheckState(Qt::Checked);
        walkTo(1);
        core().SSaldo.setCell(4, 1, "1.000,00");
        // Getting this far works without the table; only the next click, which calculates, needs
        // it.
        walkTo(3);
        click(view_->SpeedButton2);
        // The order counts: the missing file is reported first, then the failed division. The
        // error ends as a message, so the counter and the page can still be checked afterwards.
        QCOMPARE(MessageBox::takeShownTexts(),
                 (QStringList{QString::fromUtf8("A tabela tjmgn.tab não existe."),
                              QString::fromUtf8("Operação de ponto flutuante inválida")}));
        QCOMPARE(core().pagina, 3);
        QCOMPARE(shownPage(), QStringLiteral("TabJuros"));
    }
};

QTEST_MAIN(Tform5ViewTest)
#include "state_debt_wizard_test.moc"
