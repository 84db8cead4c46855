#include "shell/window_registry.h"

#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "fgts/fgts_progressive_interest.h"
#include "fgts/fgts_purge_wizard.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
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

// A calculator's rerunWarnings, when it has one.
template <class W> std::vector<std::string> (*warningsOf())(const Window&, const IniFile&) {
    if constexpr (requires(const W& w, const IniFile& file) { w.rerunWarnings(file); })
        return [](const Window& w, const IniFile& file) {
            return static_cast<const W&>(w).rerunWarnings(file);
        };
    else
        return nullptr;
}

// A calculator always comes with its launcher and its headless finish: every saved calculation
// can be re-run without a screen.
template <class W>
WindowEntry entry(std::string_view name, void (*launch)(Workspace&),
                  FinishFailure (*finish)(Window&), std::vector<std::string_view> reports) {
    return WindowEntry{name,
                       typeid(W),
                       [](WindowContext& context) -> std::unique_ptr<Window> {
                           return std::make_unique<W>(context);
                       },
                       launch,
                       finish,
                       std::move(reports),
                       warningsOf<W>()};
}

template <class W> WindowEntry entry(std::string_view name) {
    return WindowEntry{name,
                       typeid(W),
                       [](WindowContext& context) -> std::unique_ptr<Window> {
                           return std::make_unique<W>(context);
                       },
                       nullptr,
                       nullptr,
                       {}};
}

// The month-by-month window works with the court table its caption names.
void launchStateMonthly(Workspace& ws) {
    const std::string& caption = ws.window<StateMonthlyWizard>().caption;
    if (caption == StateMonthlyWizard::kCaptionMinas)
        ws.DbitosJudiciaisMGMTMSESmsams1Click();
    else if (caption == StateMonthlyWizard::kCaptionParana)
        ws.DbitosJudiciaisPRmsams1Click();
    else if (caption == StateMonthlyWizard::kCaptionParanaNaoExpurgada)
        ws.DbitosJudiciaisPRmsamsexpurgado1Click();
    else
        ws.DbitosJudiciaisSoPaulomsams2Click();
}

// The three configured-savings wizards finish the same way.
FinishFailure finishConfigured(Window& w) {
    return static_cast<ConfiguredWizard&>(w).walkToEndAndFinish();
}

std::vector<WindowEntry> makeRegistry() {
    std::vector<WindowEntry> windows;
    windows.push_back(entry<DailyWizard>(
        "Form2", [](Workspace& ws) { ws.PoupanaDiria1Click(); },
        [](Window& w) { return static_cast<DailyWizard&>(w).walkToEndAndFinish(); },
        {"teste.html", "teste2.html"}));
    windows.push_back(entry<AboutBox>("AboutBox"));
    windows.push_back(entry<PlanTableEditor>("Form3"));
    windows.push_back(entry<IndexOverrideEditor>("Form4"));
    windows.push_back(entry<StateDebtWizard>(
        "Form5", [](Workspace& ws) { ws.DbitosJudiciaisSoPaulo1Click(); },
        [](Window& w) { return static_cast<StateDebtWizard&>(w).walkToEndAndFinish(); },
        {"teste.html"}));
    windows.push_back(entry<MonthYieldTool>("Form6"));
    windows.push_back(entry<ConfiguredSavingsWizard>(
        "Form7", [](Workspace& ws) { ws.PoupanaJustiaFederal1Click(); }, finishConfigured,
        {"federal.html"}));
    windows.push_back(entry<February1989Notice>("Form8"));
    windows.push_back(entry<FgtsPurgeWizard>(
        "FormFGTS", [](Workspace& ws) { ws.ExpurgosdoFGTS1Click(); },
        [](Window& w) { return static_cast<FgtsPurgeWizard&>(w).walkToEndAndFinish(); },
        {FgtsPurgeWizard::kReportFile}));
    windows.push_back(entry<FgtsProgressiveInterest>(
        "Form_FGTS", [](Workspace& ws) { ws.FGTSJurosProgressivos1Click(); },
        [](Window& w) { return static_cast<FgtsProgressiveInterest&>(w).walkToEndAndFinish(); },
        {FgtsProgressiveInterest::kReportFile}));
    windows.push_back(entry<ConfiguredCollorIIWizard>(
        "Form_conftodosII",
        [](Workspace& ws) { ws.PoupanaConfiguradacomPlanoCollorIeII0119911Click(); },
        finishConfigured, {"federal2.html"}));
    windows.push_back(entry<StateMonthlyWizard>(
        "Form_tjsp_d", launchStateMonthly,
        [](Window& w) { return static_cast<StateMonthlyWizard&>(w).walkToEndAndFinish(); },
        {"teste.html"}));
    windows.push_back(entry<SnapshotHolder>("Formtodos"));
    windows.push_back(entry<FederalCourtWizard>(
        "Form_jf", [](Workspace& ws) { ws.JustiaFederal1Click(); },
        [](Window& w) { return static_cast<FederalCourtWizard&>(w).walkToEndAndFinish(); },
        {"jf.html"}));
    windows.push_back(entry<ConfiguredCollorWizard>(
        "Form_conftodos", [](Workspace& ws) { ws.PoupanaConfiguradacomPlanoCollorIeII1Click(); },
        finishConfigured, {"federal.html"}));
    windows.push_back(entry<ProgressWindow>("FDemoback"));
    return windows;
}

} // namespace

const std::vector<WindowEntry>& windowRegistry() {
    static const std::vector<WindowEntry> windows = makeRegistry();
    return windows;
}

const WindowEntry* findWindowEntry(std::string_view name) {
    for (const WindowEntry& window : windowRegistry())
        if (window.name == name)
            return &window;
    return nullptr;
}

const WindowEntry& windowEntryOf(std::type_index type) {
    for (const WindowEntry& window : windowRegistry())
        if (window.type == type)
            return window;
    throw std::logic_error("window class not registered");
}

const std::vector<std::string_view>& snapshotSectionOrder() {
    static const std::vector<std::string_view> order = {
        "Form2",   "Form7", "Form_conftodos", "Form_conftodosII", "Form5",    "Form_tjsp_d",
        "Form_jf", "Form3", "Form4",          "FormFGTS",         "Form_FGTS"};
    return order;
}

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
