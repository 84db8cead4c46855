#include "ui/purge/daily_wizard_view.h"

#include "purge/daily_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "ui/purge/wizard_widgets.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"
#include "ui/widgets/money_edit.h"
#include "ui/widgets/picture_delegate.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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

constexpr int kTrimestraisColumn = 3;
// Earlier-version calculation files.
constexpr const char* kE12Filter = "Quorvel (*.e12)|*.E12";
constexpr const char* kE12Suffix = "e12";
constexpr const char* kEjfFilter = "Quorvel (*.ejf)|*.EJF";
constexpr const char* kEjfSuffix = "ejf";

} // namespace

DailyWizardView::DailyWizardView(quorvel::DailyWizard& form, QWidget* parent)
    : DailyWizardView(form, Kind::Daily, parent) {}

DailyWizardView::DailyWizardView(quorvel::PurgeWizard& form, Kind kind, QWidget* parent)
    : ControlBoundView(form, parent,
                       Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(form), kind_(kind) {
    // The variants are two pixels wider and higher.
    if (kind_ == Kind::Daily)
        setFixedSize(kClientWidth, kClientHeight);
    else
        setFixedSize(kClientWidth + 2, kClientHeight + 2);
    setCentredOverParent(true);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (QWidget* p : {buildPage0(), buildPage1(), buildPage2(), buildPage3(), buildPage4(),
                       buildPage5(), buildPage6()})
        PageControl1->addWidget(p);
    if (kind_ == Kind::Daily)
        PageControl1->addWidget(buildPage7());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopPanel());
    layout->addWidget(PageControl1, 1);
    layout->addWidget(buildBottomPanel());

    bindControls();
    connectGridEvents();
}

QWidget* DailyWizardView::buildTopPanel() {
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

    connect(ToolbarButton971, &QPushButton::clicked, this, &DailyWizardView::ToolbarButton971Click);
    connect(SpeedButton18, &QPushButton::clicked, this, &DailyWizardView::SpeedButton18Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &DailyWizardView::SpeedButton5Click);
    return panel;
}

QWidget* DailyWizardView::buildBottomPanel() {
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

    connect(SpeedButton4, &QPushButton::clicked, this, &DailyWizardView::SpeedButton4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &DailyWizardView::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &DailyWizardView::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &DailyWizardView::SpeedButton3Click);
    return panel;
}

QWidget* DailyWizardView::buildPage0() {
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
    Button3 = button("Button3", p);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Label5);
    layout->addWidget(GB1, 1);
    layout->addLayout(buttons);
    if (kind_ == Kind::Daily) {
        Rtr = radioButton("Rtr", p);
        Rpoup = radioButton("Rpoup", p);
        layout->addWidget(Rtr);
        layout->addWidget(Rpoup);
    } else if (kind_ == Kind::StateMonthly) {
        Cencoge = radioButton("Cencoge", p);
        Cencogeexp = radioButton("Cencogeexp", p);
        layout->addWidget(Cencoge);
        layout->addWidget(Cencogeexp);
    }
    if (kind_ != Kind::Federal) {
        Cnaou = checkBox("Cnaou", p);
        layout->addWidget(Cnaou);
    }

    connect(Button1, &QPushButton::clicked, this, &DailyWizardView::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &DailyWizardView::Button3Click);
    connect(CPlanos, &CheckListWidget::itemClicked, this, &DailyWizardView::CPlanosClick);
    return p;
}

QWidget* DailyWizardView::buildPage1() {
    QWidget* p = page("TBBresser", QStringLiteral("Saldo"));
    Lmoeda = wrappedLabel(QStringLiteral("Digite o DIA do aniversário e o SALDO da conta poupança "
                                         "no dia indicado e na moeda indicada: "),
                          p);
    Lmoeda->setObjectName(QStringLiteral("Lmoeda"));
    SSaldo = gridView("SSaldo", {109, 64, 70, 64, 64});
    SSaldo->setItemDelegate(
        new MaskDelegate([this](int col, int) { return q(form_.SSaldoGetEditMask(col)); }, SSaldo));
    setHeadingHeight(SSaldo, 28);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Lmoeda);
    layout->addWidget(SSaldo, 1);
    return p;
}

