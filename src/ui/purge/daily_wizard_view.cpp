/*
 * Builds the savings purge wizard's window in its three kinds and ties it to the core form. The
 * constructor makes the pages, then the two panels, and only then binds the controls and connects
 * the grid events, which need the finished widgets. Clicks go through run() to the form, and
 * refreshView() then copies back the label, the editing lock and the page number. Typing and
 * selecting in a grid go through runInPlace() instead, so that an open cell editor is not
 * disturbed. kind_ decides which option widgets are made; those left out stay null and must not be
 * touched without testing the kind.
 */
#include "ui/purge/daily_wizard_view.h"

#include "purge/daily_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"
#include "ui/widgets/picture_delegate.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quorvel::ui {

using wizard::page;
using wizard::wrappedLabel;

namespace {

// fromStdString reads the bytes as UTF-8, so the core has to hand over UTF-8 for accented captions
// and masks to show correctly.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Counted from zero: the fourth entry, 120, in the width list given to Jmes in buildPage3().
constexpr int kTrimestraisColumn = 3;
// Earlier-version calculation files.
constexpr const char* kE12Filter = "Quorvel (*.e12)|*.E12";
// Keep these four constants plain ASCII: they become QString through fromLatin1, which would turn
// one accented UTF-8 letter into two characters.
constexpr const char* kE12Suffix = "e12";
constexpr const char* kEjfFilter = "Quorvel (*.ejf)|*.EJF";
constexpr const char* kEjfSuffix = "ejf";

} // namespace

// The form is passed on as its PurgeWizard base, the only type the shared code knows; the variants
// enter through the protected constructor instead.
DailyWizardView::DailyWizardView(quorvel::DailyWizard& form, QWidget* parent)
    : DailyWizardView(form, Kind::Daily, parent) {}

// The size is chosen from the parameter because kind_ is not yet set while the base is
// constructed. The page builders run in the body, so they can read kind_.
DailyWizardView::DailyWizardView(quorvel::PurgeWizard& form, Kind kind, QWidget* parent)
    // The variants are two pixels wider and higher.
    : PurgeWizardViewOf(form,
                        kind == Kind::Daily ? QSize(kClientWidth, kClientHeight)
                                            : QSize(kClientWidth + 2, kClientHeight + 2),
                        parent),
      kind_(kind) {
    // The position in this list is the stack index that refreshView() selects by ActivePageIndex,
    // so a page moved here would show under the wrong number. The mask lambda keeps using form_
    // later on, so the form must outlive the view.
    addPages({buildPage0(),
              buildBalancePage([this](int col) { return q(form_.SSaldoGetEditMask(col)); }, true),
              buildDifferencePage(), buildPage3(), buildPage4(), buildPage5(), buildPage6()});
    // Pages 0 to 6 are already in, so this one takes index 7 without shifting the others. In the
    // other kinds planilha2 stays null.
    if (kind_ == Kind::Daily)
        addPages({buildPage7()});
    QWidget* top = buildTopPanel();
    QWidget* bottom = buildBottomPanel();
    layOutPanels(top, bottom);

    // Must follow all the builders: connectGridEvents() dereferences SPlanos, SSaldo, SBase,
    // STJuros and Jmes, which have no initial value until a builder sets them.
    bindControls();
    connectGridEvents();
}

QWidget* DailyWizardView::buildPage0() {
    QWidget* p = page("Tab01", QStringLiteral("Escolha o plano  "));
    // The returned layout is already installed on p, and its plans box has the only stretch, so
    // what is added below keeps its natural height.
    QVBoxLayout* layout =
        layOutPlanChoice(p, [this](int col) { return q(form_.SPlanosGetEditMask(col)); });

    Button1 = button("Button1", p);
    Button3 = button("Button3", p);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Radio buttons with the same parent exclude each other by default in Qt, so each pair works
    // as one choice. The federal kind gets neither pair.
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
    // Cnaou keeps its null default in the federal kind.
    if (kind_ != Kind::Federal) {
        Cnaou = checkBox("Cnaou", p);
        layout->addWidget(Cnaou);
    }

    // Button1Click comes from the shared template base, while Button3Click is this view's own
    // slot.
    connect(Button1, &QPushButton::clicked, this, &DailyWizardView::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &DailyWizardView::Button3Click);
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
    // An item view does not own its delegate, so the grid is passed as the parent that deletes it.
    // The row is ignored because the mask depends on the column alone.
    STJuros->setItemDelegate(new MaskDelegate(
        [this](int col, int) { return q(form_.STJurosGetEditMask(col)); }, STJuros));
    // Kept for the backup only, never shown.
    Rcomposto = radioButton("Rcomposto", processuais);
    Rsimples = radioButton("Rsimples", processuais);
    Rmes = radioButton("Rmes", processuais);
    // They are in no layout, and an explicitly hidden child stays hidden when its parent is shown,
    // so they do not appear over the corner of the box.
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
    // This pair has its own parent, mensais, so choosing one does not clear the hidden radio
    // buttons of the other box.
    Rsemjuros = radioButton("Rsemjuros", mensais);
    RComjuros = radioButton("RComjuros", mensais);
    Button5 = button("Button5", mensais);
    Jmes = gridView("Jmes", {80, 80, 64, 120});
    // Serves the columns other than kTrimestraisColumn, where the column delegate set below takes
    // precedence over this one.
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
    // Stretch 4 to 5: of 450 pixels to share, this box gets 200 and the next one 250, as far as
    // their minimum sizes allow.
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
    // Connected before the early return below, so that Button6 works in the federal kind too.
    connect(Button6, &QPushButton::clicked, this, &DailyWizardView::Button6Click);
    // The federal-court wizard has no fee controls.
    if (kind_ == Kind::Federal)
        return p;

    // Reached by the daily and state kinds only; in the federal kind Chono, Rpor, Rvalor and Ehono
    // stay null.
    auto* separator = new QFrame(p);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    layout->addWidget(separator);
    layout->addLayout(layOutFeeFields(p));
    return p;
}

