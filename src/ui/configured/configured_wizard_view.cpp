/*
 * Builds the dialog's widgets from the core form and wires them back to it. The constructor makes
 * the file buttons, pages 0 to 10 and the navigation buttons, then calls bindControls, and only
 * then connects clicks and field exits to the form's handlers. Nothing is computed here:
 * refreshView copies the page index and one label from the form to the screen. Widgets and core
 * controls are paired by name, which forEachControl supplies and findChild looks up, so the pages
 * must exist before connectFieldExits runs.
 */
#include "ui/configured/configured_wizard_view.h"

#include "configured/configured_wizard.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/money_edit.h"
#include "ui/widgets/typed_keys.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <map>
#include <string>

namespace quorvel::ui {

namespace {

// fromStdString reads the bytes as UTF-8, so a core text shown through here has to be UTF-8
// already.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Row labels of a credit month: pages 2, 3 and 5 name the credit month, page 4 the month before.
struct MonthLabels {
    // An asterisk in either text is a marker as well as part of the label: buildMonthPage shows
    // such a row in red and adds a help button to it.
    const char* credit;
    const char* before;
};
// The key is the credit month's heading exactly as the form holds it, bold tags included.
// buildMonthPage looks it up with at(), which throws std::out_of_range for an unknown heading, so
// a new credit month needs its entry here before a window can show it. The map is built on the
// first call and lives until the program ends, so references into it stay valid.
const std::map<std::string, MonthLabels>& monthLabels() {
    static const std::map<std::string, MonthLabels> labels = {
        {"<b>Jul/87</b>", {"Julho/87:", "Junho/87:"}},
        {"<b>Fev/89</b>", {"Fevereiro/89 (*)", "Janeiro/89 (*)"}},
        {"<b>Abr/90</b>", {"Abril/90:", "Março/90"}},
        {"<b>Mai/90</b>", {"Maio/90:", "Abril/90:"}},
        {"<b>Jun/90</b>", {"Junho/90", "Maio/90"}},
        {"<b>Mar/91</b>", {"Março/91:", "Fevereiro/91"}},
        {"<b>Fev/91</b>", {"Fevereiro/91:", "Janeiro/91"}},
    };
    return labels;
}

// Changes only the text colour, on a copy of the label's palette, so the other colours stay as
// they were. The parent owns the label.
QLabel* redLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

// The two heading lines of each month page, indexed by page - 2: page 4 takes the third pair,
// about the month before. They are read with fromUtf8, so the source must stay in UTF-8.
const char* kPageHeadings[4][2] = {
    {"Digite os valores do Seguro Inflação e os", "Juros creditados nos campos abaixo"},
    {"Digite abaixo os valores relativos aos Juros somados à Correção (Atualização) ",
     "Monetária (JCM ou JAM) creditados nos meses de Jul/87, Fev/89, e Mai/Jun/90."},
    {"Se você não tiver os extratos dos meses nos quais ocorreu o expurgo e ",
     "tiver apenas o extrato do mês anterior, uma opção é fazer uma projeção. "},
    {"Se você tiver apenas o extrato do mês seguinte, poderá optar em fazer uma ", "estimativa."},
};

// Rates are typed as digits and the comma ("1" or "0,5").
QValidator* rateValidator(QObject* parent) {
    // The star lets an empty field pass, while a dot, a minus sign or a letter is refused as it is
    // typed. The callers pass the edit itself as parent, so the validator is destroyed together
    // with it.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), parent);
}

} // namespace

ConfiguredWizardView::ConfiguredWizardView(quorvel::ConfiguredWizard& form, QWidget* parent)
    : WizardView(form, QSize(kClientWidth, kClientHeight), parent), form_(form) {
    QFrame* top = panel();
    QPushButton* novo = button("ToolbarButton971", top);
    QPushButton* backup = button("SpeedButton18", top);
    QPushButton* abrir = button("SpeedButton5", top);
    novo->setToolTip(QStringLiteral("Novo"));
    backup->setToolTip(QStringLiteral("Abrir o último cálculo realizado."));
    abrir->setToolTip(QStringLiteral("Abrir o Cálculo"));
    layOutFileButtons(top, {novo, backup, abrir}, std::nullopt);

    // The position in this list is the page number that form_.pageIndex refers to, and the
    // argument of buildMonthPage must agree with it: inserting a page shifts the ones after it. A
    // braced list is evaluated from left to right, so the pages are also built in this order.
    addPages({buildPage0(), buildPage1(), buildMonthPage(2), buildMonthPage(3), buildMonthPage(4),
              buildMonthPage(5), buildPage6(), buildPage7(), buildPage8(), buildPage9()});
    // Page 10 holds the hidden statement grid.
    QWidget* hidden = wizard::page("TabSheet11");
    // An explicit hide() outlasts the showing of the parent: Qt does not show this grid even when
    // its page becomes the current one.
    gridView("st2", {}, true, hidden)->hide();
    addPages({hidden});

    QFrame* bottom = panel();
    QPushButton* fechar = button("SpeedButton4", bottom);
    QPushButton* anterior = button("SpeedButton1", bottom);
    QPushButton* proximo = button("SpeedButton2", bottom);
    QPushButton* finalizar = button("SpeedButton3", bottom);
    layOutNavigationButtons(bottom, fechar, {anterior, proximo, finalizar}, std::nullopt);
    setEnterButtons(proximo, finalizar);
    layOutPanels(top, bottom);

    // Both panels and the eleven pages are complete here, so every widget named after a core
    // control exists. Keep the creation of named widgets above this call.
    bindControls();

    onClick(novo, [this] { form_.ToolbarButton971Click(); });
    onClick(backup, [this] { form_.SpeedButton18Click(); });
    onClick(abrir, [this] {
        // The filter and the extension come from the variant, so each window offers its own kind
        // of file. The result goes to abrirarq without a test, so a dialog closed without a choice
        // reaches the form too.
        const auto file = FileDialogs::openFile(this, QString::fromUtf8(form_.variant().fileFilter),
                                                QString::fromUtf8(form_.variant().extension));
        form_.abrirarq(file);
    });
    onClick(fechar, [this] { form_.SpeedButton4Click(); });
    onClick(anterior, [this] { form_.SpeedButton1Click(); });
    onClick(proximo, [this] { form_.SpeedButton2Click(); });
    onClick(finalizar, [this] { form_.SpeedButton3Click(); });
    connectFieldExits();
}

QWidget* ConfiguredWizardView::buildPage0() {
    QWidget* p = wizard::page("TabSheet1");
    auto* layout = new QVBoxLayout(p);
    // Six credit months mark the Collor variants, as the day field below also relies on, and the
    // report file narrows them to one. Wrapping the name in std::string makes this a comparison of
    // text, whatever string type reportFile has.
    if (form_.variant().reportFile == std::string("federal.html") && form_.months().size() == 6) {
        // The Collor I and II window tells which Março/91 yield its table applies.
        layout->addWidget(redLabel(QStringLiteral("Atenção: "), p));
        layout->addWidget(new QLabel(
            QStringLiteral("O índice de fevereiro/março de 1991 aplicado à tabela nesta seção:"),
            p));
        layout->addWidget(new QLabel(
            QStringLiteral(" \"") + q(form_.caption) + QStringLiteral("\" é de 22,4793."), p));
        layout->addWidget(new QLabel(QStringLiteral("Caso deseje que seja aplicado o índice "
                                                    "oficial 7,535% use a opção Poupança "
                                                    "Configurada."),
                                     p));
    }
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nome"), lineEdit("Enome", p));
    fields->addRow(QStringLiteral("Banco"), lineEdit("Ebanco", p));
    fields->addRow(QStringLiteral("Número da Agência"), lineEdit("Eagencia", p));
    fields->addRow(QStringLiteral("Número da Conta"), lineEdit("Econta", p));
    QLineEdit* dia = lineEdit("Edia", p);
    // Limits the length, not the value: two characters are enough for the days 1 to 31, and the
    // digits-only validator below sets no upper bound either.
    dia->setMaxLength(2);
    // The Collor variants take only digits for the anniversary day.
    if (form_.months().size() == 6)
        dia->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), dia));
    fields->addRow(QStringLiteral("Dia de Aniversário da conta"), dia);
    fields->addRow(QStringLiteral("Atualizar o cálculo até a data"), lineEdit("Dateate", p));
    layout->addLayout(fields);
    // Empty until refreshView copies the form's text into it. The member has no initial value, so
    // page 0 must be built before refreshView first runs.
    Label47 = redLabel({}, p);
    Label47->setObjectName(QStringLiteral("Label47"));
    layout->addWidget(Label47);
    layout->addStretch();
    return p;
}