QWidget* DailyWizardView::buildPage2() {
    QWidget* p = page("TabSheet3", QStringLiteral("Diferença"));
    SBase = gridView("SBase", {64, 103, 132, 101, 81}, true);
    setHeadingHeight(SBase, 0);
    (new QVBoxLayout(p))->addWidget(SBase);
    return p;
}

QWidget* DailyWizardView::buildPage3() {
    QWidget* p = page("TabJuros", QStringLiteral("Juros"));

    // The caption of the procedural-interest box is longer than the window is wide, so it is
    // written wrapped inside the box rather than as a one-line title.
    auto* processuais = new QGroupBox(p);
    auto* processuaisCaption =
        wrappedLabel(QStringLiteral("Aplicar Juros Processuais - Digite o valor e a data inicial e "
                                    "final para contagem dos juros "),
                     processuais);
    Cprorata = checkBox("Cprorata", processuais);
    Button4 = button("Button4", processuais);
    STJuros = gridView("STJuros", {80, 80, 64});
    STJuros->setItemDelegate(new MaskDelegate(
        [this](int col, int) { return q(form_.STJurosGetEditMask(col)); }, STJuros));
    // Kept for the backup only, never shown.
    Rcomposto = radioButton("Rcomposto", processuais);
    Rsimples = radioButton("Rsimples", processuais);
    Rmes = radioButton("Rmes", processuais);
    for (QRadioButton* hidden : {Rcomposto, Rsimples, Rmes})
        hidden->hide();
    auto* processuaisSide = new QVBoxLayout;
    processuaisSide->addWidget(Cprorata);
    processuaisSide->addWidget(Button4);
    processuaisSide->addStretch();
    auto* processuaisRow = new QHBoxLayout;
    processuaisRow->addWidget(STJuros, 1);
    processuaisRow->addLayout(processuaisSide);
    auto* processuaisLayout = new QVBoxLayout(processuais);
    processuaisLayout->setContentsMargins(6, 4, 6, 6);
    processuaisLayout->addWidget(processuaisCaption);
    processuaisLayout->addLayout(processuaisRow, 1);

    auto* mensais =
        new QGroupBox(QStringLiteral("Aplicar Juros  mês a mês (juros capitalizados)  "), p);
    Rsemjuros = radioButton("Rsemjuros", mensais);
    RComjuros = radioButton("RComjuros", mensais);
    Button5 = button("Button5", mensais);
    Jmes = gridView("Jmes", {80, 80, 64, 120});
    Jmes->setItemDelegate(
        new MaskDelegate([this](int col, int) { return q(form_.JmesGetEditMask(col)); }, Jmes));
    // Image 0 of the window's image list stands for "Não", image 1 for "Sim".
    Jmes->setItemDelegateForColumn(
        kTrimestraisColumn,
        new PictureDelegate(
            {noPicture(), yesPicture()},
            [this](int col, int row) { return form_.JmesImageIndex(col, row); }, Jmes));
    auto* mensaisSide = new QVBoxLayout;
    mensaisSide->addWidget(Rsemjuros);
    mensaisSide->addWidget(RComjuros);
    mensaisSide->addWidget(Button5);
    mensaisSide->addStretch();
    auto* mensaisLayout = new QHBoxLayout(mensais);
    mensaisLayout->addWidget(Jmes, 1);
    mensaisLayout->addLayout(mensaisSide);

    auto* layout = new QVBoxLayout(p);
    // The two boxes share the page by their grids' rows, not by the grids' preferred sizes.
    STJuros->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    Jmes->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    layout->addWidget(processuais, 4);
    layout->addWidget(mensais, 5);

    connect(Button4, &QPushButton::clicked, this, &DailyWizardView::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &DailyWizardView::Button5Click);
    return p;
}

