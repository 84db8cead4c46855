/*
 * Runs a configured-savings calculation from typed balances to a printed report. Leaving a field
 * derives the other figures of its month, and the Next button walks the chosen pages. On the last
 * page it reloads the month table into st, copies the fields to st2 with calculo and lets calcular
 * carry the differences forward. The finish button then has impx print both grids, which alters st
 * and fills reportTotals_ for the debt statement. Derived classes supply months_, the yields and
 * the variant, and the code here depends on the order of that list.
 */
#include "configured/configured_wizard.h"

#include "common/conventions.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/grid_ops.h"
#include "configured/configured_debt_statement.h"
#include "configured/month_table_check.h"
#include "purge/daily_wizard.h"
#include "purge/state_debt_wizard.h"
#include "report/report_skeleton.h"
#include "report/wanted_debt_statement.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"
#include "tools/february_1989_notice.h"

#include <array>

namespace quorvel {

namespace {

// Money text of the grids and fields, read with the computation windows' conversion.
long double num(std::string_view text) {
    return RemovePontoPlain(text);
}

// Figures are stored as this text and read back with num, so the rounding of one step is carried
// into the next.
std::string fmt(long double value) {
    return formatfloatx(kMoney, value);
}

// The month key of the report rows: "MAR/10" for 15/03/2010.
std::string monthLabel(const std::string& date) {
    static constexpr std::array<const char*, 12> kMonths = {
        "JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    const YearMonthDay d = decodeDate(strToDate(date));
    // The year is cut to two digits and padded: 2005 gives 5 and then "05". The result has to
    // match the month text of the table exactly.
    const int yy = d.year % 100;
    return std::string(kMonths[d.month - 1]) + "/" + (yy < 10 ? "0" : "") + std::to_string(yy);
}

} // namespace

// Leaves months_ empty. The derived constructor must fill it and then load the yields and write
// the headings, since its overrides cannot be reached from here.
ConfiguredWizard::ConfiguredWizard(WindowContext& context, std::string caption,
                                   ConfiguredVariant variant, const char* cjcCaption)
    : Window(std::move(caption)), context_(context), variant_(variant) {
    Cjc.caption = cjcCaption;
    for (MaskEdit* date :
         {&Dateate, &Datejurcompinicial, &Datejurcompfinal, &Datejurmorinicial, &Datejurmorfinal}) {
        date->text = kEmptyDateMask;
        date->mask = "!99/99/9999;1;_";
    }
}

void ConfiguredWizard::selectRadio(RadioButton& radio) {
    selectRadioIn(*this, radio);
}

void ConfiguredWizard::writeStatementHeadings() {
    // One column for the captions and one for each credit month: four months give 5 columns, six
    // give 7. The row order set here is the one calculo writes its figures in.
    const int columns = static_cast<int>(months_.size()) + 1;
    st2.setColCount(columns);
    st2.setRowCount(5);
    st2.setCell(0, 0, "<b>Extrato:</b>");
    for (int m = 0; m < columns - 1; ++m)
        st2.setCell(m + 1, 0, months_[m].heading);
    st2.setCell(0, 1, "<b>Saldo Anterior:</b>");
    st2.setCell(0, 2, "<b>Juros:</b>");
    st2.setCell(0, 3, "<b>Seguro Inflação:</b>");
    st2.setCell(0, 4, "<b>Saldo Posterior:</b>");
}

// --- Showing and the pages --------------------------------------------------------------------

void ConfiguredWizard::FormShow() {
    // Finishing stays closed until a computation has been completed in this showing of the window.
    SpeedButton3.enabled = false;
    const std::string table = context_.dataPath(variant_.monthTable);
    // Taken before the file is read. If the file is replaced during the load, the stamp kept is
    // the older one and the next comparison asks for a new load.
    const std::optional<FileStamp> stamp = fileStampOf(table);
    const bool stillShown = shownTable_ && shownTable_->heldBy(st, table, stamp);
    // When the file is missing, st keeps what it had; the missing table is reported only when a
    // computation is asked for.
    if (!stillShown && fileExists(table)) {
        st = Grid{kMonthTableColumns, 2, 0, 1};
        LoadFromFile(table, st);
        // Without a stamp nothing is remembered, so the next showing reads the file again.
        shownTable_.reset();
        if (stamp)
            shownTable_ = LoadedTable{table, *stamp, st.revision()};
    }
    pageIndex = TabSheet1;
    Label47 = "Tabela atualizada até: " + st.cell(0, st.rowCount() - 1);
    // Loaded at each showing because a window's yields may depend on a field, as the anniversary
    // day does in the 01/1991 wizard.
    loadCreditedYields();
    writeStatementHeadings();
    context_.ui.hideWindow(std::string(savedNameOf<DailyWizard>()));
    context_.ui.hideWindow(std::string(savedNameOf<StateDebtWizard>()));
}

// Prepares and checks the table in a local grid and moves it into st at the end, so a refused
// table leaves st as it was. False means that a message has been shown and nothing may be
// computed.
bool ConfiguredWizard::loadMonthTable() {
    const std::string table = context_.dataPath(variant_.monthTable);
    if (!fileExists(table)) {
        context_.ui.message("A tabela de atualização não foi localizada");
        return false;
    }
    Grid loaded{kMonthTableColumns, 2, 0, 1};
    // What showing the window loaded, while untouched, is what loading the table again gives.
    if (shownTable_ && shownTable_->heldBy(st, table, fileStampOf(table)))
        loaded = st;
    else
        LoadFromFile(table, loaded);
    loaded.setColCount(kMonthTableColumns);
    // The purge rows are fixed by position: a table that stops before the last of them cannot
    // be computed.
    const int needed = months_.back().purgeRow + 1;
    if (loaded.rowCount() < needed) {
        context_.ui.message("A tabela de atualização " + std::string(variant_.monthTable) +
                            " está incompleta: tem " + std::to_string(loaded.rowCount()) +
                            " linhas e o cálculo precisa de pelo menos " + std::to_string(needed) +
                            ".");
        return false;
    }
    std::vector<int> purgeRows;
    for (const CreditMonth& month : months_)
        purgeRows.push_back(month.purgeRow);
    const std::string bytes = readFileBytes(table);
    // A last byte that is not a line end suggests a file cut in the middle of a line. An empty
    // file counts as not whole.
    const bool wholeLastLine = !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
    if (const std::optional<std::string> problem = monthTableProblem(
            loaded, variant_.monthTable, wholeLastLine, purgeRows, Dateate.text)) {
        context_.ui.message(*problem);
        return false;
    }
    st = std::move(loaded);
    return true;
}

// Moves one page forward and then past the pages that were not chosen. The tests follow the page
// order, so one click can pass several: from TabSheet2, with Rjsi and Rjcm unchecked and Rsaldoant
// checked, it lands on TabSheet5. Reaching the last page starts the computation.
void ConfiguredWizard::SpeedButton2Click() {
    // Comes before the date check, so what depends on the first page's fields is refreshed even
    // when the click is then refused.
    if (pageIndex == TabSheet1)
        leavingFirstPage();
    if (!checkinteiro(Dateate.text)) {
        context_.ui.message("É necessário preencher a data para atualização do cálculo");
        return;
    }
    // On the last page the index stays put and the click computes again.
    if (pageIndex < kLastPage)
        ++pageIndex;
    if (!Rjsi.checked && pageIndex == TabSheet3)
        ++pageIndex;
    if (!Rjcm.checked && pageIndex == TabSheet4)
        ++pageIndex;
    if (!Rsaldoant.checked && pageIndex == TabSheet5)
        ++pageIndex;
    if (!Rsaldopost.checked && pageIndex == TabSheet6)
        ++pageIndex;
    // TabSheet7 is passed whatever is checked; pagesShown and SpeedButton1Click leave it out as
    // well.
    if (pageIndex == TabSheet7)
        ++pageIndex;
    if (variant_.emptiesRemuneratoryInterest) {
        Datejurcompinicial.text = kEmptyDateMask;
        Datejurcompfinal.text = kEmptyDateMask;
        Ejurcomp.text.clear();
    }
    if (!Cjm.checked && pageIndex == TabSheet8)
        ++pageIndex;
    if (!Chonorarios.checked && pageIndex == TabSheet9)
        ++pageIndex;
    if (pageIndex != kLastPage)
        return;
    // calcular overwrites cells and removes rows of st, so each computation has to start from a
    // fresh table.
    if (!loadMonthTable())
        return;
    // "Finalizar" offers only a finished computation: a conversion failure on the way leaves it
    // as it was.
    calculo();
    back();
    calcular();
    SpeedButton3.enabled = true;
}

// Must list the same choices as SpeedButton2Click and SpeedButton1Click, or the pages named here
// would differ from those the buttons visit.
std::vector<int> ConfiguredWizard::pagesShown() const {
    std::vector<int> pages{TabSheet1, TabSheet2};
    const std::pair<bool, int> optional[] = {
        {Rjsi.checked, TabSheet3},      {Rjcm.checked, TabSheet4},
        {Rsaldoant.checked, TabSheet5}, {Rsaldopost.checked, TabSheet6},
        {Cjm.checked, TabSheet8},       {Chonorarios.checked, TabSheet9}};
    for (const auto& [shown, page] : optional)
        if (shown)
            pages.push_back(page);
    pages.push_back(kLastPage);
    return pages;
}

// The mirror of SpeedButton2Click: the tests run from the last page down, so that a run of
// unchosen pages is passed in one click. From the last page, with Chonorarios and Cjm unchecked
// and Rsaldopost checked, it goes back to TabSheet6.
void ConfiguredWizard::SpeedButton1Click() {
    if (pageIndex > 0)
        --pageIndex;
    if (!Chonorarios.checked && pageIndex == TabSheet9)
        --pageIndex;
    if (!Cjm.checked && pageIndex == TabSheet8)
        --pageIndex;
    if (pageIndex == TabSheet7)
        --pageIndex;
    if (!Rsaldopost.checked && pageIndex == TabSheet6)
        --pageIndex;
    if (!Rsaldoant.checked && pageIndex == TabSheet5)
        --pageIndex;
    if (!Rjcm.checked && pageIndex == TabSheet4)
        --pageIndex;
    if (!Rjsi.checked && pageIndex == TabSheet3)
        --pageIndex;
}

void ConfiguredWizard::SpeedButton3Click() {
    // The handler can be called from code as well as by a click, so the state of the button is
    // tested here too.
    if (!SpeedButton3.enabled)
        return;
    salvarx(context_.mainWindow, name());
    impx();
    context_.ui.hideWindow(name());
}

void ConfiguredWizard::SpeedButton4Click() {
    context_.ui.hideWindow(name());
}

// Clears the account, the month fields and the interest and fee inputs. The update date and the
// check boxes keep their values.
void ConfiguredWizard::ToolbarButton971Click() {
    pageIndex = TabSheet1;
    for (Edit* field : {&Enome, &Ebanco, &Eagencia, &Econta, &Edia})
        field->text.clear();
    for (const CreditMonth& month : months_)
        for (MoneyEdit* field :
             {month.interest, month.correction, month.jcm, month.before, month.after})
            field->setText("0");
    for (MaskEdit* date :
         {&Datejurcompinicial, &Datejurcompfinal, &Datejurmorinicial, &Datejurmorfinal})
        date->text = kEmptyDateMask;
    Ejurcomp.text = "0";
    Ejurmor.text = "0";
    Ehonvalor.text = "0";
    // Gives the new "0" the money format when a fixed fee is selected.
    EhonvalorChange();
}

void ConfiguredWizard::SpeedButton18Click() {
    pageIndex = TabSheet1;
    abrirback();
}

// Without a path no file is read and the window just opens on its first page.
void ConfiguredWizard::abrirarq(const std::optional<std::string>& path) {
    pageIndex = TabSheet1;
    if (path)
        readFile(*path);
    context_.ui.showWindow(name());
}

// Saving copies the variant's backup file to the chosen path. With no backup or no path it returns
// without a message, while a FileError during the copy is reported to the user.
void ConfiguredWizard::saveCalculation(const std::optional<std::string>& path) {
    const std::string backup = context_.dataPath(variant_.backupFile);
    if (!fileExists(backup) || !path)
        return;
    try {
        writeFileAtomic(*path, readFileBytes(backup));
    } catch (const FileError&) {
        context_.ui.message("Erro ao copiar " + backup + " para " + *path);
    }
}

void ConfiguredWizard::Button2Click() {
    context_.ui.showWindow(std::string(savedNameOf<February1989Notice>()));
}

void ConfiguredWizard::dateExit(MaskEdit& field) {
    const std::string valid = validadata(field.text);
    // An empty result from validadata means the date was refused, and the field goes back to the
    // blank mask.
    field.text = valid.empty() ? kEmptyDateMask : valid;
}

void ConfiguredWizard::EhonvalorChange() {
    // A fixed amount is formatted as money; a percentage stays as it was typed.
    if (Rhonvalor.checked)
        Ehonvalor.text = formatafloat(kMoney, Ehonvalor.text);
}

// Presses Next from the current page until the computation is done, then finishes. Returns nothing
// on success, otherwise a sentence naming the page it stopped on. Conversion errors are turned
// into that sentence; other exceptions pass through to the caller.
std::optional<std::string> ConfiguredWizard::walkToEndAndFinish() {
    try {
        while (!(pageIndex == kLastPage && SpeedButton3.enabled)) {
            const int before = pageIndex;
            SpeedButton2Click();
            // Stopped by a message: the page did not change, or the final page was reached
            // without a computation.
            if (!SpeedButton3.enabled && (pageIndex == before || pageIndex == kLastPage))
                return "o assistente parou na página " + std::to_string(pageIndex) +
                       "; o cálculo não foi refeito.";
        }
        SpeedButton3Click();
    } catch (const ConversionError& error) {
        return "erro de conversão na página " + std::to_string(pageIndex) +
               " do assistente: " + error.what();
    }
    return std::nullopt;
}

// --- Deriving a month's fields ----------------------------------------------------------------

void ConfiguredWizard::monthFieldExit(const MoneyEdit& field) {
    // The field is recognised by its address. A field that belongs to no month matches nothing and
    // changes nothing.
    for (const CreditMonth& month : months_) {
        if (&field == month.interest || &field == month.correction)
            deriveFromInterest(month);
        else if (&field == month.jcm)
            deriveFromJcm(month);
        else if (&field == month.before)
            deriveFromBefore(month);
        else if (&field == month.after)
            deriveFromAfter(month);
    }
}

// Works up from the two parts of the credit. In Mai/90, with a yield of 0.5, interest 5 and
// correction 0 give a credit of 5, a balance before of 5 / 0.5 x 100 = 1000 and one after of 1005.
// The yield must not be zero.
void ConfiguredWizard::deriveFromInterest(const CreditMonth& m) {
    const long double t = m.yield;
    m.jcm->setText(fmt(num(m.interest->text()) + num(m.correction->text())));
    m.before->setText(fmt(num(m.jcm->text()) / t * 100));
    m.after->setText(fmt(num(m.before->text()) * (t / 100 + 1)));
}

void ConfiguredWizard::deriveFromJcm(const CreditMonth& m) {
    const long double t = m.yield;
    const long double c = m.correctionRate;
    const long double jcm = num(m.jcm->text());
    // The interest is 0.5% of the corrected balance, not of the balance before. It adds up with
    // the correction only while yield and correctionRate agree, as 5.9069 and 5.38 do: 1.0538 x
    // 1.005 = 1.059069.
    m.interest->setText(fmt(jcm / (t / 100) * (c / 100 + 1) * 0.005L));
    // Must be set before the next two lines, which read the balance back from its formatted text.
    m.before->setText(fmt(jcm / (t / 100)));
    m.correction->setText(fmt(num(m.before->text()) * c / 100));
    m.after->setText(fmt(num(m.before->text()) * (t / 100 + 1)));
}

// With 1000 before and the Jun/90 rates 5.9069 and 5.38, the unrounded results are a credit of
// 59.069, a correction of 53.80, interest of 5.269 and a balance after of 1059.069.
void ConfiguredWizard::deriveFromBefore(const CreditMonth& m) {
    const long double t = m.yield;
    const long double c = m.correctionRate;
    const long double before = num(m.before->text());
    m.jcm->setText(fmt(before * t / 100));
    m.correction->setText(fmt(before * c / 100));
    m.interest->setText(fmt(before * (c / 100 + 1) * 0.005L));
    m.after->setText(fmt(before * (t / 100 + 1)));
}

void ConfiguredWizard::deriveFromAfter(const CreditMonth& m) {
    const long double t = m.yield;
    const long double c = m.correctionRate;
    // Takes the yield off the typed balance: 1005 at 0.5% gives 1000. The rest is derived from the
    // formatted result, and the typed field itself is not rewritten.
    m.before->setText(fmt(num(m.after->text()) / (t / 100 + 1)));
    const long double before = num(m.before->text());
    m.jcm->setText(fmt(before * t / 100));
    m.correction->setText(fmt(before * c / 100));
    m.interest->setText(fmt(before * (c / 100 + 1) * 0.005L));
}

// --- The computation --------------------------------------------------------------------------

void ConfiguredWizard::calculo() {
    // Rows 1 to 4 follow the captions of writeStatementHeadings. Passing each text through num and
    // fmt gives the typed figures one common format, and calcular later takes the balances from
    // row 1.
    for (std::size_t m = 0; m < months_.size(); ++m) {
        const int col = static_cast<int>(m) + 1;
        st2.setCell(col, 1, fmt(num(months_[m].before->text())));
        st2.setCell(col, 2, fmt(num(months_[m].interest->text())));
        st2.setCell(col, 3, fmt(num(months_[m].correction->text())));
        st2.setCell(col, 4, fmt(num(months_[m].after->text())));
    }
}

// Fills st from top to bottom, each row building on the accumulated difference in column 6 of the
// row above. Column 1 holds the month's factor and column 2 the amount it gives; purge rows also
// use 3 for the credited yield, 4 for the credited amount and 5 for the difference. Rows with
// nothing to show lose their label and are removed at the end, as is what follows the update
// month.
void ConfiguredWizard::calcular() {
    const int monthCount = static_cast<int>(months_.size());
    const auto cell = [&](int c, int r) { return num(st.cell(c, r)); };
    const auto put = [&](int c, int r, long double value) { st.setCell(c, r, fmt(value)); };
    // Whether every one of the first k credit months has a zero balance before.
    const auto noneBefore = [&](int k) {
        // With k = 0 the loop does not run and the answer is true.
        for (int m = 0; m < k; ++m)
            if (num(months_[m].before->text()) != 0)
                return false;
        return true;
    };
    // An ordinary period: the month's yield on the accumulated difference. The first stretch
    // (to Fevereiro/89) passes the Cruzado Novo change, the last one the Cruzeiro Real and Real
    // changes.
    const auto ordinaryRow = [&](int r, int monthsBefore) {
        // Nothing has been purged yet at this point, so the row is marked for removal by emptying
        // its label.
        if (noneBefore(monthsBefore))
            st.setCell(0, r, "");
        // An accumulated 100 with a factor of 0.02 yields 2 and makes 102.
        put(2, r, cell(6, r - 1) * cell(1, r));
        put(6, r, cell(2, r) + cell(6, r - 1));
        const std::string& label = st.cell(0, r);
        // The accumulated value passes to the new currency in this row, 5000 becoming 5, while
        // column 2 keeps the old one. The next row then starts from the converted value.
        if (monthsBefore == 1 && label == "JAN/89")
            put(6, r, (cell(2, r) + cell(6, r - 1)) / 1000);
        // These two changes fall after the last purge month, so the labels are looked for in the
        // final stretch alone.
        if (monthsBefore == monthCount) {
            if (label == "JUL/93")
                put(6, r, (cell(2, r) + cell(6, r - 1)) / 1000);
            if (label == "JUN/94")
                put(6, r, (cell(2, r) + cell(6, r - 1)) / 2750);
        }
    };

    int row = 0;
    for (int m = 0; m < monthCount; ++m) {
        const CreditMonth& month = months_[m];
        // The rows between two purge months; m is also the number of purge months already behind
        // them.
        for (int r = row + 1; r < month.purgeRow; ++r)
            ordinaryRow(r, m);
        row = month.purgeRow;
        const std::string& balanceText = st2.cell(m + 1, 1);
        if (num(month.before->text()) > 0 && checkinteiro(balanceText)) {
            const long double balance = num(balanceText);
            put(2, row, balance * cell(1, row));
            // Has to come before the credited amount, which is computed from column 3.
            if (const std::optional<std::string> credited = creditedYieldCell(month))
                st.setCell(3, row, *credited);
            put(4, row, balance * cell(3, row));
            put(5, row, cell(2, row) - cell(4, row));
            // A balance of 1000 with factor 0.26 and credited yield 0.18 gives 260 - 180 = 80;
            // with 50 accumulated before, the row ends at 130. The first purge month has no
            // accumulated value to add.
            put(6, row, cell(2, row) - cell(4, row) + (m == 0 ? 0 : cell(6, row - 1)));
        } else {
            st.setCell(0, row, "");
            // Even a row that will be removed must carry the accumulated value, because the next
            // row reads it from here.
            st.setCell(6, row, m == 0 ? std::string("0") : st.cell(6, row - 1));
        }
    }
    for (int r = row + 1; r < st.rowCount(); ++r)
        ordinaryRow(r, monthCount);

    // The rows whose label was emptied go.
    int kept = 1;
    // kept is the next row to write and never passes r, so a row is copied up before anything
    // overwrites it. It starts at 1 to spare the headings: with rows 1 and 2 emptied, row 3 moves
    // to row 1.
    for (int r = 1; r < st.rowCount(); ++r) {
        if (st.cell(0, r).empty())
            continue;
        if (kept != r)
            for (int c = 0; c < st.colCount(); ++c)
                st.setCell(c, kept, st.cell(c, r));
        ++kept;
    }
    st.setRowCount(kept);

    // The table ends at the update month (or runs to its last month).
    const std::string key = monthLabel(Dateate.text);
    // If the update month is not in the table, this value stands and no row is cut.
    int last = st.rowCount() - 1;
    for (int r = st.rowCount() - 1; r >= 1; --r) {
        if (st.cell(0, r) == key) {
            last = r;
            break;
        }
    }
    // last is a row index, so the count is one more.
    st.setRowCount(last + 1);
}

// Simple interest on cx from dta1 to dta2 at taxa percent a month. Returns the report paragraph
// and adds the amount to moratoryInterest_, so the caller needs both the result and the member.
std::string ConfiguredWizard::jur(const std::string& dta1, const std::string& dta2,
                                  const std::string& taxa, const std::string& jurx,
                                  const std::string& cx) {
    std::string result;
    // A rate or date that does not pass the check gives an empty paragraph and adds nothing to the
    // sum.
    if (!checkinteiro(taxa) || !checkinteiro(dta1) || !checkinteiro(dta2))
        return result;
    int anos = 0, meses = 0, dias = 0;
    EntreDatas(strToDate(dta2), strToDate(dta1), anos, meses, dias);
    // Whole months count and odd days are dropped: 2 years, 3 months and 10 days make 27. At 1% on
    // 1000 that is 27% and 270.
    const int n = 12 * anos + meses;
    const long double rate = num(taxa);
    const std::string p = fmt(rate * n);
    const std::string v = fmt(n * rate / 100 * num(cx));
    if (n > 1)
        result = "<p align=\"center\"><b>" + jurx + " " + dta1 + " a " + dta2 + " de " + taxa +
                 "% x " + std::to_string(n) + "(meses) = " + p +
                 "</b></p><p align=\"center\"><b>Valor dos Juros: " + cx + " x " + p + "% = " + v +
                 "</b></p>";
    moratoryInterest_ += num(v);
    return result;
}

// --- The report -------------------------------------------------------------------------------

void ConfiguredWizard::impx() {
    // Prints the heading, the two grids and the totals, and records those totals for the debt
    // statement. It needs the st and st2 that calcular and calculo left behind.
    const ReportFont font = reportFont(context_.mainWindow);
    const std::string span = "<span align = center style=\"font-size:" + font.size +
                             ".0pt;font-family:" + font.family + "\">";
    const auto addTable = [&](ReportDocument& doc, const Grid& grid) {
        doc.add("<body>\r\n<table border =1 span style=\"font-size:" + font.size +
                ".0pt;font-family:" + font.family + "\">\r\n");
        for (int r = 0; r < grid.rowCount(); ++r) {
            std::string line;
            line.reserve(kTableCellRoom * static_cast<std::size_t>(grid.colCount()));
            line = "<tr>\r\n";
            for (int c = 0; c < grid.colCount(); ++c)
                line.append("<td><div align=Right>").append(grid.cell(c, r)).append("</div></td>");
            doc.add(std::move(line));
            doc.add("</tr>");
        }
        doc.add("</table>");
        doc.add("<p>&nbsp;</p>");
    };

    ReportDocument doc;
    doc.add("<html><head>\r\n<title>Atualização</title>\r\n</head>");
    doc.add(span);
    doc.add("<p align=\"center\"><b>Nome: </b>" + Enome.text + "</p>");
    doc.add("<p align=\"center\"><b>Banco: </b>" + Ebanco.text + " - <b>Agencia: </b>" +
            Eagencia.text + " - <b>Conta: </b>" + Econta.text + "</p>");
    doc.add("<p align=\"center\"><b>Dia de Aniversário da Conta: </b>" + Edia.text + "</p>");
    doc.add("<p align=\"center\">&nbsp;</p>");
    doc.add("<div align=\"center\">");
    addTable(doc, st2);

    if (Cjc.checked) {
        // The table's factor shown three ways: without the interest, the interest, with it.
        InsereCol(st, 1);
        // The three inserted columns push the factor from 1 to 4, the accumulated value from 6 to
        // 9 and the currency from 7 to 10. The indexes below and columnsOf in the debt statement
        // depend on this shift.
        InsereCol(st, 2);
        InsereCol(st, 3);
        st.setCell(1, 0, "<b>Índice Correto</b>");
        st.setCell(2, 0, "<b>Juros Remuneratórios</b>");
        st.setCell(3, 0, "<b>Índice+Juros</b>");
        st.setCell(4, 0, "<b>Índice Aplicado</b>");
        for (int r = 1; r < st.rowCount(); ++r) {
            st.setCell(2, r, "0,5%");
            if (checkinteiro(st.cell(1, r)))
                st.setCell(1, r,
                           formatfloatx("##0.000000",
                                        (RemovePontoLimited(st.cell(1, r)) * 100 - 0.5L) / 1.005L));
            // Column 4 holds the factor as a fraction and column 3 shows it as a percentage:
            // 0.0151 becomes 1.51.
            if (checkinteiro(st.cell(4, r)))
                st.setCell(3, r,
                           formatfloatx("##0.000000", RemovePontoLimited(st.cell(4, r)) * 100));
        }
    }
    addTable(doc, st);
    doc.add("</div>");

    // jur adds to this sum, so interest from an earlier report has to be cleared first.
    moratoryInterest_ = 0;
    std::string suffix;
    // calcular cut the table at the update month, so its last row holds the final value and its
    // currency.
    const int last = st.rowCount() - 1;
    const std::string& accumulated = st.cell(Cjc.checked ? 9 : 6, last);
    std::string v = checkinteiro(accumulated) ? accumulated : "0";
    doc.add(span);
    doc.add("<p align=\"center\"><b>Valor atualizado até: " + Dateate.text + " = " +
            st.cell(Cjc.checked ? 10 : 7, last) + " " + v + "</b></p>");
    if (Cjm.checked) {
        doc.add(jur(Datejurmorinicial.text, Datejurmorfinal.text, Ejurmor.text,
                    "Juros Moratórios de: ", v));
        suffix = "+ JUROS MORATÓRIOS ";
    }
    // Recorded before v is overwritten, since the updated value must stay apart from the total.
    // Total and fee are filled in below.
    reportTotals_ = {st.cell(Cjc.checked ? 10 : 7, last), v, fmt(moratoryInterest_), "", ""};
    // The moratory interest is added once, on top of the updated value it was computed from.
    v = fmt(num(v) + moratoryInterest_);
    reportTotals_.total = v;
    const long double total = num(v);
    doc.add("<p align=\"center\"><b>VALOR CORRIGIDO " + suffix + " = " + v + "</b></p>");
    if (Chonorarios.checked) {
        // The variant decides which conversion reads the fee text.
        const long double fee = variant_.feeLimitedConversion ? RemovePontoLimited(Ehonvalor.text)
                                                              : num(Ehonvalor.text);
        if (Rhonporcentagem.checked) {
            // The percentage applies to the total with moratory interest: 10% of 1100 is 110. The
            // fee is printed beside the total and not added to it.
            reportTotals_.fee = fmt(total * fee / 100);
            doc.add("<p align=\"center\"><b>Valor dos Honorários de " + Ehonvalor.text +
                    "% =" + reportTotals_.fee + "</b></p>");
        } else if (Rhonvalor.checked) {
            reportTotals_.fee = fmt(fee);
            doc.add("<p align=\"center\"><b>Valor dos Honorários = " + reportTotals_.fee +
                    "</b></p>");
        }
    }
    doc.add("</body></html>");
    // Placed after the totals and the fee are recorded, because the statement is built from
    // reportTotals_ and from st with its final columns.
    addWantedDebtStatement(doc, context_, variant_.monthTable, font,
                           [this] { return configuredDebtStatement(*this); });
    handOverReport(context_.mainWindow, variant_.reportFile, doc);
}

} // namespace quorvel
