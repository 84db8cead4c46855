/*
 * Lays out the panels and pages common to two wizard windows and forwards their events to the core
 * form. PurgeWizardPages makes the widgets and connects them to pure virtual slots without knowing
 * the form's type; the PurgeWizardViewOf template implements most of those slots on form_, each
 * through run(). A view calls the builders first and connectSharedGridEvents() last, because that
 * one dereferences the grids, including STJuros, which the view itself must create. The template
 * bodies are kept here and instantiated at the end for the two form types.
 */
#include "ui/purge/purge_wizard_pages.h"

#include "purge/daily_wizard.h"
#include "purge/state_debt_wizard.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"
#include "ui/widgets/money_edit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace quorvel::ui {

using wizard::page;
using wizard::speedButton;
using wizard::wrappedLabel;

namespace {

// Adapts a mask that knows only the column to the column-and-row function MaskDelegate takes. The
// mask is captured by value because the delegate uses it after the caller's argument is gone.
MaskDelegate* columnMasks(const std::function<QString(int col)>& mask, QObject* parent) {
    return new MaskDelegate([mask](int col, int) { return mask(col); }, parent);
}

} // namespace

QWidget* PurgeWizardPages::buildTopPanel() {
    QFrame* top = panel();
    ToolbarButton971 =
        speedButton("ToolbarButton971", QStyle::SP_FileIcon, QStringLiteral("Novo"), top);
    SpeedButton18 = speedButton("SpeedButton18", QStyle::SP_DialogOpenButton,
                                QStringLiteral("Abrir o último cálculo realizado."), top);
    SpeedButton5 =
        speedButton("SpeedButton5", QStyle::SP_DirOpenIcon, QStringLiteral("Abrir o Cálculo"), top);
    layOutFileButtons(top, {ToolbarButton971, SpeedButton18, SpeedButton5}, QMargins(4, 3, 4, 3));

    // The slots are pure virtual here, and the call through the member pointer reaches the view's
    // override. They are declared in this plain class because Qt's moc does not support Q_OBJECT
    // in class templates.
    connect(ToolbarButton971, &QPushButton::clicked, this,
            &PurgeWizardPages::ToolbarButton971Click);
    connect(SpeedButton18, &QPushButton::clicked, this, &PurgeWizardPages::SpeedButton18Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &PurgeWizardPages::SpeedButton5Click);
    return top;
}

QWidget* PurgeWizardPages::buildBottomPanel() {
    QFrame* bottom = panel();
    SpeedButton4 = speedButton("SpeedButton4", QStyle::SP_DialogCloseButton, {}, bottom);
    SpeedButton1 = speedButton("SpeedButton1", QStyle::SP_ArrowBack, {}, bottom);
    SpeedButton2 = speedButton("SpeedButton2", QStyle::SP_ArrowForward, {}, bottom);
    SpeedButton3 = speedButton("SpeedButton3", QStyle::SP_DialogApplyButton, {}, bottom);
    layOutNavigationButtons(bottom, SpeedButton4, {SpeedButton1, SpeedButton2, SpeedButton3},
                            QMargins(4, 4, 4, 4));
    // Both arguments have the same type, so a swap would compile unnoticed: "Próximo" goes first,
    // "Finalizar" second.
    setEnterButtons(SpeedButton2, SpeedButton3);

    connect(SpeedButton4, &QPushButton::clicked, this, &PurgeWizardPages::SpeedButton4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &PurgeWizardPages::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &PurgeWizardPages::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &PurgeWizardPages::SpeedButton3Click);
    return bottom;
}

QVBoxLayout* PurgeWizardPages::layOutPlanChoice(QWidget* p, const ColumnMask& plansMask) {
    // Created without text; DailyWizardView fills it from the form in refreshView().
    Label5 = new QLabel(p);
    Label5->setObjectName(QStringLiteral("Label5"));
    QFont font = Label5->font();
    // Set in pixels rather than points, so the height does not change with the screen's font
    // resolution.
    font.setPixelSize(13);
    Label5->setFont(font);
    QPalette palette = Label5->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    Label5->setPalette(palette);

    auto* GB1 = new QGroupBox(QStringLiteral(" Escolha os Expurgos"), p);
    GB1->setObjectName(QStringLiteral("GB1"));
    CPlanos = checkList("CPlanos", GB1);
    SPlanos = gridView("SPlanos", {122, 89});
    SPlanos->setItemDelegate(columnMasks(plansMask, SPlanos));
    // Makes both columns fit even while the vertical scroll bar shows: with a frame of 1 and a
    // scroll bar of 16, 211 + 2 + 16 = 229 pixels. The figures 122 and 89 repeat the widths given
    // to gridView() above and must change with them.
    SPlanos->setFixedWidth(122 + 89 + 2 * SPlanos->frameWidth() +
                           SPlanos->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* plans = new QHBoxLayout(GB1);
    // The check list takes the width that the fixed grid beside it leaves.
    plans->addWidget(CPlanos, 1);
    plans->addWidget(SPlanos);
    connect(CPlanos, &CheckListWidget::itemClicked, this, &PurgeWizardPages::CPlanosClick);

    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Label5);
    layout->addWidget(GB1, 1);
    return layout;
}