QWidget* ConfiguredWizardView::buildPage1() {
    QWidget* p = wizard::page("TabSheet2");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Marque as Opções de Cálculo"), p));
    // Qt by default makes radio buttons with the same parent exclude one another, so these four,
    // all children of the page, act as one group: checking one clears the other three.
    for (const char* name : {"Rjsi", "Rjcm", "Rsaldoant", "Rsaldopost"})
        layout->addWidget(radioButton(name, p));
    for (const char* name : {"Cjm", "Chonorarios", "Cjc"})
        layout->addWidget(checkBox(name, p));
    layout->addStretch();
    return p;
}

// Builds page 2, 3, 4 or 5; another number would index past names and kPageHeadings. The rows
// follow form_.months(), and the page decides which of a month's amounts they hold: interest and
// correction on page 2, a single amount on the others.
QWidget* ConfiguredWizardView::buildMonthPage(int page) {
    static const char* names[] = {"TabSheet3", "TabSheet4", "TabSheet5", "TabSheet6"};
    QWidget* p = wizard::page(names[page - 2]);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QString::fromUtf8(kPageHeadings[page - 2][0]), p));
    layout->addWidget(new QLabel(QString::fromUtf8(kPageHeadings[page - 2][1]), p));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Mês de Referência"), p), 0, 0);
    if (page == 2) {
        grid->addWidget(new QLabel(QStringLiteral("Juros"), p), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Cor Mon / Seg Inf"), p), 0, 2);
    }
    // Row 0 belongs to the column headings.
    int row = 1;
    for (const CreditMonth& month : form_.months()) {
        const MonthLabels& labels = monthLabels().at(month.heading);
        // For Jul/87, page 4 shows "Junho/87:" and the other three pages show "Julho/87:".
        const QString text = QString::fromUtf8(page == 4 ? labels.before : labels.credit);
        // Only the Fev/89 entry has the asterisk, and in both of its texts, so its row is red on
        // all four month pages.
        QLabel* label = text.contains('*') ? redLabel(text, p) : new QLabel(text, p);
        grid->addWidget(label, row, 0);
        // The widget of each field is found by the field's own name in the window.
        const auto add = [&](const MoneyField* field, int col) {
            // The month holds a pointer to its field but not the field's name, so the form's
            // controls are searched for the one at that address. The controls have several types;
            // if constexpr drops the comparison for those that are not MoneyField, where the two
            // pointer types need not be comparable.
            form_.forEachControl([&](const char* name, auto& control) {
                if constexpr (std::is_same_v<std::decay_t<decltype(control)>, MoneyField>)
                    if (&control == field)
                        grid->addWidget(moneyEdit(name, p), row, col);
            });
        };
        if (page == 2) {
            add(month.interest, 1);
            add(month.correction, 2);
        } else {
            // Page 3 takes jcm, page 4 before and page 5 after.
            add(page == 3 ? month.jcm : page == 4 ? month.before : month.after, 1);
        }
        if (text.contains('*')) {
            auto* ajuda = new QPushButton(QStringLiteral("Ajuda"), p);
            // A push button in a Qt dialog is auto-default, so without this the Enter key in a
            // field could press the help button.
            ajuda->setAutoDefault(false);
            connect(ajuda, &QPushButton::clicked, this,
                    [this] { run([this] { form_.Button2Click(); }); });
            grid->addWidget(ajuda, row, 3);
        }
        ++row;
    }
    layout->addLayout(grid);
    // The starred row is Fev/89, and page 4 asks for the month before it, so the note there speaks
    // of January.
    const QString month =
        page == 4 ? QStringLiteral("Em Janeiro de 89") : QStringLiteral("Em fevereiro de 89");
    layout->addWidget(redLabel(QStringLiteral("(*) ") + month +
                                   QStringLiteral(", digite o valor já convertido para NCz$ "
                                                  "(Novo Cruzado), "),
                               p));
    // The user does the division: 250.000,00 in the old currency is typed as 250,00.
    layout->addWidget(
        redLabel(QStringLiteral("retirando 3 zeros. (Divida o valor por 1000(mil))"), p));
    layout->addStretch();
    return p;
}

