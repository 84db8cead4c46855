/*
 * Builds the one table that ties each window class to its saved name, its factory and, for
 * calculators, its launchers, reports and file openers, and answers lookups in it. The table is
 * made at the first call of windowRegistry() and does not change afterwards, so the references and
 * pointers handed out stay valid. Its order is the order in which the workspace creates the
 * windows. The two snapshot lists repeat saved names as plain text, so a name changed in an entry
 * must be changed there as well.
 */
#include "shell/window_registry.h"

#include "batch/purge_savers.h"
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_file_opener.h"
#include "configured/configured_launchers.h"
#include "configured/configured_savings_wizard.h"
#include "fgts/fgts_launchers.h"
#include "fgts/fgts_progressive_interest.h"
#include "fgts/fgts_purge_wizard.h"
#include "purge/daily_wizard.h"
#include "purge/earlier_version_openers.h"
#include "purge/federal_court_wizard.h"
#include "purge/purge_launchers.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/about_box.h"
#include "shell/index_override_editor.h"
#include "shell/plan_table_editor.h"
#include "shell/progress_window.h"
#include "shell/snapshot_holder.h"
#include "shell/workspace.h"
#include "tools/february_1989_notice.h"
#include "tools/month_yield_tool.h"

namespace quorvel {

namespace {

// The lambda captures nothing, so it converts to the plain function pointer `create`. W needs a
// constructor taking a WindowContext&. The fields not named here keep their defaults, so the entry
// is not a calculator until `launch` is set.
template <class W> WindowEntry window(std::string_view name) {
    return WindowEntry{.name = name,
                       .type = typeid(W),
                       .create = [](WindowContext& context) -> std::unique_ptr<Window> {
                           return std::make_unique<W>(context);
                       }};
}

// The cast is unchecked: `w` must be a W. calculator<W> keeps to that by taking the type, the
// factory and this function from the same W.
template <class W> FinishFailure walkToEndAndFinish(Window& w) {
    return static_cast<W&>(w).walkToEndAndFinish();
}

// A calculator: how a reopened calculation is shown, how it is finished without a screen (every
// saved calculation can be re-run), the reports it writes and the files of its own it opens.
template <class W>
WindowEntry calculator(std::string_view name, void (*launch)(Workspace&),
                       std::vector<std::string_view> reports, std::vector<FileOpener> opens = {}) {
    WindowEntry entry = window<W>(name);
    // `launch` and `finish` are set together, which keeps the rule that one is present exactly
    // when the other is.
    entry.launch = launch;
    entry.finish = walkToEndAndFinish<W>;
    entry.reports = std::move(reports);
    entry.opens = std::move(opens);
    return entry;
}

// An FGTS account is not a balance per plan with an anniversary day: the purge wizard takes the
// JAM yield credited in the purge months or two dated balances, the progressive interest the
// JAM of every month's statement.
constexpr std::string_view kFgtsNoSavers =
    "uma conta do FGTS não se lança como um saldo por plano com dia de aniversário, que é o que "
    "a planilha de poupadores traz (o cálculo do FGTS parte do rendimento JAM dos extratos ou de "
    "saldos em datas fixas)";

// The purge wizards read the plan table and the report header and footer at start.
WindowEntry purgeWizard(WindowEntry entry) {
    entry.loadAtStart = loadPurgeWizardAtStart;
    entry.planList = purgePlanList;
    return entry;
}

// Each entry is completed before it is moved into the vector. An entry inserted anywhere but at
// the end shifts the creation order of those behind it.
std::vector<WindowEntry> makeRegistry() {
    std::vector<WindowEntry> windows;

    WindowEntry daily = purgeWizard(
        calculator<DailyWizard>("Form2", launchDailyWizard, {"teste.html", "teste2.html"},
                                {{".e12", "diaria", openDailyOrStateFile, true, true}}));
    daily.launchers = {{"PoupanaDiria1", launchDailyWizard}};
    daily.savers = &dailyWizardSavers();
    windows.push_back(std::move(daily));

    windows.push_back(window<AboutBox>("AboutBox"));
    windows.push_back(window<PlanTableEditor>("Form3"));
    windows.push_back(window<IndexOverrideEditor>("Form4"));

    WindowEntry stateDebt =
        purgeWizard(calculator<StateDebtWizard>("Form5", launchStateDebtWizard, {"teste.html"},
                                                {{".e12", "estados", openStateFile, true, true}}));
    stateDebt.launchers = {{"DbitosJudiciaisSoPaulo1", launchStateDebtWizard}};
    stateDebt.savers = &stateDebtWizardSavers();
    windows.push_back(std::move(stateDebt));

    // It has a menu launcher but no `launch`, so isCalculator() stays false and it has no `finish`
    // and no reports.
    WindowEntry monthYield = window<MonthYieldTool>("Form6");
    monthYield.launchers = {{"SpeedButton8", [](Workspace& ws) {
                                 ws.ui.showWindow(ws.window<MonthYieldTool>().name());
                             }}};
    windows.push_back(std::move(monthYield));

    WindowEntry configured = calculator<ConfiguredSavingsWizard>(
        "Form7", launchConfiguredSavingsWizard, {"federal.html"},
        {{".e20", "", openConfiguredFile<ConfiguredSavingsWizard>}});
    configured.launchers = {{"PoupanaJustiaFederal1", launchConfiguredSavingsWizard}};
    windows.push_back(std::move(configured));

    windows.push_back(window<February1989Notice>("Form8"));

    // Built without purgeWizard(), so it has no plan list and loads nothing at start. `savers`
    // stays null, and noSaversReason carries the explanation for that.
    WindowEntry fgtsPurge = calculator<FgtsPurgeWizard>("FormFGTS", launchFgtsPurgeWizard,
                                                        {FgtsPurgeWizard::kReportFile});
    fgtsPurge.launchers = {{"ExpurgosdoFGTS1", launchFgtsPurgeWizard}};
    fgtsPurge.noSaversReason = kFgtsNoSavers;
    windows.push_back(std::move(fgtsPurge));

    WindowEntry fgtsInterest = calculator<FgtsProgressiveInterest>(
        "Form_FGTS", launchFgtsProgressiveInterest, {FgtsProgressiveInterest::kReportFile});
    fgtsInterest.launchers = {{"FGTSJurosProgressivos1", launchFgtsProgressiveInterest}};
    fgtsInterest.loadAtStart = loadFgtsProgressiveInterestAtStart;
    fgtsInterest.noSaversReason = kFgtsNoSavers;
    windows.push_back(std::move(fgtsInterest));

    WindowEntry collorII = calculator<ConfiguredCollorIIWizard>(
        "Form_conftodosII", launchConfiguredCollorIIWizard, {"federal2.html"},
        {{".ex21", "", openConfiguredFile<ConfiguredCollorIIWizard>}});
    collorII.launchers = {
        {"PoupanaConfiguradacomPlanoCollorIeII0119911", launchConfiguredCollorIIWizard}};
    windows.push_back(std::move(collorII));

    // One window class serves four menu items, each with a launcher of its own. `launch` is a
    // fifth function, for showing a reopened calculation, where no menu item was picked. The four
    // openings share `.e12` with those of Form2 and Form5, so the choice word tells the six apart.
    WindowEntry monthly = purgeWizard(
        calculator<StateMonthlyWizard>("Form_tjsp_d", relaunchMonthlyWizard, {"teste.html"},
                                       {{".e12", "sp", openSaoPauloMonthlyFile, true},
                                        {".e12", "mg", openMinasMonthlyFile, true},
                                        {".e12", "pr", openParanaMonthlyFile, true},
                                        {".e12", "pr-nexp", openParanaUnpurgedMonthlyFile, true}}));
    monthly.launchers = {{"DbitosJudiciaisSoPaulomsams2", launchSaoPauloMonthlyWizard},
                         {"DbitosJudiciaisMGMTMSESmsams1", launchMinasMonthlyWizard},
                         {"DbitosJudiciaisPRmsams1", launchParanaMonthlyWizard},
                         {"DbitosJudiciaisPRmsamsexpurgado1", launchParanaUnpurgedMonthlyWizard}};
    monthly.savers = &stateMonthlyWizardSavers();
    windows.push_back(std::move(monthly));

    // Absent from both snapshot lists below: it holds the composed text itself, which
    // Workspace::hasUnsavedCalculation() compares with the saved one.
    windows.push_back(window<SnapshotHolder>("Formtodos"));

    // planList is set by hand instead of through purgeWizard(), which would also set loadAtStart;
    // here that stays null.
    WindowEntry federal = calculator<FederalCourtWizard>(
        "Form_jf", launchFederalCourtWizard, {"jf.html"}, {{".ejf", "", openFederalFile, true}});
    federal.launchers = {{"JustiaFederal1", launchFederalCourtWizard}};
    // Listed in the plan lists; its plan grid keeps its size and its memos are read on opening.
    federal.planList = purgePlanList;
    federal.savers = &federalCourtWizardSavers();
    windows.push_back(std::move(federal));

    WindowEntry collor = calculator<ConfiguredCollorWizard>(
        "Form_conftodos", launchConfiguredCollorWizard, {"federal.html"},
        {{".ex20", "", openConfiguredFile<ConfiguredCollorWizard>}});
    collor.launchers = {{"PoupanaConfiguradacomPlanoCollorIeII1", launchConfiguredCollorWizard}};
    windows.push_back(std::move(collor));

    windows.push_back(window<ProgressWindow>("FDemoback"));
    return windows;
}

} // namespace

const std::vector<WindowEntry>& windowRegistry() {
    // A local static is built once, on first use, even when several threads arrive together, and
    // does not depend on the initialization order of other globals.
    static const std::vector<WindowEntry> windows = makeRegistry();
    return windows;
}

// The match is exact and case-sensitive. The main window has no entry, so `Form1` gives nullptr
// just as an unknown name does.
const WindowEntry* findWindowEntry(std::string_view name) {
    for (const WindowEntry& window : windowRegistry())
        if (window.name == name)
            return &window;
    return nullptr;
}

// Only the exact class matches, not a base or derived one. A miss is a programming error, hence
// the exception instead of a null result.
const WindowEntry& windowEntryOf(std::type_index type) {
    for (const WindowEntry& window : windowRegistry())
        if (window.type == type)
            return window;
    throw std::logic_error("window class not registered");
}

// Eleven of the sixteen registered windows: AboutBox, Form6, Form8, Formtodos and FDemoback have
// no section. The order differs from the registry's, so an index into one list means nothing in
// the other.
const std::vector<std::string_view>& snapshotSectionOrder() {
    static const std::vector<std::string_view> order = {
        "Form2",   "Form7", "Form_conftodos", "Form_conftodosII", "Form5",    "Form_tjsp_d",
        "Form_jf", "Form3", "Form4",          "FormFGTS",         "Form_FGTS"};
    return order;
}

// This list also has eleven items but only ten distinct names, so its length matching the section
// order does not mean the two can be paired by position.
const std::vector<std::string_view>& snapshotReadOrder() {
    // Form3 twice and Form_tjsp_d not at all: a reopened file leaves the month-by-month window
    // as it was.
    static const std::vector<std::string_view> order = {
        "Form2",          "Form3",    "Form4",     "Form5",
        "Form3",          "FormFGTS", "Form_FGTS", "Form_conftodosII",
        "Form_conftodos", "Form7",    "Form_jf"};
    return order;
}

} // namespace quorvel