QWidget* PurgeWizardPages::buildBalancePage(const ColumnMask& balanceMask, bool namedCaption) {
    QWidget* p = page("TBBresser", QStringLiteral("Saldo"));
    Lmoeda = wrappedLabel(QStringLiteral("Digite o DIA do aniversário e o SALDO da conta poupança "
                                         "no dia indicado e na moeda indicada: "),
                          p);
    if (namedCaption)
        Lmoeda->setObjectName(QStringLiteral("Lmoeda"));
    SSaldo = gridView("SSaldo", {109, 64, 70, 64, 64});
    // An empty function tests false, and the grid then keeps the delegate it has. Wrapped without
    // this test, it would throw std::bad_function_call as soon as a mask was asked for.
    if (balanceMask)
        SSaldo->setItemDelegate(columnMasks(balanceMask, SSaldo));
    setHeadingHeight(SSaldo, 28);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Lmoeda);
    layout->addWidget(SSaldo, 1);
    return p;
}

QWidget* PurgeWizardPages::buildDifferencePage() {
    QWidget* p = page("TabSheet3", QStringLiteral("Diferença"));
    SBase = gridView("SBase", {64, 103, 132, 101, 81}, true);
    // The difference grid's long captions wrap in their columns.
    setHeadingHeight(SBase, 0);
    (new QVBoxLayout(p))->addWidget(SBase);
    return p;
}

// The returned grid belongs to no widget yet: the caller must add it to the page's layout, or the
// fields stay unplaced. Rpor and Rvalor exclude each other through their common parent p, so
// another radio button placed directly on that page would join their group.
QGridLayout* PurgeWizardPages::layOutFeeFields(QWidget* p) {
    Chono = checkBox("Chono", p);
    Rpor = radioButton("Rpor", p);
    Rvalor = radioButton("Rvalor", p);
    auto* honorariosLabel = new QLabel(QStringLiteral("Honorários"), p);
    Ehono = moneyEdit("Ehono", p);
    Ehono->setFixedWidth(120);
    honorariosLabel->setBuddy(Ehono);
    auto* honorarios = new QGridLayout;
    honorarios->addWidget(Chono, 0, 0);
    honorarios->addWidget(Rpor, 1, 0);
    honorarios->addWidget(Rvalor, 2, 0);
    honorarios->addWidget(honorariosLabel, 1, 1, Qt::AlignRight);
    honorarios->addWidget(Ehono, 1, 2);
    // The first column takes the spare width, which pushes the label and the amount to the right
    // edge.
    honorarios->setColumnStretch(0, 1);
    return honorarios;
}

QWidget* PurgeWizardPages::buildNotesPage(const QString& completeText, bool statementNote) {
    QWidget* p = page("TabSheet1", QStringLiteral("Cabeçalho/Rodapé/Notas"));
    Cnotas = checkBox("Cnotas", p);
    Memo1 = memo("Memo1", p);
    Memo2 = memo("Memo2", p);
    auto* cabecalho = new QLabel(QStringLiteral("Cabeçalho"), p);
    auto* rodape = new QLabel(QStringLiteral("Rodapé"), p);
    cabecalho->setBuddy(Memo1);
    rodape->setBuddy(Memo2);
    Button2 = button("Button2", p);

    // Stays null when no note is wanted, and is tested again where the layout is filled, since the
    // note's place is between the Button2 row and the completion text.
    QLabel* note = nullptr;
    if (statementNote) {
        note = wrappedLabel(QStringLiteral("Obs: junte ao processo os extratos do mês anterior "
                                           "e posterior ao expurgo"),
                            p);
        // font() and palette() give read-only access, so a copy is changed and set back.
        QFont bold = note->font();
        bold.setBold(true);
        note->setFont(bold);
        QPalette red = note->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        note->setPalette(red);
    }
    // Not wrapped: the line breaks in completeText are the only ones shown.
    auto* complete = new QLabel(completeText, p);
    SpeedButton8 = button("SpeedButton8", p);
    SpeedButton8->setToolTip(QStringLiteral("Salvar o Cálculo"));

    auto* gravar = new QHBoxLayout;
    gravar->addWidget(Button2);
    gravar->addStretch();
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Cnotas);
    layout->addWidget(cabecalho);
    // Both memos have stretch 1, so they share the spare height equally.
    layout->addWidget(Memo1, 1);
    layout->addWidget(rodape);
    layout->addWidget(Memo2, 1);
    layout->addLayout(gravar);
    if (note)
        layout->addWidget(note);
    layout->addWidget(complete);
    layout->addWidget(SpeedButton8);

    connect(Button2, &QPushButton::clicked, this, &PurgeWizardPages::Button2Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &PurgeWizardPages::SpeedButton8Click);
    return p;
}