QWidget* ConfiguredWizardView::buildPage6() {
    QWidget* p = wizard::page("TabSheet7");
    auto* layout = new QFormLayout(p);
    layout->addRow(new QLabel(QStringLiteral("Lance aqui os Juros Remuneratórios"), p));
    // connectFieldExits finds both date edits by the names of the form's members, so a rename has
    // to be made in the form and here together.
    layout->addRow(QStringLiteral("Data Inicial"), lineEdit("Datejurcompinicial", p));
    layout->addRow(QStringLiteral("Data Final"), lineEdit("Datejurcompfinal", p));
    QLineEdit* rate = lineEdit("Ejurcomp", p);
    rate->setValidator(rateValidator(rate));
    layout->addRow(QStringLiteral("Juros"), rate);
    return p;
}

QWidget* ConfiguredWizardView::buildPage7() {
    QWidget* p = wizard::page("TabSheet8");
    auto* layout = new QFormLayout(p);
    layout->addRow(new QLabel(QStringLiteral("Lance aqui os Juros Moratórios"), p));
    layout->addRow(QStringLiteral("Data Inicial"), lineEdit("Datejurmorinicial", p));
    layout->addRow(QStringLiteral("Data Final"), lineEdit("Datejurmorfinal", p));
    QLineEdit* rate = lineEdit("Ejurmor", p);
    rate->setValidator(rateValidator(rate));
    layout->addRow(QStringLiteral("Juros"), rate);
    return p;
}

