#include "ui/purge/state_debt_wizard_view.h"

#include "purge/state_debt_wizard.h"
#include "ui/purge/wizard_widgets.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"
#include "ui/widgets/money_edit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace quorvel::ui {

using wizard::page;
using wizard::speedButton;
using wizard::wrappedLabel;

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

constexpr const char* kE12Filter = "Quorvel (*.e12)|*.E12";
constexpr const char* kE12Suffix = "e12";

} // namespace

StateDebtWizardView::StateDebtWizardView(quorvel::StateDebtWizard& form, QWidget* parent)
    : ControlBoundView(form, parent,
                       Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(form) {
    setFixedSize(kClientWidth, kClientHeight);
    setCentredOverParent(true);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (QWidget* p :
         {buildPage0(), buildPage1(), buildPage2(), buildPage3(), buildPage4(), buildPage5()})
        PageControl1->addWidget(p);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopPanel());
    layout->addWidget(PageControl1, 1);
    layout->addWidget(buildBottomPanel());

    bindControls();
    connectGridEvents();
    connectFieldEvents();
}

QWidget* StateDebtWizardView::buildTopPanel() {
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ToolbarButton971 =
        speedButton("ToolbarButton971", QStyle::SP_FileIcon, QStringLiteral("Novo"), panel);
    SpeedButton18 = speedButton("SpeedButton18", QStyle::SP_DialogOpenButton,
                                QStringLiteral("Abrir o último cálculo realizado."), panel);
    SpeedButton5 = speedButton("SpeedButton5", QStyle::SP_DirOpenIcon,
                               QStringLiteral("Abrir o Cálculo"), panel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 3, 4, 3);
    for (QPushButton* b : {ToolbarButton971, SpeedButton18, SpeedButton5})
        row->addWidget(b);
    row->addStretch();
    connect(ToolbarButton971, &QPushButton::clicked, this,
            &StateDebtWizardView::ToolbarButton971Click);
    connect(SpeedButton18, &QPushButton::clicked, this, &StateDebtWizardView::SpeedButton18Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &StateDebtWizardView::SpeedButton5Click);
    return panel;
}

QWidget* StateDebtWizardView::buildBottomPanel() {
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SpeedButton4 = speedButton("SpeedButton4", QStyle::SP_DialogCloseButton, {}, panel);
    SpeedButton1 = speedButton("SpeedButton1", QStyle::SP_ArrowBack, {}, panel);
    SpeedButton2 = speedButton("SpeedButton2", QStyle::SP_ArrowForward, {}, panel);
    SpeedButton3 = speedButton("SpeedButton3", QStyle::SP_DialogApplyButton, {}, panel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(SpeedButton4);
    row->addStretch();
    row->addWidget(stepIndicator(panel));
    row->addSpacing(8);
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        row->addWidget(b);
    connect(SpeedButton4, &QPushButton::clicked, this, &StateDebtWizardView::SpeedButton4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &StateDebtWizardView::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &StateDebtWizardView::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &StateDebtWizardView::SpeedButton3Click);
    return panel;
}

// A date field; its mask comes from the core control ("!99/99/9999;1;_").
QLineEdit* StateDebtWizardView::dateEdit(const char* name, QWidget* parent) {
    QLineEdit* edit = lineEdit(name, parent);
    edit->setFixedWidth(90);
    return edit;
}

QWidget* StateDebtWizardView::buildPage0() {
    QWidget* p = page("Tab01", QStringLiteral("Escolha o plano  "));
    Label5 = new QLabel(p);
    Label5->setObjectName(QStringLiteral("Label5"));
    QFont font = Label5->font();
    font.setPixelSize(13);
    Label5->setFont(font);
    QPalette palette = Label5->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    Label5->setPalette(palette);

    auto* GB1 = new QGroupBox(QStringLiteral(" Escolha os Expurgos"), p);
    GB1->setObjectName(QStringLiteral("GB1"));
    CPlanos = checkList("CPlanos", GB1);
    SPlanos = gridView("SPlanos", {122, 89});
    SPlanos->setItemDelegate(new MaskDelegate(
        [this](int col, int) { return q(form_.SPlanosGetEditMask(col)); }, SPlanos));
    SPlanos->setFixedWidth(122 + 89 + 2 * SPlanos->frameWidth() +
                           SPlanos->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* plans = new QHBoxLayout(GB1);
    plans->addWidget(CPlanos, 1);
    plans->addWidget(SPlanos);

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

    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Label5);
    layout->addWidget(GB1, 1);
    layout->addLayout(buttons);
    layout->addLayout(tables);

    connect(Button1, &QPushButton::clicked, this, &StateDebtWizardView::Button1Click);
    connect(CPlanos, &CheckListWidget::itemClicked, this, &StateDebtWizardView::CPlanosClick);
    return p;
}

QWidget* StateDebtWizardView::buildPage1() {
    QWidget* p = page("TBBresser", QStringLiteral("Saldo"));
    auto* Lmoeda = wrappedLabel(QStringLiteral("Digite o DIA do aniversário e o SALDO da conta "
                                               "poupança no dia indicado e na moeda indicada: "),
                                p);
    SSaldo = gridView("SSaldo", {109, 64, 70, 64, 64});
    setHeadingHeight(SSaldo, 28);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Lmoeda);
    layout->addWidget(SSaldo, 1);
    return p;
}

