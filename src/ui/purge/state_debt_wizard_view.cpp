/*
 * Builds the window of the state judicial-debt wizard and hands what the user does to the core
 * form. The constructor builds the six pages and both panels first, which fills the widget
 * members, and only then binds the controls and connects the signals that use those members.
 * Handlers call the core inside run(), and refreshView() brings the core's label and page number
 * back to the screen. The view keeps no calculation state of its own: the page shown, the masks
 * and the results come from the form.
 */
#include "ui/purge/state_debt_wizard_view.h"

#include "purge/state_debt_wizard.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"
#include "ui/widgets/money_edit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quorvel::ui {

using wizard::page;

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Opening and saving share this filter and suffix, so both dialogs offer the same kind of file.
constexpr const char* kE12Filter = "Quorvel (*.e12)|*.E12";
constexpr const char* kE12Suffix = "e12";

} // namespace

StateDebtWizardView::StateDebtWizardView(quorvel::StateDebtWizard& form, QWidget* parent)
    : PurgeWizardViewOf(form, QSize(kClientWidth, kClientHeight), parent) {
    // The order of this list is the page number: refreshView() passes the core's ActivePageIndex
    // straight to the stack, so index 3 must be the interest page and index 4 the spreadsheet. A
    // page added or moved here has to move in the core as well.
    addPages({buildPage0(), buildBalancePage({}, false), buildDifferencePage(), buildPage3(),
              buildPage4(),
              buildNotesPage(QStringLiteral("O cálculo está completo, para visualizar o "
                                            "Formulário\n clique no botão Finalizar."),
                             false)});
    QWidget* top = buildTopPanel();
    QWidget* bottom = buildBottomPanel();
    layOutPanels(top, bottom);

    // Needs the finished pages and panels, since the controls to bind are created there.
    // connectFieldEvents() likewise reads the date fields that buildPage3() assigns.
    bindControls();
    connectSharedGridEvents();
    connectFieldEvents();
}

// A date field; its mask comes from the core control ("!99/99/9999;1;_").
QLineEdit* StateDebtWizardView::dateEdit(const char* name, QWidget* parent) {
    // The width equals that of Ejurcomp, so the three interest fields stand in even columns under
    // their labels.
    QLineEdit* edit = lineEdit(name, parent);
    edit->setFixedWidth(90);
    return edit;
}

QWidget* StateDebtWizardView::buildPage0() {
    QWidget* p = page("Tab01", QStringLiteral("Escolha o plano  "));
    // The mask callback asks the form each time it is called, so it follows the core's current
    // masks instead of a copy taken while building.
    QVBoxLayout* layout =
        layOutPlanChoice(p, [this](int col) { return q(form_.SPlanosGetEditMask(col)); });

    Button1 = button("Button1", p);
    Cnaou = checkBox("Cnaou", p);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Cnaou, 1);

    Rtjsp = radioButton("Rtjsp", p);
    Rtjmg = radioButton("Rtjmg", p);
    Rtjdf = radioButton("Rtjdf", p);
    Rencogenexp = radioButton("Rencogenexp", p);
    Rencogeexp = radioButton("Rencogeexp", p);
    auto* tables = new QGridLayout;
    tables->setVerticalSpacing(0);
    tables->addWidget(Rtjsp, 0, 0);
    tables->addWidget(Rtjmg, 1, 0);
    tables->addWidget(Rtjdf, 2, 0);
    tables->addWidget(Rencogenexp, 0, 1);
    tables->addWidget(Rencogeexp, 1, 1);

    layout->addLayout(buttons);
    layout->addLayout(tables);

    connect(Button1, &QPushButton::clicked, this, &StateDebtWizardView::Button1Click);
    return p;
}