// One field serves both choices, a percentage or an amount, so what may be typed in it depends on
// the radio button checked at that moment.
QWidget* ConfiguredWizardView::buildPage8() {
    QWidget* p = wizard::page("TabSheet9");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(new QLabel(QStringLiteral("Honorários"), p));
    layout->addWidget(radioButton("Rhonporcentagem", p));
    layout->addWidget(radioButton("Rhonvalor", p));
    auto* row = new QFormLayout;
    QLineEdit* fee = lineEdit("Ehonvalor", p);
    // The amount shown with "Digitarei um valor específico" has thousands dots, so a pasted text
    // may hold them; typed, the dot is never taken, and the comma only for a percentage.
    fee->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), fee));
    // The choice is passed as a function, not as a value, so it can be read again after the user
    // switches. With a percentage "7,5" can be typed; with an amount the comma is refused, yet a
    // pasted "1.500,00" still passes the validator above.
    TypedKeys::restrict(fee, [this] { return form_.Rhonporcentagem.checked; });
    row->addRow(QStringLiteral("Valor/Porcentagem"), fee);
    layout->addLayout(row);
    layout->addStretch();
    return p;
}

QWidget* ConfiguredWizardView::buildPage9() {
    QWidget* p = wizard::page("TabSheet10");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(
        new QLabel(QStringLiteral("O cálculo está completo, para visualizar o Formulário"), p));
    layout->addWidget(new QLabel(QStringLiteral("clique no botão Finalizar."), p));
    // Read once, while the page is built: a later change of visible does not add or remove these
    // lines.
    if (form_.SpeedButton17.visible) {
        layout->addWidget(
            new QLabel(QStringLiteral("Se desejar salvar o cálculo use o botão abaixo."), p));
        layout->addWidget(new QLabel(
            QStringLiteral("Após visualizar o formulário você poderá refazer o cálculo"), p));
        layout->addWidget(
            new QLabel(QStringLiteral("usando o botão \"Poupança Configurado\"."), p));
    }
    // The save button has the window's own name (SpeedButton17 or SpeedButton6).
    form_.forEachControl([&](const char* name, auto& control) {
        if constexpr (std::is_same_v<std::decay_t<decltype(control)>, quorvel::Button>) {
            if (&control != &form_.SpeedButton17)
                return;
            QPushButton* save = button(name, p);
            save->setToolTip(QStringLiteral("Salvar o Cálculo"));
            layout->addWidget(save);
            onClick(save, [this] {
                // The save dialog is an argument, so it runs to its end before saveCalculation
                // starts, and its result is passed on whatever the user did.
                form_.saveCalculation(
                    FileDialogs::saveFile(this, QString::fromUtf8(form_.variant().fileFilter),
                                          QString::fromUtf8(form_.variant().extension)));
            });
        }
    });
    gridView("st", {}, true, p)->hide();
    layout->addStretch();
    return p;
}

