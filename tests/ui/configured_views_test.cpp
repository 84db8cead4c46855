// The configured-savings windows and the month-yield tool: the widgets reach the core controls,
// the buttons walk the pages, leaving a month field derives its month, "Finalizar" writes the
// report; every page is drawn once.
#include "common/file_io.h"
#include "common/grid.h"
#include "common/grid_file.h"
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "shell/workspace.h"
#include "tools/month_yield_tool.h"
#include "ui/configured/configured_wizard_view.h"
#include "ui/tools/month_yield_tool_view.h"
#include "ui/widgets/money_edit.h"

#include "paste_routes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <set>
#include <string>

using namespace quorvel;

namespace {

// Takes the place of the real user interface so that no window waits for an answer. Messages and
// navigations are kept in order for the tests to inspect, every question is answered with no, and
// the remaining requests do nothing.
class QuietUi : public UserInterface {
public:
    std::vector<std::string> messages;
    std::vector<std::string> navigations;
    void message(const std::string& text) override { messages.push_back(text); }
    bool confirm(const std::string&) override { return false; }
    void navigate(const std::string& path) override { navigations.push_back(path); }
    void setDesignMode(bool) override {}
    void enablePreview() override {}
    void showWindow(const std::string&) override {}
    void hideWindow(const std::string&) override {}
    void closeMainWindow() override {}
    void startProgram(const std::string&, const std::string&) override {}
};

// A month table with the Collor II purge rows (1, 21, 36, 38, 40, 49) and a few more periods.
// mes3.tab in the published layout: one row a month from JUL/87 to JUN/91, each purge row (1,
// 21, 36, 38, 40 and 49) followed by the ordinary period of its own month.
void writeMes3(const std::string& path) {
    // Row 0 is left for the heading and rows 1 to 55 are filled. Row 1 is the purge row of JUL/87,
    // row 2 the ordinary period of JUL/87 and row 3 that of AGO/87; purge row 49 falls on FEV/91.
    static const char* const names[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                        "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    const std::set<int> purgeRows = {1, 21, 36, 38, 40, 49};
    Grid grid{8, 56, 0, 1};
    // Months are counted in one number: 1987 * 12 + 6 gives remainder 6, JUL, and year 87 after
    // the division, so adding 1 crosses a year end by itself.
    int month = 1987 * 12 + 6;
    for (int r = 1; r < 56; ++r) {
        const int year = month / 12 % 100;
        grid.setCell(0, r,
                     std::string(names[month % 12]) + "/" + (year < 10 ? "0" : "") +
                         std::to_string(year));
        const bool purge = purgeRows.contains(r);
        grid.setCell(1, r, purge ? "0,5" : "0,010000");
        // A purge row fills column 3 and leaves the month where it is, so the next row repeats it.
        // Advancing here as well would shift every later row by a month.
        if (purge)
            grid.setCell(3, r, "0,2");
        else
            ++month;
        grid.setCell(7, r, "R$");
    }
    SaveToFile(path, grid);
}

} // namespace

// Each test sets meudir to a fresh folder first, because dataPath() and the forms depend on it,
// and writes its tables before asking the workspace for the window. The view is created last and
// refers to the form, so it has to go before the workspace does.
class ConfiguredViewsTest : public QObject {
    Q_OBJECT

private slots:
    void walkTypeAndFinish() {
        QTemporaryDir dir;
        QuietUi ui;
        Workspace ws(ui);
        ws.meudir = dir.path().toStdString();
        writeMes3(ws.dataPath("mes3.tab"));
        ConfiguredCollorIIWizard& form = ws.window<ConfiguredCollorIIWizard>();
        ui::ConfiguredWizardView view(form);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.Label47->text().startsWith(QStringLiteral("Tabela atualizada até: ")));

