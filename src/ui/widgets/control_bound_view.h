#pragma once
// The base of a window's Qt view: a dialog over a core Window whose widgets are named like the
// window's controls and show them.
//
// A view builds its widgets with the factories below (or by hand, named like the control), lays
// them out and then calls bindControls(): the base walks the window's controls and ties each to
// the widget of the same name, so typed text, ticks and choices land in the control at once.
// refresh() redraws every bound widget from the core, the caption included. Every handler runs
// through run(): any cell being typed in is committed first, the core handler runs inside the
// event guard (a failure is shown in the error box, never escapes the event) and the window is
// redrawn afterwards. The view itself only adds layout and ties buttons to core methods:
//
//     Button1 = button("Button1");
//     onClick(Button1, [this] { form_.Button1Click(); });
//
// The widget of each control kind:
//   Edit, MaskEdit -> QLineEdit (with the mask)    Memo -> QPlainTextEdit
//   ComboText -> QComboBox                         CheckBox -> QCheckBox
//   RadioButton -> QRadioButton                    CheckList -> CheckListWidget
//   MoneyEdit -> ui::MoneyEdit                     Grid -> GridView
//   Button -> QAbstractButton
// Clicking a radio button checks it and unchecks the others of its group, as the core does.
#include "shell/window.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quorvel::ui {

class CheckListWidget;
class GridView;
class MoneyEdit;

// Where a wizard stands: page `number` (from 1) of the `count` pages its walk shows.
struct WizardStep {
    int number;
    int count;
};
// "passo 2 de 7".
QString wizardStepText(const WizardStep& step);

class ControlBoundView : public QDialog {
    Q_OBJECT
public:
    ControlBoundView(quorvel::Window& window, QWidget* parent, Qt::WindowFlags flags);
    // Cuts every connection from the view's widgets to its handlers before QDialog tears the
    // widgets down: a field losing the focus on its way out (editingFinished) must not run a
    // handler over a view whose own parts are already gone.
    ~ControlBoundView() override;

    quorvel::Window& coreWindow() const { return window_; }

    // Redraws every bound widget from the core state, caption included, then what the view
    // shows beyond the controls (refreshView).
    void refresh();

    // Runs a handler as an event of this window: ends any cell edit, runs the handler inside the
    // event guard, then redraws the window.
    void run(const std::function<void()>& handler);
    // Runs a handler inside the event guard only, for grid events raised while the grid itself
    // is changing (a cell selected, a cell just edited): a full redraw there would tear down the
    // cell being handled, so the caller repaints what the handler changed.
    void runInPlace(const std::function<void()>& handler);

protected:
    // The control named `name` of kind C; a name the window does not list is a programming
    // error and stops the program.
    template <class C> C& control(const char* name);

    // Widgets over the control of the same name, named like it. `parent` defaults to this view;
    // a layout takes them over.
    // `widths` are pixel widths, column 0 first; a read-only grid opens no cell editor.
    GridView* gridView(const char* name, std::initializer_list<int> widths = {},
                       bool readOnly = false, QWidget* parent = nullptr);
    CheckListWidget* checkList(const char* name, QWidget* parent = nullptr);
    MoneyEdit* moneyEdit(const char* name, QWidget* parent = nullptr);
    QCheckBox* checkBox(const char* name, QWidget* parent = nullptr);
    // Not auto-exclusive: the group is kept by the base as the core keeps it.
    QRadioButton* radioButton(const char* name, QWidget* parent = nullptr);
    QPlainTextEdit* memo(const char* name, QWidget* parent = nullptr);
    // For an Edit or a MaskEdit.
    QLineEdit* lineEdit(const char* name, QWidget* parent = nullptr);
    QComboBox* comboBox(const char* name, QWidget* parent = nullptr);
    // A button that is not a default button (Enter never clicks it).
    QPushButton* button(const char* name, QWidget* parent = nullptr);

    // Ties every control of the window to the widget of its name among this view's children and
    // draws them. Called once, at the end of the view's constructor; a control without a widget
    // of its kind is a programming error and stops the program. Handlers on a bound widget's own
    // signals are connected after this call, so that the control already holds the new value
    // when they run.
    void bindControls();

    // The heading row of a grid: at least `height` pixels, and always tall enough for its
    // captions wrapped in the column widths (0: just that). Kept through every redraw.
    void setHeadingHeight(GridView* grid, int height);
    // Runs `handler` through run() on each click of `button`.
    void onClick(QAbstractButton* button, std::function<void()> handler);
    // A grid's exit handler: runs when another control of this window takes the focus from the
    // grid, not when a message box or another window took it.
    void onGridExit(GridView* grid, std::function<void()> handler);
    // Whether a shown window is placed over the centre of its parent each time it is shown.
    void setCentredOverParent(bool on) { centred_ = on; }

    // Redraws what the view shows beyond the controls (labels, the page shown); runs at the end
    // of every refresh().
    virtual void refreshView() {}

    // A wizard says here which of its pages is shown. A view that answers is a wizard: its
    // step indicator (when it placed one) follows the pages, and the window can be made larger
    // than the size it was laid out for (that size stays its default and its smallest), its
    // grids and lists growing with it.
    virtual std::optional<WizardStep> wizardStep() const { return std::nullopt; }
    // The label "passo n de N" that refresh() keeps up to date; the view places it.
    QLabel* stepIndicator(QWidget* parent);

    // Each time the window is shown anew (not brought back from the task bar): the core's show
    // handler runs as an event, then the window is drawn.
    void showEvent(QShowEvent* event) override;
    // A hidden window keeps its place: shown again it opens where it was, not centred anew.
    void hideEvent(QHideEvent* event) override;

private:
    [[noreturn]] void missingControl(const char* name) const;
    // Commits the cell editor of every bound grid (the panel buttons never take the focus from
    // it).
    void endEdits();
    bool focusStaysInWindow() const;
    void reloadGrid(GridView* grid);
    void selectRadio(quorvel::RadioButton& radio);
    template <class W> W* named(W* widget, const char* name);

    quorvel::Window& window_;
    // The widget of each control, in the order of the window's control walk.
    QList<QWidget*> bound_;
    QList<GridView*> grids_;
    QHash<const GridView*, int> headingHeights_;
    bool centred_ = false;
    QLabel* stepLabel_ = nullptr;
    // Where the window stood when it was last hidden; empty before its first show.
    QByteArray placement_;
};

template <class C> C& ControlBoundView::control(const char* name) {
    C* found = nullptr;
    window_.forEachControl([&](const char* controlName, auto& c) {
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, C>) {
            if (!found && std::strcmp(controlName, name) == 0)
                found = &c;
        }
    });
    if (!found)
        missingControl(name);
    return *found;
}

} // namespace quorvel::ui