void ConfiguredWizardView::connectFieldExits() {
    // Leaving a month field derives its month; leaving a date field checks the date; the fee
    // field is a money field while "Digitarei um valor específico" is chosen.
    for (const CreditMonth& month : form_.months()) {
        // These five are the fields buildMonthPage placed: two on page 2 and one on each of pages
        // 3, 4 and 5. A window with six credit months therefore gets 30 connections.
        for (MoneyField* field :
             {month.interest, month.correction, month.jcm, month.before, month.after}) {
            form_.forEachControl([&](const char* name, auto& control) {
                if constexpr (std::is_same_v<std::decay_t<decltype(control)>, MoneyField>) {
                    if (&control != field)
                        return;
                    auto* edit = findChild<MoneyEdit*>(QString::fromLatin1(name));
                    // The slot copies the pointer field, since the loop variable is gone when it
                    // runs. It points into the form, which must outlive this view.
                    connect(edit, &QLineEdit::editingFinished, this, [this, field] {
                        run([this, field] { form_.monthFieldExit(*field); });
                    });
                }
            });
        }
    }
    for (MaskEdit* date : {&form_.Dateate, &form_.Datejurcompinicial, &form_.Datejurcompfinal,
                           &form_.Datejurmorinicial, &form_.Datejurmorfinal}) {
        form_.forEachControl([&](const char* name, auto& control) {
            if constexpr (std::is_same_v<std::decay_t<decltype(control)>, MaskEdit>) {
                if (&control != date)
                    return;
                auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name));
                // editingFinished comes with the Enter key as well as with the loss of focus, so
                // dateExit may run again on a text it has already handled.
                connect(edit, &QLineEdit::editingFinished, this,
                        [this, date] { run([this, date] { form_.dateExit(*date); }); });
            }
        });
    }
    auto* fee = findChild<QLineEdit*>(QStringLiteral("Ehonvalor"));
    // textEdited is emitted for the user's changes and not for setText, so a text set by the
    // program does not call EhonvalorChange.
    connect(fee, &QLineEdit::textEdited, this,
            [this] { run([this] { form_.EhonvalorChange(); }); });
}

std::optional<WizardStep> ConfiguredWizardView::wizardStep() const {
    return stepAmong(form_.pagesShown(), form_.pageIndex);
}

// Goes one way, from the form to the widgets: a page change is made in form_.pageIndex and only
// shown here.
void ConfiguredWizardView::refreshView() {
    Label47->setText(q(form_.Label47));
    PageControl1->setCurrentIndex(form_.pageIndex);
}

} // namespace quorvel::ui