QWidget* DailyWizardView::buildPage5() {
    QWidget* p = page("TabBresser", QStringLiteral("Planilha"));
    planilha = gridView("planilha", {125}, true);
    setHeadingHeight(planilha, 0);
    auto* layout = new QVBoxLayout(p);
    // Without margins the table reaches the edges of the page.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(planilha);
    return p;
}

// The texts carry their own line breaks because buildNotesPage() puts them in a label that does
// not wrap; a long new line has to be broken by hand. The final true asks for the red note about
// the statements.
QWidget* DailyWizardView::buildPage6() {
    // The month-by-month wizard says how to save and redo; the federal one ends with a blank line.
    return buildNotesPage(
        kind_ == Kind::StateMonthly
            ? QStringLiteral("O cálculo está completo, para visualizar o Formulário\nclique no "
                             "botão Finalizar.\nSe desejar salvar o cálculo use o botão ao "
                             "lado.\nApós visualizar o formulário você poderá refazer o "
                             "cálculo\nusando o botão Calcular/Poupança Diária.")
        : kind_ == Kind::Federal
            ? QStringLiteral("O cálculo está completo, para visualizar o Formulário\nclique no "
                             "botão Finalizar.\n")
            : QStringLiteral("O cálculo está completo, para visualizar o Formulário\n clique no "
                             "botão Finalizar."),
        true);
}

QWidget* DailyWizardView::buildPage7() {
    QWidget* p = page("TabSheet2", QStringLiteral("TabSheet2"));
    planilha2 = gridView("planilha2", {}, true);
    (new QVBoxLayout(p))->addWidget(planilha2);
    return p;
}

// Adds the events of Jmes, which the shared connections leave out. Edits and selections use
// runInPlace() and should not be moved to run(), which redraws the whole window from the core
// while a cell editor may still be closing.
void DailyWizardView::connectGridEvents() {
    connectSharedGridEvents();
    onGridExit(Jmes, [this] { form_.JmesExit(); });
    // Like the procedural-interest grid's dates, the edited row is redrawn in place.
    connect(Jmes->gridModel(), &GridModel::cellEdited, this, [this](int, int row) {
        // Only the row is passed: the grid edits the core grid in place, so the form finds the
        // typed text there.
        runInPlace([this, row] { form_.JmesSetEditText(row); });
        // Schedules a repaint without resetting the model, so the selection and scroll position
        // stay as they are.
        Jmes->viewport()->update();
    });

    // "Juros Trimestrais" is toggled by clicks, never typed into.
    connect(Jmes, &GridView::cellSelected, this, [this](int col, int row) {
        // JmesEditable is read after this call, not before, so that the lock fits the cell just
        // selected.
        runInPlace([this, col, row] { form_.JmesSelectCell(col, row); });
        Jmes->setEditingEnabled(form_.JmesEditable);
    });
    // The click hands over no column or row; the selection handler above is the one that tells the
    // form the cell. run() then redraws the window, the yes/no picture included.
    connect(Jmes, &GridView::cellClicked, this, [this] { run([this] { form_.JmesClick(); }); });
}

void DailyWizardView::refreshView() {
    Label5->setText(q(form_.Label5));
    if (kind_ == Kind::StateMonthly) {
        // The cast is unchecked and rests on kind_: only StateMonthlyWizardView passes
        // Kind::StateMonthly, and its constructor takes a StateMonthlyWizard. The two buttons
        // exist in this kind alone.
        const auto& state = static_cast<const quorvel::StateMonthlyWizard&>(form_);
        Cencoge->setVisible(state.Cencoge.visible);
        Cencogeexp->setVisible(state.Cencogeexp.visible);
    }
    Jmes->setEditingEnabled(form_.JmesEditable);
    // The form owns the page number and the stack follows it. QStackedWidget ignores an index it
    // has no page for, which would leave the previous page showing.
    PageControl1->setCurrentIndex(form_.ActivePageIndex);
}

// The dialog opens inside run(). If it returns no path, the form is not called and its calculation
// stays as it was.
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

void DailyWizardView::SpeedButton8Click() {
    // "Finalizar" has hidden this window by the time the save dialog opens.
    run([this] {
        // The form receives a function rather than a path, so it can finish first and ask for the
        // file name afterwards. parentWidget() may be null, and the dialog then has no owner
        // window.
        form_.SpeedButton8Click([this] {
            return FileDialogs::saveFile(parentWidget(), QString::fromLatin1(kE12Filter),
                                         QString::fromLatin1(kE12Suffix));
        });
    });
}

// Button3, Button4 and Button6 belong to this view and not to the shared pages, so their handlers
// are here instead of in PurgeWizardViewOf.
void DailyWizardView::Button3Click() {
    run([this] { form_.Button3Click(); });
}

void DailyWizardView::Button4Click() {
    run([this] { form_.Button4Click(); });
}

void DailyWizardView::Button6Click() {
    run([this] { form_.Button6Click(); });
}

} // namespace quorvel::ui