        auto* date = view.findChild<QLineEdit*>(QStringLiteral("Dateate"));
        QVERIFY(date);
        date->setFocus();
        // Typing starts at the first position, and the eight digits land around the field's own
        // slashes as 15/03/1991.
        date->setCursorPosition(0);
        QTest::keyClicks(date, QStringLiteral("15031991"));
        QCOMPARE(form.Dateate.text, std::string("15/03/1991"));
        auto* proximo = view.findChild<QPushButton*>(QStringLiteral("SpeedButton2"));
        auto* finalizar = view.findChild<QPushButton*>(QStringLiteral("SpeedButton3"));
        view.findChild<QRadioButton*>(QStringLiteral("Rsaldoant"))->click();
        // Both buttons are checked in the core form: choosing one in the view must also clear the
        // other there.
        QVERIFY(form.Rsaldoant.checked && !form.Rjsi.checked);

        // Every page drawn once, on the way.
        const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
        std::vector<int> pages;
        for (int i = 0; i < 4; ++i) {
            if (!shots.isEmpty())
                view.grab().save(shots + QStringLiteral("/conftodosII-%1.png").arg(form.pageIndex));
            // Page 4 holds the month fields. The digits fill from the right, so "100000" is
            // 1.000,00, and the signal is emitted by hand because the focus stays in the field.
            // The amount for March is then derived from this one and the month table.
            if (form.pageIndex == 4) {
                auto* before = view.findChild<ui::MoneyEdit*>(QStringLiteral("ESAfev91"));
                QVERIFY(before);
                before->setFocus();
                QTest::keyClicks(before, QStringLiteral("100000"));
                emit before->editingFinished();
                QCOMPARE(form.Ejcmmarco91.text(), std::string("208,11"));
            }
            proximo->click();
            // Records where each click leads, then checks that the view shows the same page as the
            // form.
            pages.push_back(form.pageIndex);
            QCOMPARE(view.PageControl1->currentIndex(), form.pageIndex);
        }
        // The pages depend on the choices made: from 0 to 1, 4 and 9. The fourth click finds no
        // further page and stays on 9, where the report can be finished.
        QCOMPARE(pages, (std::vector<int>{1, 4, 9, 9}));
        QVERIFY(finalizar->isEnabled());
        if (!shots.isEmpty())
            view.grab().save(shots + QStringLiteral("/conftodosII-9.png"));
        finalizar->click();
        QVERIFY(fileExists(ws.dataPath("federal2.html")));
        // The report is written to the data folder, and the interface is then asked to open that
        // same file.
        QCOMPARE(ui.navigations.back(), ws.dataPath("federal2.html"));
    }