QWidget* DailyWizardView::buildPage4() {
    QWidget* p = page("TabAmortizacao", QStringLiteral("Amortização"));
    auto* intro = wrappedLabel(QStringLiteral("Preencha estes campos com o valor ofertado pelo "
                                              "banco - Valor Incontroverso"),
                               p);
    auto* intro2 = new QLabel(QStringLiteral("ou outro valor para amortização."), p);
    Button6 = button("Button6", p);
    amortizacao = gridView("amortizacao", {64, 161, 64});
    auto* side = new QVBoxLayout;
    side->addWidget(Button6);
    side->addStretch();
    auto* amortizacoes = new QHBoxLayout;
    amortizacoes->addWidget(amortizacao, 1);
    amortizacoes->addLayout(side);

    auto* layout = new QVBoxLayout(p);
    layout->addWidget(intro);
    layout->addWidget(intro2);
    layout->addLayout(amortizacoes, 1);
    connect(Button6, &QPushButton::clicked, this, &DailyWizardView::Button6Click);
    // The federal-court wizard has no fee controls.
    if (kind_ == Kind::Federal)
        return p;

    auto* separator = new QFrame(p);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);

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

    layout->addWidget(separator);
    layout->addLayout(honorarios);
    return p;
}

QWidget* DailyWizardView::buildPage5() {
    QWidget* p = page("TabBresser", QStringLiteral("Planilha"));
    planilha = gridView("planilha", {125}, true);
    setHeadingHeight(planilha, 0);
    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(planilha);
    return p;
}

QWidget* DailyWizardView::buildPage6() {
    QWidget* p = page("TabSheet1", QStringLiteral("Cabeçalho/Rodapé/Notas"));
    Cnotas = checkBox("Cnotas", p);
    Memo1 = memo("Memo1", p);
    Memo2 = memo("Memo2", p);
    auto* cabecalho = new QLabel(QStringLiteral("Cabeçalho"), p);
    auto* rodape = new QLabel(QStringLiteral("Rodapé"), p);
    cabecalho->setBuddy(Memo1);
    rodape->setBuddy(Memo2);
    Button2 = button("Button2", p);

    auto* note = wrappedLabel(QStringLiteral("Obs: junte ao processo os extratos do mês anterior "
                                             "e posterior ao expurgo"),
                              p);
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(red);
    // The month-by-month wizard says how to save and redo; the federal one ends with a blank line.
    const QString completeText =
        kind_ == Kind::StateMonthly
            ? QStringLiteral("O cálculo está completo, para visualizar o Formulário\nclique no "
                             "botão Finalizar.\nSe desejar salvar o cálculo use o botão ao "
                             "lado.\nApós visualizar o formulário você poderá refazer o "
                             "cálculo\nusando o botão Calcular/Poupança Diária.")
        : kind_ == Kind::Federal
            ? QStringLiteral("O cálculo está completo, para visualizar o Formulário\nclique no "
                             "botão Finalizar.\n")
            : QStringLiteral("O cálculo está completo, para visualizar o Formulário\n clique no "
                             "botão Finalizar.");
    auto* complete = new QLabel(completeText, p);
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
    layout->addWidget(note);
    layout->addWidget(complete);
    layout->addWidget(SpeedButton8);

    connect(Button2, &QPushButton::clicked, this, &DailyWizardView::Button2Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &DailyWizardView::SpeedButton8Click);
    return p;
}

QWidget* DailyWizardView::buildPage7() {
    QWidget* p = page("TabSheet2", QStringLiteral("TabSheet2"));
    planilha2 = gridView("planilha2", {}, true);
    (new QVBoxLayout(p))->addWidget(planilha2);
    return p;
}