QWidget* StateDebtWizardView::buildPage2() {
    QWidget* p = page("TabSheet3", QStringLiteral("Diferença"));
    SBase = gridView("SBase", {64, 103, 132, 101, 81}, true);
    // The difference grid's long captions wrap in their columns.
    setHeadingHeight(SBase, 0);
    (new QVBoxLayout(p))->addWidget(SBase);
    return p;
}

QWidget* StateDebtWizardView::buildPage3() {
    QWidget* p = page("TabJuros", QStringLiteral("Juros"));

    auto* moratorios = new QGroupBox(QStringLiteral("Juros Moratórios (juros simples) "), p);
    STJuros = gridView("STJuros", {80, 80, 64});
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
    Jmes = gridView("Jmes", {80, 80, 64, 120}, false, p);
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
    honorarios->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(planilha, 1);
    layout->addLayout(honorarios);
    return p;
}

QWidget* StateDebtWizardView::buildPage5() {
    QWidget* p = page("TabSheet1", QStringLiteral("Cabeçalho/Rodapé/Notas"));
    Cnotas = checkBox("Cnotas", p);
    Memo1 = memo("Memo1", p);
    Memo2 = memo("Memo2", p);
    auto* cabecalho = new QLabel(QStringLiteral("Cabeçalho"), p);
    auto* rodape = new QLabel(QStringLiteral("Rodapé"), p);
    cabecalho->setBuddy(Memo1);
    rodape->setBuddy(Memo2);
    Button2 = button("Button2", p);
    auto* complete = new QLabel(
        QStringLiteral("O cálculo está completo, para visualizar o Formulário\n clique no botão "
                       "Finalizar."),
        p);
    SpeedButton8 = button("SpeedButton8", p);
    auto* gravar = new QHBoxLayout;
    gravar->addWidget(Button2);
    gravar->addStretch();
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Cnotas);
    layout->addWidget(cabecalho);
    layout->addWidget(Memo1, 1);
    layout->addWidget(rodape);
    layout->addWidget(Memo2, 1);
    layout->addLayout(gravar);
    layout->addWidget(complete);
    layout->addWidget(SpeedButton8);
    connect(Button2, &QPushButton::clicked, this, &StateDebtWizardView::Button2Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &StateDebtWizardView::SpeedButton8Click);
    return p;
}

void StateDebtWizardView::connectGridEvents() {
    onGridExit(SPlanos, [this] { form_.SPlanosExit(); });
    onGridExit(SSaldo, [this] { form_.SSaldoExit(); });
    onGridExit(SBase, [this] { form_.SBaseExit(); });
    onGridExit(STJuros, [this] { form_.STJurosExit(); });
    // Only the edited row's date cells change, so a redraw is enough; the grid is not reset
    // while its editor is being closed.
    connect(STJuros->gridModel(), &GridModel::cellEdited, this, [this](int, int row) {
        runInPlace([this, row] { form_.STJurosSetEditText(row); });
        STJuros->viewport()->update();
    });
}

void StateDebtWizardView::connectFieldEvents() {
    // Leaving a date field normalises it.
    connect(Datejurcompinicial, &QLineEdit::editingFinished, this,
            [this] { run([this] { form_.DatejurcompinicialExit(); }); });
    connect(Datejurcompfinal, &QLineEdit::editingFinished, this,
            [this] { run([this] { form_.DatejurcompfinalExit(); }); });
}

std::optional<WizardStep> StateDebtWizardView::wizardStep() const {
    return WizardStep{form_.ActivePageIndex + 1, form_.kLastPage + 1};
}

void StateDebtWizardView::refreshView() {
    Label5->setText(q(form_.Label5));
    PageControl1->setCurrentIndex(form_.ActivePageIndex);
}

void StateDebtWizardView::ToolbarButton971Click() {
    run([this] { form_.ToolbarButton971Click(); });
}

void StateDebtWizardView::SpeedButton18Click() {
    run([this] { form_.SpeedButton18Click(); });
}

void StateDebtWizardView::SpeedButton5Click() {
    run([this] {
        const std::optional<std::string> path = FileDialogs::openFile(
            this, QString::fromLatin1(kE12Filter), QString::fromLatin1(kE12Suffix));
        if (path)
            form_.SpeedButton5Click(*path);
    });
}

void StateDebtWizardView::SpeedButton2Click() {
    run([this] { form_.SpeedButton2Click(); });
}

void StateDebtWizardView::SpeedButton1Click() {
    run([this] { form_.SpeedButton1Click(); });
}

void StateDebtWizardView::SpeedButton3Click() {
    run([this] { form_.SpeedButton3Click(); });
}

void StateDebtWizardView::SpeedButton4Click() {
    run([this] { form_.SpeedButton4Click(); });
}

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

void StateDebtWizardView::Button1Click() {
    run([this] { form_.Button1Click(); });
}

void StateDebtWizardView::Button2Click() {
    run([this] { form_.Button2Click(); });
}

void StateDebtWizardView::Button5Click() {
    run([this] { form_.Button5Click(); });
}

void StateDebtWizardView::CPlanosClick() {
    run([this] { form_.CPlanosClick(); });
}

} // namespace quorvel::ui
