// The two FGTS windows: their widgets reach the core calculators, the wizard's pages follow its
// step counter, a typed JAM recomputes the progressive table at once, "Finalizar" files the
// reports, and the launcher names a missing fgts.tab.
#include "common/grid_file.h"
#include "fgts/fgts_progressive_interest.h"
#include "fgts/fgts_purge_wizard.h"
#include "shell/workspace.h"
#include "ui/fgts/fgts_progressive_interest_view.h"
#include "ui/fgts/fgts_purge_wizard_view.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/money_edit.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using quorvel::ui::FileDialogs;
using quorvel::ui::MessageBox;

namespace {

// Grid takes columns before rows: nine columns by four rows here, and setCell takes the column
// first too. Columns 0, 6, 7 and 8 are filled; the rest stay unset.
Grid jamTable() {
    Grid grid(9, 4, 0, 1);
    const char* rows[][3] = {{"03/1989", "2,000000", "4,000000"},
                             {"05/1990", "5,000000", "8,000000"},
                             {"01/2000", "10,000000", "16,000000"}};
    // Row 0 is left unset, so entry r - 1 of the array lands in grid row r.
    for (int r = 1; r <= 3; ++r) {
        grid.setCell(0, r, rows[r - 1][0]);
        grid.setCell(6, r, rows[r - 1][1]);
        grid.setCell(7, r, rows[r - 1][2]);
        grid.setCell(8, r, "R$");
    }
    return grid;
}

// Both data rows carry the same rates, 0,03 and 0,04, so equal entries that give different results
// show that a row also depends on the one above it.
Grid progressiveTable() {
    Grid grid(12, 4, 0, 2);
    grid.setCell(0, 0, "Mês");
    // A zero in the result column just above the first data row, so that month starts with nothing
    // brought forward.
    grid.setCell(10, 1, "0,00");
    const char* months[] = {"fev/86", "mar/86"};
    for (int r = 2; r < 4; ++r) {
        grid.setCell(0, r, months[r - 2]);
        grid.setCell(2, r, "0,03");
        grid.setCell(4, r, "0,04");
        grid.setCell(11, r, "Cz$");
    }
    return grid;
}

// QVERIFY returns from this helper alone: a missing button is recorded as a failure, but the
// calling test runs on to its next check.
void click(QPushButton* button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace

class FgtsViewsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<ui::QtUserInterface> ui_;
    // The workspace is built on a reference to ui_ and the two views on windows of the workspace,
    // so the members are declared in the order of that dependence and destroyed in the reverse
    // one.
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<ui::FgtsPurgeWizardView> wizard_;
    std::unique_ptr<ui::FgtsProgressiveInterestView> juros_;

    // An unknown name gives null, which click() turns into a test failure.
    QPushButton* wizardButton(const char* name) const {
        return wizard_->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString shownPage() const { return wizard_->PageControl1->currentWidget()->objectName(); }
    QString data(const char* name) const { return dataDir_->filePath(QString::fromLatin1(name)); }

private slots:
    void init() {
        MessageBox::setTestMode(true);
        FileDialogs::setTestMode(true);
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        dataDir_ = std::make_unique<QTemporaryDir>();
        // Points the launchers at an empty directory, so a test decides whether fgts.tab exists by
        // writing it there or not.
        ws_->meudir = dataDir_->path().toStdString();
        wizard_ = std::make_unique<ui::FgtsPurgeWizardView>(ws_->window<FgtsPurgeWizard>());
        // The two registered names differ by one underscore. The callback lets the interface bring
        // a view up to date from its core object.
        ui_->registerWindow(QStringLiteral("FormFGTS"),
                            {wizard_.get(), [this] { wizard_->refresh(); }});
        juros_ = std::make_unique<ui::FgtsProgressiveInterestView>(
            ws_->window<FgtsProgressiveInterest>());
        ui_->registerWindow(QStringLiteral("Form_FGTS"),
                            {juros_.get(), [this] { juros_->refresh(); }});
    }
    // The views go before the workspace whose windows they were built on.
    void cleanup() {
        wizard_.reset();
        juros_.reset();
        ws_.reset();
    }

    void theLauncherNamesAMissingTable() {
        ws_->ExpurgosdoFGTS1Click();
        QCOMPARE(
            MessageBox::takeShownTexts(),
            QStringList{QString::fromUtf8("A tabela não foi encontrada, atualize os índices")});
        QVERIFY(!wizard_->isVisible());
    }

    void theWizardWalksItsPagesAndFinishes() {
        // The table has to be on disk before the launch, which otherwise ends in the message of
        // the test above.
        SaveToFile(data("fgts.tab").toStdString(), jamTable());
        ws_->ExpurgosdoFGTS1Click();
        QVERIFY(QTest::qWaitForWindowExposed(wizard_.get()));
        QCOMPARE(shownPage(), QStringLiteral("TabSheet1"));

        // Without a date the step must not advance: the message appears and the next try starts
        // from the same page.
        click(wizardButton("SpeedButton2"));
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QString::fromUtf8("Preencha a data de atualização")});
        wizard_->Dataini->setFocus();
        // The cursor is put at the start so that the eight digits fill the date from its first
        // place; the slashes come from the field, giving 01/01/2000.
        wizard_->Dataini->setCursorPosition(0);
        QTest::keyClicks(wizard_->Dataini, QStringLiteral("01012000"));
        QCOMPARE(QString::fromStdString(ws_->window<FgtsPurgeWizard>().Dataini.text),
                 QStringLiteral("01/01/2000"));
        click(wizardButton("SpeedButton2"));
        QCOMPARE(shownPage(), QStringLiteral("TabSheet5"));
        QVERIFY(wizard_->Label7->text().startsWith(QString::fromUtf8("Rendimento - Extrato FGTS")));
        auto* verao = wizard_->findChild<ui::MoneyEdit*>(QStringLiteral("JCsaldos"));
        QVERIFY(verao);
        verao->setFocus();
        // The last two digits typed are the cents: 10000 becomes 100,00.
        QTest::keyClicks(verao, QStringLiteral("10000"));
        QCOMPARE(QString::fromStdString(ws_->window<FgtsPurgeWizard>().JCsaldos.text()),
                 QStringLiteral("100,00"));
        click(wizardButton("SpeedButton2"));
        QCOMPARE(shownPage(), QStringLiteral("TabSheet7"));
        // Going back and forward again checks that both directions agree on the neighbouring page,
        // and leaves the wizard on TabSheet7 for "Bfim".
        click(wizardButton("SpeedButton1"));
        QCOMPARE(shownPage(), QStringLiteral("TabSheet5"));
        click(wizardButton("SpeedButton2"));
        click(wizardButton("Bfim"));
        // Taking the texts also empties the list, so this covers what was shown since the missing
        // date message.
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
        QVERIFY(!wizard_->isVisible());
        QFile report(data("fgt.html"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        QVERIFY(report.readAll().contains("<td><div align=Right>177,85</div></td>"));
    }

    void aTypedJamRecomputesTheTable() {
        FgtsProgressiveInterest& core = ws_->window<FgtsProgressiveInterest>();
        core.sfgts = progressiveTable();
        core.svalores = progressiveTable();
        // Cut to two columns: the month and the value typed beside it.
        core.svalores.setColCount(2);
        ws_->FGTSJurosProgressivos1Click();
        QVERIFY(QTest::qWaitForWindowExposed(juros_.get()));

        ui::GridView* values = juros_->svalores;
        // Model indexes take the row first, the reverse of Grid::cell: index(2, 1) is cell(1, 2),
        // the entry for fev/86.
        const QModelIndex cell = values->model()->index(2, 1);
        values->setCurrentIndex(cell);
        values->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(values->indexWidget(cell));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("120,00"));
        // Ending the edit commits the text, and the result is checked straight after it without a
        // wait.
        values->endEdit();
        // 120,00 at 0,03 corresponds to 4.000,00, on which 0,04 gives 160,00: 40,00 more than was
        // typed.
        QCOMPARE(juros_->sfgts->model()->index(2, 10).data().toString(), QStringLiteral("40,00"));
        QCOMPARE(core.selectedRow, 2);

        // "Repetir" copies fev/86 into mar/86.
        values->setCurrentIndex(values->model()->index(3, 1));
        click(juros_->findChild<QPushButton*>(QStringLiteral("Button6")));
        QCOMPARE(QString::fromStdString(core.svalores.cell(1, 3)), QStringLiteral("120,00"));
        // Same entry and rates as the row above, yet 0,04 more: the earlier result is carried into
        // this month.
        QCOMPARE(juros_->sfgts->model()->index(3, 10).data().toString(), QStringLiteral("40,04"));
        QVERIFY(!juros_->findChild<QPushButton*>(QStringLiteral("Button2"))->isVisible());

        click(juros_->findChild<QPushButton*>(QStringLiteral("Button4")));
        QVERIFY(!juros_->isVisible());
        QVERIFY(QFile::exists(data("jfgts.html")));
    }
};

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(FgtsViewsTest)
#include "fgts_views_test.moc"
