/*
 * Lays out two dialogs over core windows in the same order: create the widgets under the names of
 * the core controls, put them into the dialog, then bind. Binding finds each widget by name, fills
 * it from the core and connects the user's edits back to it. The calculation button runs a core
 * handler followed by a redraw, while the leaving buttons only hide the dialog, so its contents
 * are still there when it is shown again.
 */
#include "ui/tools/month_yield_tool_view.h"

#include "tools/february_1989_notice.h"
#include "tools/month_yield_tool.h"
#include "ui/widgets/grid_view.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorvel::ui {

MonthYieldToolView::MonthYieldToolView(quorvel::MonthYieldTool& form, QWidget* parent)
    : ControlBoundView(form, parent,
                       Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(form) {
    setFixedSize(520, 420);
    setCentredOverParent(true);
    auto* tabs = new QTabWidget(this);

    auto* calculo = new QWidget;
    auto* layout = new QVBoxLayout(calculo);
    auto* balances = new QGroupBox(QStringLiteral("Valor em conta "), calculo);
    auto* balanceRows = new QFormLayout(balances);
    // The strings passed to lineEdit and checkBox are lookup keys, not labels: a core control
    // whose name has no widget of the right kind stops the program in bindControls.
    balanceRows->addRow(QStringLiteral("No mês do expurgo: "), lineEdit("Edit1", balances));
    balanceRows->addRow(QStringLiteral("No mês seguinte: "), lineEdit("Edit2", balances));
    layout->addWidget(balances);
    auto* options = new QGroupBox(QStringLiteral("Opções para cálculo "), calculo);
    auto* optionRows = new QVBoxLayout(options);
    optionRows->addWidget(checkBox("CheckBox1", options));
    auto* line = new QFrame(options);
    line->setFrameShape(QFrame::HLine);
    optionRows->addWidget(line);
    optionRows->addWidget(checkBox("CheckBox2", options));
    optionRows->addWidget(new QLabel(
        QStringLiteral("Mudança de moeda - use esta opção se os valores estiverem"), options));
    optionRows->addWidget(new QLabel(QStringLiteral("espressos em moedas diferentes"), options));
    auto* divisor = new QFormLayout;
    divisor->addRow(QStringLiteral("Mudança de moeda - divisão por: "), lineEdit("Edit4", options));
    optionRows->addLayout(divisor);
    layout->addWidget(options);
    auto* result = new QFormLayout;
    QLineEdit* edit3 = lineEdit("Edit3", calculo);
    edit3->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
    result->addRow(QStringLiteral("Rendimento (índice usado): "), edit3);
    layout->addLayout(result);
    auto* buttons = new QHBoxLayout;
    auto* calcular = new QPushButton(QStringLiteral("Calcular"), calculo);
    // Named by hand because the button is not made by a helper of the base class. If the core
    // lists a button of this name, binding finds it and replaces the caption given above with the
    // core's.
    calcular->setObjectName(QStringLiteral("Button1"));
    auto* sair = new QPushButton(QStringLiteral("Sair"), calculo);
    sair->setObjectName(QStringLiteral("Button2"));
    buttons->addStretch();
    buttons->addWidget(calcular);
    buttons->addWidget(sair);
    layout->addLayout(buttons);
    tabs->addTab(calculo, QStringLiteral("Cálculo"));

    // The page has no parent until the addTab call above, and the grid is moved into the tab
    // widget by this one. Both end up below the dialog, where the lookup by name searches at any
    // depth.
    tabs->addTab(gridView("StringAlignGrid1", {119, 129, 121}),
                 QStringLiteral("Quadro comparativo dos indexadores oficiais"));
    (new QVBoxLayout(this))->addWidget(tabs);

    // Has to follow the addTab calls: before them the fields of the first page are not yet
    // descendants of the dialog and would not be found.
    bindControls();
    // Goes through onClick and not a bare connect, so that the redraw after the handler brings the
    // result into the fields.
    onClick(calcular, [this] { form_.Button1Click(); });
    connect(sair, &QPushButton::clicked, this, &QDialog::hide);
}

February1989NoticeView::February1989NoticeView(quorvel::February1989Notice& form, QWidget* parent)
    : ControlBoundView(form, parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    resize(560, 320);
    auto* layout = new QVBoxLayout(this);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("Button1"));
    auto* top = new QHBoxLayout;
    top->addWidget(fechar);
    top->addStretch();
    layout->addLayout(top);
    QPlainTextEdit* text = memo("Memo1");
    // Stops typing only; the redraw can still set the text from the core.
    text->setReadOnly(true);
    layout->addWidget(text, 1);
    bindControls();
    connect(fechar, &QPushButton::clicked, this, &QDialog::hide);
}

} // namespace quorvel::ui