void DailyWizardView::connectGridEvents() {
    onGridExit(SPlanos, [this] { form_.SPlanosExit(); });
    onGridExit(SSaldo, [this] { form_.SSaldoExit(); });
    onGridExit(SBase, [this] { form_.SBaseExit(); });
    onGridExit(STJuros, [this] { form_.STJurosExit(); });
    onGridExit(Jmes, [this] { form_.JmesExit(); });

    // Only the edited row's date cells change, so a redraw is enough; the grid is not reset
    // while its editor is being closed.
    connect(STJuros->gridModel(), &GridModel::cellEdited, this, [this](int, int row) {
        runInPlace([this, row] { form_.STJurosSetEditText(row); });
        STJuros->viewport()->update();
    });
    connect(Jmes->gridModel(), &GridModel::cellEdited, this, [this](int, int row) {
        runInPlace([this, row] { form_.JmesSetEditText(row); });
        Jmes->viewport()->update();
    });

    // "Juros Trimestrais" is toggled by clicks, never typed into.
    connect(Jmes, &GridView::cellSelected, this, [this](int col, int row) {
        runInPlace([this, col, row] { form_.JmesSelectCell(col, row); });
        Jmes->setEditingEnabled(form_.JmesEditable);
    });
    connect(Jmes, &GridView::cellClicked, this, [this] { run([this] { form_.JmesClick(); }); });
}

void DailyWizardView::refreshView() {
    Label5->setText(q(form_.Label5));
    if (kind_ == Kind::StateMonthly) {
        const auto& state = static_cast<const quorvel::StateMonthlyWizard&>(form_);
        Cencoge->setVisible(state.Cencoge.visible);
        Cencogeexp->setVisible(state.Cencogeexp.visible);
    }
    Jmes->setEditingEnabled(form_.JmesEditable);
    PageControl1->setCurrentIndex(form_.ActivePageIndex);
}

std::optional<WizardStep> DailyWizardView::wizardStep() const {
    // Every page up to the last one is walked; the page after it is never shown.
    return WizardStep{form_.ActivePageIndex + 1, form_.kLastPage + 1};
}

void DailyWizardView::ToolbarButton971Click() {
    run([this] { form_.ToolbarButton971Click(); });
}

void DailyWizardView::SpeedButton18Click() {
    run([this] { form_.SpeedButton18Click(); });
}

void DailyWizardView::SpeedButton5Click() {
    run([this] {
        const bool federal = kind_ == Kind::Federal;
        const std::optional<std::string> path =
            FileDialogs::openFile(this, QString::fromLatin1(federal ? kEjfFilter : kE12Filter),
                                  QString::fromLatin1(federal ? kEjfSuffix : kE12Suffix));
        if (path)
            form_.SpeedButton5Click(*path);
    });
}

void DailyWizardView::SpeedButton2Click() {
    run([this] { form_.SpeedButton2Click(); });
}

void DailyWizardView::SpeedButton1Click() {
    run([this] { form_.SpeedButton1Click(); });
}

void DailyWizardView::SpeedButton3Click() {
    run([this] { form_.SpeedButton3Click(); });
}

void DailyWizardView::SpeedButton4Click() {
    run([this] { form_.SpeedButton4Click(); });
}

void DailyWizardView::SpeedButton8Click() {
    // "Finalizar" has hidden this window by the time the save dialog opens.
    run([this] {
        form_.SpeedButton8Click([this] {
            return FileDialogs::saveFile(parentWidget(), QString::fromLatin1(kE12Filter),
                                         QString::fromLatin1(kE12Suffix));
        });
    });
}

void DailyWizardView::Button1Click() {
    run([this] { form_.Button1Click(); });
}

void DailyWizardView::Button2Click() {
    run([this] { form_.Button2Click(); });
}

void DailyWizardView::Button3Click() {
    run([this] { form_.Button3Click(); });
}

void DailyWizardView::Button4Click() {
    run([this] { form_.Button4Click(); });
}

void DailyWizardView::Button5Click() {
    run([this] { form_.Button5Click(); });
}

void DailyWizardView::Button6Click() {
    run([this] { form_.Button6Click(); });
}

void DailyWizardView::CPlanosClick() {
    run([this] { form_.CPlanosClick(); });
}

} // namespace quorvel::ui