// Only a reference to the form is kept, so the form must outlive the view. form_ is set after the
// base is constructed, which is why the pages are built later, by the derived view.
template <class Form>
PurgeWizardViewOf<Form>::PurgeWizardViewOf(Form& form, QSize size, QWidget* parent)
    : PurgeWizardPages(form, size, parent), form_(form) {}

// Turns the zero-based page number into a step counted from one: with ActivePageIndex 2 and
// kLastPage 6 it gives step 3 of 7.
template <class Form> std::optional<WizardStep> PurgeWizardViewOf<Form>::wizardStep() const {
    return WizardStep{form_.ActivePageIndex + 1, form_.kLastPage + 1};
}

// Call once, after every page is built: a second call would connect the handlers twice, and a grid
// not yet created has no valid pointer.
template <class Form> void PurgeWizardViewOf<Form>::connectSharedGridEvents() {
    onGridExit(SPlanos, [this] { form_.SPlanosExit(); });
    onGridExit(SSaldo, [this] { form_.SSaldoExit(); });
    onGridExit(SBase, [this] { form_.SBaseExit(); });
    onGridExit(STJuros, [this] { form_.STJurosExit(); });
    // The edited row's date cells and the interest beside the periods change; the grid is not
    // reset while its editor is being closed, so a column or a "Total" row that comes or goes
    // is shown once the edit is over.
    connect(STJuros->gridModel(), &GridModel::cellEdited, this, [this](int, int row) {
        const Grid& grid = STJuros->grid();
        // Copied before the form is called, because grid is a reference and shows the new size
        // afterwards. QSize merely serves as a pair of columns and rows.
        const QSize shape(grid.colCount(), grid.rowCount());
        // The column is dropped; the form gets the row and works on the core grid, where the typed
        // text already is.
        runInPlace([this, row] { form_.STJurosSetEditText(row); });
        STJuros->viewport()->update();
        // If an edit turns 3 x 5 cells into 3 x 6, the reload is queued and runs from the event
        // loop once this signal has returned. With the shape unchanged, the repaint above is
        // enough.
        if (shape != QSize(grid.colCount(), grid.rowCount()))
            QMetaObject::invokeMethod(STJuros, &GridView::reload, Qt::QueuedConnection);
    });
}

// This handler and those below call the core method of the same name, so a Form lacking one of
// them fails to compile at the instantiations at the end.
template <class Form> void PurgeWizardViewOf<Form>::ToolbarButton971Click() {
    run([this] { form_.ToolbarButton971Click(); });
}

template <class Form> void PurgeWizardViewOf<Form>::SpeedButton18Click() {
    run([this] { form_.SpeedButton18Click(); });
}

// Does not turn the page itself: the form sets ActivePageIndex, and the view follows it when it is
// redrawn.
template <class Form> void PurgeWizardViewOf<Form>::SpeedButton2Click() {
    run([this] { form_.SpeedButton2Click(); });
}

template <class Form> void PurgeWizardViewOf<Form>::SpeedButton1Click() {
    run([this] { form_.SpeedButton1Click(); });
}

template <class Form> void PurgeWizardViewOf<Form>::SpeedButton3Click() {
    run([this] { form_.SpeedButton3Click(); });
}

template <class Form> void PurgeWizardViewOf<Form>::SpeedButton4Click() {
    run([this] { form_.SpeedButton4Click(); });
}

template <class Form> void PurgeWizardViewOf<Form>::Button1Click() {
    run([this] { form_.Button1Click(); });
}

template <class Form> void PurgeWizardViewOf<Form>::Button2Click() {
    run([this] { form_.Button2Click(); });
}

template <class Form> void PurgeWizardViewOf<Form>::Button5Click() {
    run([this] { form_.Button5Click(); });
}

// Takes no item, so the form has to read the ticked plans from its own CPlanos control.
template <class Form> void PurgeWizardViewOf<Form>::CPlanosClick() {
    run([this] { form_.CPlanosClick(); });
}

// The bodies above are visible in this source file alone, so a further Form needs its own line
// here and an extern declaration in the header, or the link fails. Its core header must be
// included too, since the bodies use the complete type.
template class PurgeWizardViewOf<quorvel::PurgeWizard>;
template class PurgeWizardViewOf<quorvel::StateDebtWizard>;

} // namespace quorvel::ui