    void firstWizardPagesAndMessages() {
        QTemporaryDir dir;
        QuietUi ui;
        Workspace ws(ui);
        ws.meudir = dir.path().toStdString();
        ConfiguredSavingsWizard& form = ws.window<ConfiguredSavingsWizard>();
        ui::ConfiguredWizardView view(form);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.findChild<QPushButton*>(QStringLiteral("SpeedButton17")));
        // The button has to exist yet stay hidden on the first page. isVisible() is false for
        // everything in a window not yet shown, so this means something only after the wait above.
        QVERIFY(!view.findChild<QPushButton*>(QStringLiteral("SpeedButton17"))->isVisible());
        view.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();
        // Without a date the step is refused with a message, and the page stays where it was.
        QCOMPARE(ui.messages.back(),
                 std::string("É necessário preencher a data para atualização do cálculo"));
        QCOMPARE(form.pageIndex, 0);
        const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
        if (!shots.isEmpty()) {
            for (int page = 0; page <= 9; ++page) {
                // Setting pageIndex changes just the form; refresh() is what brings the view to
                // that page. This reaches all ten pages without passing the checks of "Próximo".
                form.pageIndex = page;
                view.refresh();
                view.grab().save(shots + QStringLiteral("/form7-%1.png").arg(page));
            }
        }
    }

    // Enter in a field turns the page as "Próximo" does.
    void enterPressesProximo() {
        QTemporaryDir dir;
        QuietUi ui;
        Workspace ws(ui);
        ws.meudir = dir.path().toStdString();
        writeMes3(ws.dataPath("mes3.tab"));
        ConfiguredCollorIIWizard& form = ws.window<ConfiguredCollorIIWizard>();
        ui::ConfiguredWizardView view(form);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* date = view.findChild<QLineEdit*>(QStringLiteral("Dateate"));
        date->setFocus();
        date->setCursorPosition(0);
        QTest::keyClicks(date, QStringLiteral("15031991"));
        // Typing alone must not turn the page; the change below then belongs to Enter.
        QCOMPARE(form.pageIndex, 0);
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(form.pageIndex, 1);
    }

    void feeFieldTakesNoDot() {
        QTemporaryDir dir;
        QuietUi ui;
        Workspace ws(ui);
        ws.meudir = dir.path().toStdString();
        ConfiguredSavingsWizard& form = ws.window<ConfiguredSavingsWizard>();
        ui::ConfiguredWizardView view(form);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Goes straight to the fee page, so the earlier pages need no data.
        form.pageIndex = 8;
        view.refresh();
        auto* fee = view.findChild<QLineEdit*>(QStringLiteral("Ehonvalor"));
        QVERIFY(fee && form.Rhonporcentagem.checked);
        // A percentage: digits and the comma; the dot would be read as thousands (10.5 -> 105).
        fee->clear();
        // Both dots are dropped, leaving 1, 0, comma and 5.
        QTest::keyClicks(fee, QStringLiteral("1.0,5."));
        QCOMPARE(form.Ehonvalor.text, std::string("10,5"));
        // An amount: digits only, typed from the right.
        view.findChild<QRadioButton*>(QStringLiteral("Rhonvalor"))->click();
        QVERIFY(form.Rhonvalor.checked);
        fee->clear();
        // The typed dot and comma are ignored and the six digits shift in from the right, with
        // separators placed by the field. The 5 that follows makes the digits 1000005, shown as
        // 10.000,05.
        QTest::keyClicks(fee, QStringLiteral("1.000,00"));
        QCOMPARE(form.Ehonvalor.text, std::string("1.000,00"));
        QTest::keyClicks(fee, QStringLiteral(",5"));
        QCOMPARE(form.Ehonvalor.text, std::string("10.000,05"));
    }

    // A pasted or dropped fee passes the rule of the fee's keys: "10.5" in percentage mode once
    // became 105 %; in either mode a text with a dot or a letter is refused whole.
    void feeFieldRefusesPastedDots_data() {
        // Qt Test runs the test of the same name without "_data" once for each row added here. The
        // column names must match the names fetched there.
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("percentage");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("fee");
        // Three routes with three refused texts give nine rows. The expected fee equals the text
        // already in the field, "7" or "7,00", so a refusal must leave it untouched instead of
        // keeping the digits that would fit.
        for (int route : {paste_routes::kKeys, paste_routes::kContextMenu, paste_routes::kDrop}) {
            const QByteArray name = paste_routes::routeName(route);
            QTest::newRow(name + ", percentage, a dot") << route << true << "10.5"
                                                        << "7";
            // The second character is a capital letter O, not a zero.
            QTest::newRow(name + ", percentage, letters") << route << true << "1O"
                                                          << "7";
            QTest::newRow(name + ", amount, a dot") << route << false << "10.5"
                                                    << "7,00";
        }
        // What the keys take passes (a drop goes to the end of the text).
        QTest::newRow("Ctrl+V, percentage, a comma") << int(paste_routes::kKeys) << true << "10,5"
                                                     << "10,5";
        // The four digits are shifted in as typed ones would be, so "1050" becomes 10,50 in place
        // of the 7,00 that stood there.
        QTest::newRow("menu, amount, digits") << int(paste_routes::kContextMenu) << false << "1050"
                                              << "10,50";
        // The drop is added behind the 7, so just ",5" is dropped to make 7,5.
        QTest::newRow("drop, percentage, a comma") << int(paste_routes::kDrop) << true << ",5"
                                                   << "7,5";
    }
    void feeFieldRefusesPastedDots() {
        QFETCH(int, route);
        QFETCH(bool, percentage);
        QFETCH(QString, pasted);
        QFETCH(QString, fee);
        QTemporaryDir dir;
        QuietUi ui;
        Workspace ws(ui);
        ws.meudir = dir.path().toStdString();
        ConfiguredSavingsWizard& form = ws.window<ConfiguredSavingsWizard>();
        ui::ConfiguredWizardView view(form);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        form.pageIndex = 8;
        view.refresh();
        // Percentage is the mode the form starts in, so a click is needed for an amount alone. It
        // has to come before the typing below, since the mode decides how keys are taken.
        if (!percentage)
            view.findChild<QRadioButton*>(QStringLiteral("Rhonvalor"))->click();
        QCOMPARE(form.Rhonporcentagem.checked, percentage);
        auto* edit = view.findChild<QLineEdit*>(QStringLiteral("Ehonvalor"));
        // Clears and refills the field through key presses, so its key rules are in force. Amounts
        // need three digits, "7" and "00", to read 7,00; in percentage mode the second text is
        // empty and types nothing.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_7);
        QTest::keyClicks(edit, percentage ? QString() : QStringLiteral("00"));
        QCOMPARE(edit->text(), percentage ? QStringLiteral("7") : QStringLiteral("7,00"));

        paste_routes::paste(edit, pasted, route);
        QCOMPARE(edit->text(), fee);
        // The widget and the form must agree: a refused text may not reach the core even if the
        // field hides it.
        QCOMPARE(QString::fromStdString(form.Ehonvalor.text), fee);
    }

    void closingWithATypedMonthFieldFocused() {
        QTemporaryDir dir;
        QuietUi ui;
        Workspace ws(ui);
        ws.meudir = dir.path().toStdString();
        ConfiguredSavingsWizard& form = ws.window<ConfiguredSavingsWizard>();
        // Created with new so that the test can choose the moment of destruction, while the field
        // still has the focus and the form, workspace and interface are still alive.
        auto* view = new ui::ConfiguredWizardView(form);
        view->show();
        // Waits for an active window, not merely an exposed one, because hasFocus() below is true
        // only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(view));
        form.pageIndex = 2;
        view->refresh();
        ui::MoneyEdit* month = nullptr;
        // Takes the first visible amount field. Fields on the other pages are found as well, but
        // they are hidden and could not receive the focus.
        for (ui::MoneyEdit* edit : view->findChildren<ui::MoneyEdit*>())
            if (!month && edit->isVisible())
                month = edit;
        QVERIFY(month);
        month->setFocus();
        QTest::keyClicks(month, QStringLiteral("1234"));
        QVERIFY(month->hasFocus());
        QCOMPARE(month->text(), QStringLiteral("12,34"));
        // The field loses the focus while the window is torn down: no handler may run then.
        delete view;
        // A handler run by the lost focus could have reported something through the interface, so
        // an empty list is expected.
        QVERIFY(ui.messages.empty());
    }

    void monthYieldTool() {
        QTemporaryDir dir;
        QuietUi ui;
        Workspace ws(ui);
        ws.meudir = dir.path().toStdString();
        // Tab-separated, with a heading row; the table has to be there before the tool is opened,
        // since its grid is checked without any further step.
        writeFileAtomic(ws.dataPath("exp.ini"), "M\tIPC\tBTN\t\r\n03/1990\t84,32\t41,28\t\r\n");
        MonthYieldTool& tool = ws.window<MonthYieldTool>();
        ui::MonthYieldToolView view(tool);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Cells are addressed by column and then row, so (1, 1) is the IPC figure of 03/1990.
        QCOMPARE(tool.StringAlignGrid1.cell(1, 1), std::string("84,32"));
        QTest::keyClicks(view.findChild<QLineEdit*>(QStringLiteral("Edit1")),
                         QStringLiteral("100,00"));
        QTest::keyClicks(view.findChild<QLineEdit*>(QStringLiteral("Edit2")),
                         QStringLiteral("110,55"));
        view.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->click();
        view.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        // 110,55 over 100,00 is 1,1055, a yield of 10,55%. With CheckBox1 set the half per cent of
        // monthly interest is divided out as well: 1,1055 / 1,005 = 1,10, hence 10,00.
        QCOMPARE(view.findChild<QLineEdit*>(QStringLiteral("Edit3"))->text(),
                 QStringLiteral("10,00"));
        const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
        if (!shots.isEmpty())
            view.grab().save(shots + QStringLiteral("/form6.png"));
    }
};

// As the class is declared in this .cpp file, its moc output is included right after.
QTEST_MAIN(ConfiguredViewsTest)
#include "configured_views_test.moc"