QWidget* StateDebtWizardView::buildPage3() {
    QWidget* p = page("TabJuros", QStringLiteral("Juros"));

    auto* moratorios = new QGroupBox(QStringLiteral("Juros Moratórios (juros simples) "), p);
    // Created without naming the group box as parent; adding it to moratoriosLayout below makes
    // the box its parent.
    STJuros = gridView("STJuros", {80, 80, 64});
    // A view does not own its delegate, so the grid is also passed as the delegate's parent and
    // deletes it. The mask depends on the column alone; the row is ignored.
    STJuros->setItemDelegate(new MaskDelegate(
        [this](int col, int) { return q(form_.STJurosGetEditMask(col)); }, STJuros));
    SpeedButton6 = button("SpeedButton6", moratorios);
    SpeedButton9 = button("SpeedButton9", moratorios);
    // Kept for the backup only, never shown.
    Cprorata = checkBox("Cprorata", moratorios);
    Rcomposto = radioButton("Rcomposto", moratorios);
    Rsimples = radioButton("Rsimples", moratorios);
    Rmes = radioButton("Rmes", moratorios);
    auto* side = new QVBoxLayout;
    side->addWidget(SpeedButton6);
    side->addWidget(SpeedButton9);
    side->addStretch();
    auto* moratoriosLayout = new QHBoxLayout(moratorios);
    moratoriosLayout->addWidget(STJuros, 1);
    moratoriosLayout->addLayout(side);

    auto* remuneratorios =
        new QGroupBox(QStringLiteral("Lance aqui os Juros Remuneratórios (juros compostos)  "), p);
    Cjc = checkBox("Cjc", remuneratorios);
    Datejurcompinicial = dateEdit("Datejurcompinicial", remuneratorios);
    Datejurcompfinal = dateEdit("Datejurcompfinal", remuneratorios);
    Ejurcomp = moneyEdit("Ejurcomp", remuneratorios);
    Ejurcomp->setFixedWidth(90);
    auto* fields = new QGridLayout(remuneratorios);
    // The check box spans the three field columns. The empty column 3 takes all the spare width,
    // which keeps the fields together at the left.
    fields->addWidget(Cjc, 0, 0, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Data Inicial"), remuneratorios), 1, 0);
    fields->addWidget(new QLabel(QStringLiteral("Data Final"), remuneratorios), 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Juros"), remuneratorios), 1, 2);
    fields->addWidget(Datejurcompinicial, 2, 0);
    fields->addWidget(Datejurcompfinal, 2, 1);
    fields->addWidget(Ejurcomp, 2, 2);
    fields->setColumnStretch(3, 1);

    // The monthly interest exists but takes no part here: never shown.
    Rsemjuros = radioButton("Rsemjuros", p);
    RComjuros = radioButton("RComjuros", p);
    Button5 = button("Button5", p);
    // Jmes is put in no layout that would give it a parent, so the page is passed here explicitly.
    Jmes = gridView("Jmes", {80, 80, 64, 120}, false, p);
    // These widgets are children of a visible page but belong to no layout. Without hide() they
    // would appear on top of the others when the page is shown.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Cprorata, Rcomposto, Rsimples, Rmes,
                                                           Rsemjuros, RComjuros, Button5, Jmes})
        hidden->hide();

    auto* layout = new QVBoxLayout(p);
    layout->addWidget(moratorios, 1);
    layout->addWidget(remuneratorios);

    connect(SpeedButton6, &QPushButton::clicked, this, &StateDebtWizardView::SpeedButton6Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &StateDebtWizardView::SpeedButton9Click);
    connect(Button5, &QPushButton::clicked, this, &StateDebtWizardView::Button5Click);
    return p;
}

QWidget* StateDebtWizardView::buildPage4() {
    QWidget* p = page("TabBresser", QStringLiteral("Planilha"));
    planilha = gridView("planilha", {97, 111, 130, 64, 119}, true);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(planilha, 1);
    layout->addLayout(layOutFeeFields(p));
    return p;
}

// editingFinished comes on Enter as well as on loss of focus, so the core may be asked to
// normalise the same text twice in a row.
void StateDebtWizardView::connectFieldEvents() {
    // Leaving a date field normalises it.
    connect(Datejurcompinicial, &QLineEdit::editingFinished, this,
            [this] { run([this] { form_.DatejurcompinicialExit(); }); });
    connect(Datejurcompfinal, &QLineEdit::editingFinished, this,
            [this] { run([this] { form_.DatejurcompfinalExit(); }); });
}

// The core alone decides which page is current; a handler that wants another page changes
// ActivePageIndex in the form and lets the redraw switch the stack.
void StateDebtWizardView::refreshView() {
    Label5->setText(q(form_.Label5));
    PageControl1->setCurrentIndex(form_.ActivePageIndex);
}

// The path is asked for before the core is involved. When the dialog gives no path, the core is
// not called and its state stays as it was.
void StateDebtWizardView::SpeedButton5Click() {
    run([this] {
        const std::optional<std::string> path = FileDialogs::openFile(
            this, QString::fromLatin1(kE12Filter), QString::fromLatin1(kE12Suffix));
        if (path)
            form_.SpeedButton5Click(*path);
    });
}

// Here the dialog is passed as a callback, so the core decides whether and when the user is asked
// for a path. It works the other way round from SpeedButton5Click(), which asks first.
void StateDebtWizardView::SpeedButton8Click() {
    run([this] {
        form_.SpeedButton8Click([this] {
            return FileDialogs::saveFile(this, QString::fromLatin1(kE12Filter),
                                         QString::fromLatin1(kE12Suffix));
        });
    });
}

void StateDebtWizardView::SpeedButton6Click() {
    run([this] { form_.SpeedButton6Click(); });
}

void StateDebtWizardView::SpeedButton9Click() {
    run([this] { form_.SpeedButton9Click(); });
}

} // namespace quorvel::ui
