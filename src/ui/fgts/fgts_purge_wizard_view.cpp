/*
 * Builds the eight pages of the wizard and its two button panels, and connects them to the core
 * form. The pages come first because the bottom panel looks up Bfim, a button that page 5 creates.
 * bindControls follows once all the widgets exist, and then the exits of the two date fields,
 * whose pointers pages 0 and 1 have stored. The form decides which page is shown; refreshView
 * copies its page index and two labels to the screen.
 */
#include "ui/fgts/fgts_purge_wizard_view.h"

#include "fgts/fgts_purge_wizard.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/money_edit.h"

#include <QCheckBox>
#include <QFormLayout>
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

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The open and save filters differ only in the letter case of the pattern; the suffix is the same
// for both.
constexpr const char* kFgFilter = "Quorvel (*.fg)|*.FG";
constexpr const char* kFgSaveFilter = "Quorvel (*.fg)|*.fg";
constexpr const char* kFgSuffix = "fg";

} // namespace

FgtsPurgeWizardView::FgtsPurgeWizardView(quorvel::FgtsPurgeWizard& form, QWidget* parent)
    : WizardView(form, QSize(kClientWidth, kClientHeight), parent), form_(form) {
    // pageIndex counts positions in this list, not the numbers in the page names: page 5 is
    // TabSheet7, page 6 is TabSheet6 and page 7 is TabSheet8.
    addPages({buildPage0(), buildPage1(), buildPage2(), buildPage3(), buildPage4(), buildPage5(),
              buildPage6(), buildPage7()});
    QWidget* top = buildTopPanel();
    QWidget* bottom = buildBottomPanel();
    layOutPanels(top, bottom);

    bindControls();

    // The date fields are normalised when they lose the focus.
    connect(Dataini, &QLineEdit::editingFinished, this,
            [this] { run([this] { form_.DatainiExit(); }); });
    connect(Datajuros, &QLineEdit::editingFinished, this,
            [this] { run([this] { form_.DatajurosExit(); }); });
}

QWidget* FgtsPurgeWizardView::buildTopPanel() {
    // The local variable hides the member function of the same name, so the call needs this->.
    QFrame* panel = this->panel();
    QPushButton* novo = button("ToolbarButton971", panel);
    QPushButton* backup = button("SpeedButton8", panel);
    QPushButton* abrir = button("Sabrir", panel);
    novo->setToolTip(QStringLiteral("Novo"));
    backup->setToolTip(QStringLiteral("Abrir último cálculo"));
    abrir->setToolTip(QStringLiteral("Abrir Cálculo"));
    // A button without focus leaves the cursor in the field being typed, so clicking it does not
    // by itself make that field emit editingFinished. The same holds for the navigation buttons
    // below.
    for (QPushButton* b : {novo, backup, abrir})
        b->setFocusPolicy(Qt::NoFocus);
    layOutFileButtons(panel, {novo, backup, abrir}, QMargins(4, 3, 4, 3));
    onClick(novo, [this] { form_.ToolbarButton971Click(); });
    onClick(backup, [this] { form_.SpeedButton8Click(); });
    onClick(abrir, [this] {
        const std::optional<std::string> path = FileDialogs::openFile(
            this, QString::fromLatin1(kFgFilter), QString::fromLatin1(kFgSuffix));
        // A dialog closed without a choice becomes an empty path: SabrirClick is called in either
        // case and has to tell the two apart.
        form_.SabrirClick(path.value_or(std::string()));
    });
    return panel;
}

QWidget* FgtsPurgeWizardView::buildBottomPanel() {
    QFrame* panel = this->panel();
    QPushButton* fechar = button("SpeedButton4", panel);
    QPushButton* anterior = button("SpeedButton1", panel);
    QPushButton* proximo = button("SpeedButton2", panel);
    fechar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    anterior->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    proximo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    layOutNavigationButtons(panel, fechar, {anterior, proximo}, QMargins(4, 4, 4, 4));
    // The last page's own "Finalizar" (Bfim), built with the pages.
    setEnterButtons(proximo, findChild<QPushButton*>(QStringLiteral("Bfim")));
    for (QPushButton* b : {fechar, anterior, proximo})
        b->setFocusPolicy(Qt::NoFocus);
    onClick(fechar, [this] { form_.SpeedButton4Click(); });
    onClick(anterior, [this] { form_.SpeedButton1Click(); });
    onClick(proximo, [this] { form_.SpeedButton2Click(); });
    return panel;
}

QWidget* FgtsPurgeWizardView::buildPage0() {
    QWidget* p = page("TabSheet1");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(wizard::wrappedLabel(QStringLiteral("Cabeçalho do formulário:"), p));
    layout->addWidget(memo("Edit1", p), 1);
    auto* mode = new QHBoxLayout;
    // Both are children of the page, so by Qt's default checking one clears the other.
    mode->addWidget(radioButton("Rrendimento", p));
    mode->addWidget(radioButton("Rsaldo", p));
    layout->addLayout(mode);
    layout->addWidget(checkBox("Cjuros", p));
    layout->addWidget(checkBox("Chonorarios", p));
    layout->addWidget(checkBox("Ccustas", p));
    auto* form = new QFormLayout;
    // Kept in a member because the constructor connects its exit after bindControls; Datajuros on
    // the next page is kept for the same reason.
    Dataini = lineEdit("Dataini", p);
    form->addRow(QStringLiteral("Data de atualização"), Dataini);
    layout->addLayout(form);
    return p;
}

