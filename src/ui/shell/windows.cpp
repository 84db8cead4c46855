/*
 * Gives the user interface a maker for the Qt view of each core window other than the workspace,
 * so a view is built only when it is asked for. A maker tries a table of class pairs by dynamic
 * cast, falls back to a plain caption window, and returns the widget together with the function
 * that redraws it. The progress sink and the link from plan editor to daily wizard find their
 * views by name through the same user interface, so the names taken from the core are the keys
 * that tie everything together.
 */
#include "ui/shell/windows.h"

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
#include "shell/workspace.h"
#include "tools/february_1989_notice.h"
#include "tools/month_yield_tool.h"
#include "ui/configured/configured_wizard_view.h"
#include "ui/fgts/fgts_progressive_interest_view.h"
#include "ui/fgts/fgts_purge_wizard_view.h"
#include "ui/purge/daily_wizard_view.h"
#include "ui/purge/monthly_wizard_views.h"
#include "ui/purge/state_debt_wizard_view.h"
#include "ui/shell/about_box_view.h"
#include "ui/shell/index_override_editor_view.h"
#include "ui/shell/plan_table_editor_view.h"
#include "ui/shell/progress_window_view.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/tools/month_yield_tool_view.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <utility>

namespace quorvel::ui {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

using Registered = QtUserInterface::WindowEntry;

// Makes the view of a core window when the window is of class Core; nothing otherwise.
using ViewMaker = std::function<std::optional<Registered>(Window&, QWidget* mainWindow)>;

// The cast gives null for a window of another class, and the empty result tells buildView to try
// the next pair. The redraw function keeps a bare pointer to the view, so it must not be called
// once the view is deleted.
template <class Core, class View> ViewMaker view() {
    return [](Window& form, QWidget* mainWindow) -> std::optional<Registered> {
        auto* core = dynamic_cast<Core*>(&form);
        if (!core)
            return std::nullopt;
        auto* view = new View(*core, mainWindow);
        return Registered{view, [view] { view->refresh(); }};
    };
}

// The views of the core windows, one line a window.
const std::vector<ViewMaker>& viewMakers() {
    // The first cast that succeeds wins, so a class derived from another one in this list has to
    // stand before its base.
    static const std::vector<ViewMaker> makers = {
        view<DailyWizard, DailyWizardView>(),
        view<StateMonthlyWizard, StateMonthlyWizardView>(),
        view<FederalCourtWizard, FederalCourtWizardView>(),
        view<StateDebtWizard, StateDebtWizardView>(),
        view<AboutBox, AboutBoxView>(),
        view<PlanTableEditor, PlanTableEditorView>(),
        view<IndexOverrideEditor, IndexOverrideEditorView>(),
        view<ProgressWindow, ProgressWindowView>(),
        view<FgtsPurgeWizard, FgtsPurgeWizardView>(),
        view<FgtsProgressiveInterest, FgtsProgressiveInterestView>(),
        view<ConfiguredSavingsWizard, ConfiguredWizardView>(),
        view<ConfiguredCollorWizard, ConfiguredWizardView>(),
        view<ConfiguredCollorIIWizard, ConfiguredWizardView>(),
        view<MonthYieldTool, MonthYieldToolView>(),
        view<February1989Notice, February1989NoticeView>(),
    };
    return makers;
}

// The window of a calculator whose view is still to come: its caption, in its title bar and
// inside.
Registered plainWindow(Window& form, QWidget* mainWindow) {
    auto* dialog = new QDialog(mainWindow, Qt::Window);
    auto* label = new QLabel(dialog);
    label->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(dialog))->addWidget(label);
    dialog->resize(640, 420);
    // The core window is held by reference and its caption read at each redraw, so it must outlive
    // the dialog.
    auto refresh = [dialog, label, &form] {
        dialog->setWindowTitle(q(form.caption));
        label->setText(q(form.caption));
    };
    refresh();
    return {dialog, refresh};
}

// The workspace's progress sink: the progress window, built when a save or an opening first
// reports its progress.
class ProgressOnDemand : public QObject, public ProgressSink {
public:
    ProgressOnDemand(QtUserInterface& ui, QString windowName, QObject* owner)
        : QObject(owner), ui_(ui), windowName_(std::move(windowName)) {}

    void showProgress(const ProgressWindow& window) override {
        if (ProgressWindowView* shown = view())
            shown->showProgress(window);
    }
    void progressChanged(const ProgressWindow& window) override {
        if (ProgressWindowView* shown = view())
            shown->progressChanged(window);
    }
    void hideProgress() override {
        // Uses builtWindow, not window as view() does, so hiding never builds a progress window
        // merely to hide it.
        if (auto* built = qobject_cast<ProgressWindowView*>(ui_.builtWindow(windowName_)))
            built->hideProgress();
    }

private:
    ProgressWindowView* view() {
        // The lookup builds the window on first use. The cast gives null when the name belongs to
        // a view of another class, and the callers then show nothing.
        return qobject_cast<ProgressWindowView*>(ui_.window(windowName_));
    }

    QtUserInterface& ui_;
    const QString windowName_;
};

Registered buildView(Window& form, QWidget* mainWindow) {
    std::optional<Registered> registered;
    for (const ViewMaker& make : viewMakers())
        if ((registered = make(form, mainWindow)))
            break;
    if (!registered)
        registered = plainWindow(form, mainWindow);
    // The core name replaces any object name the view gave itself, and plain windows get theirs
    // here.
    registered->widget->setObjectName(q(form.name()));
    return *registered;
}

} // namespace

void createWindows(Workspace& ws, QtUserInterface& ui, QWidget* mainWindow) {
    const QString wizardName = q(ws.window<DailyWizard>().name());
    for (Window* form : ws.windows()) {
        // The workspace is itself in the list of windows, but it is the main window and gets no
        // view here.
        if (form == &ws)
            continue;
        QtUserInterface::WindowMaker make = [form, mainWindow] {
            return buildView(*form, mainWindow);
        };
        // The capture copies the maker before the assignment replaces it, so the inner call
        // reaches the plain maker and not this wrapper again.
        if (form == &ws.window<PlanTableEditor>()) {
            // An open daily wizard redraws its plan list as soon as the plan table changes.
            make = [make, &ui, wizardName] {
                const Registered built = make();
                auto* editor = qobject_cast<PlanTableEditorView*>(built.widget);
                QObject::connect(
                    editor, &PlanTableEditorView::planListsChanged, editor, [&ui, wizardName] {
                        // The wizard is looked up at each signal, not captured, because it may not
                        // have been built yet. A hidden one is skipped, as it is redrawn when next
                        // shown.
                        auto* wizard = qobject_cast<DailyWizardView*>(ui.builtWindow(wizardName));
                        if (wizard && wizard->isVisible())
                            wizard->refresh();
                    });
                return built;
            };
        }
        ui.registerWindow(q(form->name()), std::move(make));
    }
    // The main window owns the sink as its QObject parent, so the workspace must not report
    // progress after the main window is gone.
    ws.progress = new ProgressOnDemand(ui, q(ws.window<ProgressWindow>().name()), mainWindow);
}

} // namespace quorvel::ui