QWidget* FgtsPurgeWizardView::buildPage1() {
    QWidget* p = page("TabSheet2");
    auto* form = new QFormLayout(p);
    Datajuros = lineEdit("Datajuros", p);
    form->addRow(QStringLiteral("Data de início  - juros de mora"), Datajuros);
    form->addRow(
        wizard::wrappedLabel(QStringLiteral("Taxa de juros moratórios ao ano% \"6 ou 12\""), p),
        moneyEdit("Txjur", p));
    return p;
}

QWidget* FgtsPurgeWizardView::buildPage2() {
    QWidget* p = page("TabSheet3");
    auto* form = new QFormLayout(p);
    form->addRow(QStringLiteral("Honorários%"), moneyEdit("hono", p));
    return p;
}

QWidget* FgtsPurgeWizardView::buildPage3() {
    QWidget* p = page("TabSheet4");
    auto* form = new QFormLayout(p);
    form->addRow(QStringLiteral("Reembolso de Custas \"Valor\""), moneyEdit("cust", p));
    return p;
}

// Each check box stands above the label and the amount it goes with: Cverao with Label7 and
// JCsaldos, Ccollor with Label8 and JCollor. The labels stay empty until refreshView fills them
// from the form.
QWidget* FgtsPurgeWizardView::buildPage4() {
    QWidget* p = page("TabSheet5");
    auto* box = new QGroupBox(QStringLiteral("Diferenças do FGTS"), p);
    Label7 = wizard::wrappedLabel({}, box);
    // Set by hand, since wrappedLabel is given only a text and a parent.
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8 = wizard::wrappedLabel({}, box);
    Label8->setObjectName(QStringLiteral("Label8"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(checkBox("Cverao", box), 0, 0);
    grid->addWidget(Label7, 1, 0);
    grid->addWidget(moneyEdit("JCsaldos", box), 1, 1);
    grid->addWidget(checkBox("Ccollor", box), 2, 0);
    grid->addWidget(Label8, 3, 0);
    grid->addWidget(moneyEdit("JCollor", box), 3, 1);
    auto* rates = new QGroupBox(QStringLiteral("Juros Remuneratórios "), p);
    auto* row = new QHBoxLayout(rates);
    // The parent is the rates box and not the page, so these two form a group of their own, apart
    // from any radio button placed elsewhere on the page.
    row->addWidget(radioButton("JR3", rates));
    row->addWidget(radioButton("JR6", rates));
    row->addStretch();
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(box);
    layout->addWidget(rates);
    layout->addStretch();
    return p;
}

QWidget* FgtsPurgeWizardView::buildPage5() {
    QWidget* p = page("TabSheet7");
    QPushButton* salvar = button("SpeedButton3", p);
    salvar->setToolTip(QStringLiteral("Salvar Cálculo"));
    // buildBottomPanel finds this button by its name; under another name findChild would return
    // null and setEnterButtons would get no finish button.
    QPushButton* fim = button("Bfim", p);
    fim->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    auto* layout = new QVBoxLayout(p);
    layout->addStretch();
    layout->addWidget(salvar, 0, Qt::AlignHCenter);
    layout->addWidget(fim, 0, Qt::AlignHCenter);
    layout->addStretch();
    onClick(salvar, [this] {
        // The form receives a function that opens the save dialog, not a path, so it can decide
        // whether and when to ask for one. Opening works the other way round: there the view asks
        // first and hands over the result.
        form_.SpeedButton3Click([this] {
            return FileDialogs::saveFile(this, QString::fromLatin1(kFgSaveFilter),
                                         QString::fromLatin1(kFgSuffix));
        });
    });
    onClick(fim, [this] { form_.BfimClick(); });
    return p;
}

QWidget* FgtsPurgeWizardView::buildPage6() {
    QWidget* p = page("TabSheet6");
    planilha = gridView("planilha", {}, true, p);
    (new QVBoxLayout(p))->addWidget(planilha);
    return p;
}

QWidget* FgtsPurgeWizardView::buildPage7() {
    QWidget* p = page("TabSheet8");
    mes = gridView("mes", {}, true, p);
    Sfimes = gridView("Sfimes", {260, 100}, true, p);
    auto* layout = new QVBoxLayout(p);
    // The heights are shared 2 to 1: of 300 pixels, about 200 go to mes and 100 to Sfimes.
    layout->addWidget(mes, 2);
    layout->addWidget(Sfimes, 1);
    return p;
}

// Both values come from the form, so the step follows the pages the form currently shows and not
// the total of eight.
std::optional<WizardStep> FgtsPurgeWizardView::wizardStep() const {
    return stepAmong(form_.pagesShown(), form_.pageIndex);
}

// The labels are members set by buildPage4, so this may run only after the pages are built. It
// writes to the widgets alone and changes nothing in the form.
void FgtsPurgeWizardView::refreshView() {
    Label7->setText(q(form_.Label7));
    Label8->setText(q(form_.Label8));
    PageControl1->setCurrentIndex(form_.pageIndex);
}

} // namespace quorvel::ui
