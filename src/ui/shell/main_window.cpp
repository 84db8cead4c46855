/*
 * Builds the program's main window and carries its menus, buttons and font fields to the core
 * workspace. Most handlers pass through run, which executes a core operation under guarded and
 * then calls syncFromCore to copy the workspace's state back to the widgets. Opening a calculation
 * first checks the file where its kind allows it, then asks whether the current calculation may be
 * replaced, and only then touches the workspace. The report view, the recent list and the exports
 * are handled here, with the workspace supplying the calculation's file name.
 */
#include "ui/shell/main_window.h"
#include "ui/shell/batch_dialog.h"
#include "ui/shell/debt_statement_dialog.h"
#include "ui/shell/table_catalogue_view.h"

#include "common/errors.h"
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/purge_backups.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/saved_calculation.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/shell/spreadsheet_export.h"
#include "ui/shell/start_page.h"
#include "ui/shell/windows.h"
#include "ui/widgets/desktop_settings.h"
#include "ui/widgets/event_guard.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/font_families.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/report_toolbars.h"
#include "ui/widgets/report_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvel::ui {

namespace {
// Each filter is a caption and a pattern separated by a bar. The default extension is passed to
// the dialogs separately, so a new kind of file needs both.
const QString kSnapshotFilter = QStringLiteral("Quorvel (*.exp30)|*.exp30");
const QString kDailyFileFilter = QStringLiteral("Quorvel (*.e12)|*.E12");
const QString kFederalFileFilter = QStringLiteral("Quorvel (*.ejf)|*.EJF");

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A file beside the calculation file, under its name: "/pasta/calculo.exp30" and ".pdf" give
// "/pasta/calculo.pdf".
QString besideCalculation(const QString& calculation, const QString& suffix) {
    // completeBaseName drops only the last extension, so dots inside the name survive:
    // "/pasta/autor.2.exp30" with ".pdf" gives "/pasta/autor.2.pdf".
    const QFileInfo file(calculation);
    return file.dir().filePath(file.completeBaseName() + suffix);
}

void fillCombo(QComboBox* combo, const ComboText& core) {
    // Blocks the combo's own signals while its items are replaced, so that the intermediate states
    // are not announced.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& item : core.items)
        combo->addItem(q(item));
    // Set last, because adding the first item to an empty combo also changes its text.
    combo->setEditText(q(core.text));
}
} // namespace

// The order of construction matters. The report view and the pop-ups must exist before
// buildButtonsTab connects and attaches them, the menus must exist before the preview action is
// handed over, and syncFromCore comes last because it touches widgets from every part.
MainWindow::MainWindow(Workspace& ws, QtUserInterface& ui, QWidget* parent)
    : QMainWindow(parent), ws_(ws), ui_(ui) {
    setObjectName(QString::fromStdString(ws_.name()));
    WB = new ReportView;
    WB->setObjectName(QStringLiteral("WB"));
    reportBars = new ReportToolbars(*WB);
    indice = new GridView(ws_.indice);
    indice->setObjectName(QStringLiteral("indice"));
    indice->gridModel()->setReadOnly(true);

    buildPopups();
    buildMenus();

    PageControl2 = new QTabWidget;
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->addTab(buildButtonsTab(), QStringLiteral("Botões"));
    PageControl2->addTab(buildFontTab(), QStringLiteral("Configurar Fonte"));
    PageControl2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* principal = new QWidget;
    auto* principalLayout = new QVBoxLayout(principal);
    principalLayout->setContentsMargins(0, 0, 0, 0);
    principalLayout->setSpacing(0);
    principalLayout->addWidget(reportBars);
    principalLayout->addWidget(WB, 1);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(principal, QStringLiteral("Principal"));
    auto* indicePage = new QWidget;
    auto* indiceLayout = new QVBoxLayout(indicePage);
    indiceLayout->setContentsMargins(0, 2, 0, 0);
    auto* tabelas = new QPushButton(QStringLiteral("Tabelas..."));
    tabelas->setObjectName(QStringLiteral("BTabelas"));
    connect(tabelas, &QPushButton::clicked, this, &MainWindow::Tabelas1Click);
    auto* indiceButtons = new QHBoxLayout;
    indiceButtons->addWidget(tabelas);
    indiceButtons->addStretch();
    indiceLayout->addLayout(indiceButtons);
    indiceLayout->addWidget(indice, 1);
    PageControl1->addTab(indicePage, QStringLiteral("Índice"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PageControl2);
    layout->addWidget(PageControl1, 1);
    setCentralWidget(central);

    connect(indice, &GridView::cellSelected, this, &MainWindow::indiceSelectCell);

    ui_.setReportView(WB);
    ui_.setPreviewAction(VisualizarImpresso1);
    // The core asks for the close through this callback. Setting closeAllowed_ first makes
    // closeEvent skip the closing rule, which would otherwise question the user a second time.
    ui_.setCloseMainWindow([this] {
        closeAllowed_ = true;
        close();
    });
    // Registered under the workspace's name with a callback that refreshes this window, so core
    // changes made from elsewhere can be shown here too.
    ui_.registerWindow(QString::fromStdString(ws_.name()), {this, [this] { syncFromCore(); }});
    createWindows(ws_, ui_, this);
    // "Salvar", also run by the closing rule: the file name first, then the snapshot.
    connectSaving(ws_, [this]() -> std::optional<std::string> {
        // Leaving the focused field first commits what is being typed, so the snapshot holds it.
        // The chosen path is also kept in savePathChosen_ for the wrapper below; a cancelled
        // dialog leaves it empty.
        dropFocus();
        savePathChosen_ = FileDialogs::saveFile(this, kSnapshotFilter, QStringLiteral("exp30"),
                                                q(ws_.calculationFile));
        return savePathChosen_;
    });
    // The handler already in place is copied into the new one before the assignment takes effect,
    // so saveSnapshot() runs the earlier handler and does not call itself. This must therefore
    // stay after connectSaving.
    ws_.SsalvarClick = [this, saveSnapshot = ws_.SsalvarClick] {
        // Forgets the path of an earlier save, so that a save that never reaches the dialog cannot
        // be mistaken for one that chose a file.
        savePathChosen_.reset();
        saveSnapshot();
        // The edited report is offered only when a path was chosen during this call and the
        // workspace now names that path as its calculation file.
        if (savePathChosen_ && ws_.calculationFile == *savePathChosen_)
            offerEditedReport(q(*savePathChosen_));
    };
    resize(1024, 700);
    syncFromCore();
}

// Gives the action an object name, by which menuItem finds it later. A null slot makes an entry
// that does nothing when triggered, and the returned action lets the caller add a shortcut or hide
// it.
QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                             void (MainWindow::*slot)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

// Searches all descendants, so entries of submenus and pop-ups are found as well. The result is
// null when no action has that name.
QAction* MainWindow::menuItem(const QString& name) const {
    return findChild<QAction*>(name);
}

// Creates the actions that other members keep: Recentes1, Salvar1 and VisualizarImpresso1.
// fillRecentMenu is called at the end because it needs Recentes1 to exist.
void MainWindow::buildMenus() {
    // "&" marks the letter that opens an entry with Alt (menus) or by itself (open menu).
    QMenu* Iniciar1 = menuBar()->addMenu(QStringLiteral("&Arquivos"));
    Iniciar1->setObjectName(QStringLiteral("Iniciar1"));
    QMenu* calcular = Iniciar1->addMenu(QStringLiteral("&Calcular"));
    calcular->setObjectName(QStringLiteral("ClculoporEstado1"));
    addItem(calcular, "PoupanaDiria1",
            QStringLiteral("Poupança &Diária - com opções de configuração"),
            &MainWindow::PoupanaDiria1Click);
    calcular->addSeparator();
    addItem(calcular, "PoupanaJustiaFederal1", QStringLiteral("&Poupança - configurado"),
            &MainWindow::PoupanaJustiaFederal1Click);
    addItem(calcular, "PoupanaConfiguradacomPlanoCollorIeII1",
            QStringLiteral("Poupança Configurada - com Plano &Collor I e II"),
            &MainWindow::PoupanaConfiguradacomPlanoCollorIeII1Click);
    addItem(calcular, "PoupanaConfiguradacomPlanoCollorIeII0119911",
            QStringLiteral("Poupança Configurada - com Plano Collor I e II (0&1/1991)"),
            &MainWindow::PoupanaConfiguradacomPlanoCollorIeII0119911Click);
    calcular->addSeparator();
    addItem(calcular, "DbitosJudiciaisSoPaulo1",
            QStringLiteral("Débitos Judiciais São Paulo e &ENCOGE e TJMG/TJDF"),
            &MainWindow::DbitosJudiciaisSoPaulo1Click);
    addItem(calcular, "DbitosJudiciaisSoPaulomsams2",
            QStringLiteral("Débitos Judiciais &São Paulo (mês a mês)"),
            &MainWindow::DbitosJudiciaisSoPaulomsams2Click);
    addItem(calcular, "DbitosJudiciaisMGMTMSESmsams1",
            QStringLiteral("Débitos Judiciais &MG - MT - MS - ES (mês a mês)"),
            &MainWindow::DbitosJudiciaisMGMTMSESmsams1Click);
    calcular->addSeparator();
    addItem(calcular, "JustiaFederal1", QStringLiteral("&Justiça Federal"),
            &MainWindow::JustiaFederal1Click);

    // The file entries a desktop user looks for first, with their usual keys.
    addItem(Iniciar1, "AbrirCalculo1", QStringLiteral("&Abrir cálculo..."),
            &MainWindow::Versoatual301Click)
        ->setShortcut(QKeySequence::Open);
    Recentes1 = Iniciar1->addMenu(QStringLiteral("Cálculos &recentes"));
    Recentes1->setObjectName(QStringLiteral("Recentes1"));
    // Kept as a member because syncFromCore enables and disables it together with the "Salvar"
    // button.
    Salvar1 = addItem(Iniciar1, "Salvar1", QStringLiteral("&Salvar"), &MainWindow::SsalvarClick);
    Salvar1->setShortcut(QKeySequence::Save);
    Iniciar1->addSeparator();
    addItem(Iniciar1, "Selecionartudo1", QStringLiteral("Selecionar &tudo"),
            &MainWindow::Selecionartudo1Click);
    addItem(Iniciar1, "Copiar1", QStringLiteral("C&opiar"), &MainWindow::Copiar1Click);
    Iniciar1->addSeparator();
    addItem(Iniciar1, "Imprimir1", QStringLiteral("&Imprimir..."), &MainWindow::SpeedButton3Click)
        ->setShortcut(QKeySequence::Print);
    addItem(Iniciar1, "ExcluirBackupCorrompido1", QStringLiteral("Confi&gurar Impressão"),
            &MainWindow::ExcluirBackupCorrompido1Click);
    VisualizarImpresso1 =
        addItem(Iniciar1, "VisualizarImpresso1", QStringLiteral("&Visualizar Impressão"),
                &MainWindow::VisualizarImpresso1Click);
    // Starts disabled, as there is no report yet; the constructor hands this action to the user
    // interface object along with the report view.
    VisualizarImpresso1->setEnabled(false);
    addItem(Iniciar1, "ExportarPdf1", QStringLiteral("&Exportar PDF..."),
            &MainWindow::SpeedButtonPdfClick);
    QAction* ExportarPlanilha1 =
        addItem(Iniciar1, "ExportarPlanilha1", QStringLiteral("Exportar pla&nilha..."),
                &MainWindow::SpeedButtonPlanilhaClick);
    // Availability is asked once, while the menus are built. When the export cannot be used the
    // entry stays visible but disabled, and its status tip gives the reason.
    ExportarPlanilha1->setEnabled(spreadsheetExportAvailable());
    if (!spreadsheetExportAvailable())
        ExportarPlanilha1->setStatusTip(spreadsheetUnavailableHint());
    addItem(Iniciar1, "CalculoEmLote1", QStringLiteral("Cálculo em &lote..."),
            &MainWindow::CalculoEmLote1Click);
    addItem(Iniciar1, "DemonstrativoDoDebito1", QStringLiteral("&Demonstrativo do débito..."),
            &MainWindow::DemonstrativoDoDebito1Click);
    Iniciar1->addSeparator();
    addItem(Iniciar1, "Tabelas1", QStringLiteral("Ta&belas de índices..."),
            &MainWindow::Tabelas1Click);
    Iniciar1->addSeparator();
    addItem(Iniciar1, "Fechar1", QStringLiteral("&Fechar"), &MainWindow::Fechar1Click);

    QMenu* Sobre1 = menuBar()->addMenu(QStringLiteral("A&juda"));
    Sobre1->setObjectName(QStringLiteral("Sobre1"));
    addItem(Sobre1, "Ajuda1", QStringLiteral("&Ajuda"), &MainWindow::Ajuda1Click)
        ->setShortcut(QKeySequence::HelpContents);
    Sobre1->addSeparator();
    addItem(Sobre1, "Sobre2", QStringLiteral("&Sobre"), &MainWindow::Sobre2Click);
    fillRecentMenu();
}

// Builds the pop-ups before the buttons that open them, because addSpeedButton takes the menu as a
// finished pointer. All belong to the window, which deletes them.
void MainWindow::buildPopups() {
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    addItem(PopupMenu2, "MenuItem1", QStringLiteral("Poupança Diária - com opções de configuração"),
            &MainWindow::MenuItem1Click);
    PopupMenu2->addSeparator();
    addItem(PopupMenu2, "PoupanaJustiaFederal2", QStringLiteral("Poupança - configurado"),
            &MainWindow::PoupanaJustiaFederal2Click);
    addItem(PopupMenu2, "PoupanaConfiguradacomPlanoCollor1",
            QStringLiteral("Poupança Configurada - com Plano Collor I e II"),
            &MainWindow::PoupanaConfiguradacomPlanoCollor1Click);
    addItem(PopupMenu2, "PoupanaConfiguradacomPlanoCollorIeII0119912",
            QStringLiteral("Poupança Configurada - com Plano Collor I e II (01/1991)"),
            &MainWindow::PoupanaConfiguradacomPlanoCollorIeII0119912Click);
    PopupMenu2->addSeparator();
    addItem(PopupMenu2, "MenuItem2",
            QStringLiteral("Débitos Judiciais São Paulo e ENCOGE e TJMG/TJDF"),
            &MainWindow::MenuItem2Click);
    addItem(PopupMenu2, "DbitosJudiciaisSPmsams1",
            QStringLiteral("Débitos Judiciais São Paulo (mês a mês)"),
            &MainWindow::DbitosJudiciaisSPmsams1Click);
    addItem(PopupMenu2, "DbitosJudiciaisSoPaulomsams1",
            QStringLiteral("Débitos Judiciais MG - MT - MS - ES (mês a mês)"),
            &MainWindow::DbitosJudiciaisMGMTMSESmsams1Click);
    // This entry and the next are created and connected but hidden, so they can still be found by
    // name through menuItem while the user does not see them.
    addItem(PopupMenu2, "DbitosJudiciaisPRmsams1",
            QStringLiteral("Débitos Judiciais PR (mês a mês)"),
            &MainWindow::DbitosJudiciaisPRmsams1Click)
        ->setVisible(false);
    addItem(PopupMenu2, "DbitosJudiciaisPRmsamsexpurgado1",
            QStringLiteral("Débitos Judiciais PR (mês a mês - não expurgada)"),
            &MainWindow::DbitosJudiciaisPRmsamsexpurgado1Click)
        ->setVisible(false);
    PopupMenu2->addSeparator();
    addItem(PopupMenu2, "JustiaFederal2", QStringLiteral("Justiça Federal"),
            &MainWindow::JustiaFederal2Click);

    Popupfgts = new QMenu(this);
    Popupfgts->setObjectName(QStringLiteral("Popupfgts"));
    addItem(Popupfgts, "ExpurgosdoFGTS1", QStringLiteral("Expurgos do FGTS"),
            &MainWindow::ExpurgosdoFGTS1Click);
    addItem(Popupfgts, "FGTSJurosProgressivos1", QStringLiteral("FGTS - Juros Progressivos"),
            &MainWindow::FGTSJurosProgressivos1Click);

    Popupatualiza = new QMenu(this);
    Popupatualiza->setObjectName(QStringLiteral("Popupatualiza"));
    addItem(Popupatualiza, "Atualizaodosndices1", QStringLiteral("Atualização dos índices"),
            &MainWindow::Atualizaodosndices1Click);
    addItem(Popupatualiza, "PginadeatualizaodosoftwarenaInternet1",
            QStringLiteral("Página de atualização do software na Internet"),
            &MainWindow::PginadeatualizaodosoftwarenaInternet1Click);

    // The earlier-version items of the other calculators wait for their file readers.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    addItem(PopupMenu1, "Versoatual301", QStringLiteral("Versão atual"),
            &MainWindow::Versoatual301Click);
    PopupMenu1->addSeparator();
    QMenu* anteriores = PopupMenu1->addMenu(QStringLiteral("Versões anteriores"));
    anteriores->setObjectName(QStringLiteral("Versesanteriores1"));
    addItem(anteriores, "PoupanaDiriacomopesdeconfigurao1",
            QStringLiteral("Poupança Diária - com opções de configuração"),
            &MainWindow::PoupanaDiriacomopesdeconfigurao1Click);
    anteriores->addSeparator();
    addItem(anteriores, "Poupanaconfigurado1", QStringLiteral("Poupança - configurado"),
            &MainWindow::Poupanaconfigurado1Click);
    addItem(anteriores, "PoupanaConfiguradacomPlanoCollorIeII2",
            QStringLiteral("Poupança Configurada - com Plano Collor I e II"),
            &MainWindow::PoupanaConfiguradacomPlanoCollorIeII2Click);
    addItem(anteriores, "PoupanaConfiguradacomPlanoCollorIeII0119913",
            QStringLiteral("Poupança Configurada - com Plano Collor I e II (01/1991)"),
            &MainWindow::PoupanaConfiguradacomPlanoCollorIeII0119913Click);
    anteriores->addSeparator();
    addItem(anteriores, "DbitosJudiciaisSoPauloeENCOGE1",
            QStringLiteral("Débitos Judiciais São Paulo e ENCOGE"),
            &MainWindow::DbitosJudiciaisSoPauloeENCOGE1Click);
    addItem(anteriores, "DbitosJudiciaisSoPaulomsams3",
            QStringLiteral("Débitos Judiciais São Paulo (mês a mês)"),
            &MainWindow::DbitosJudiciaisSoPaulomsams3Click);
    addItem(anteriores, "DbitosJudiciaisMGMTMSESmsams2",
            QStringLiteral("Débitos Judiciais MG - MT - MS - ES (mês a mês)"),
            &MainWindow::DbitosJudiciaisSoPaulomsams3Click);
    anteriores->addSeparator();
    addItem(anteriores, "JustiaFederal3", QStringLiteral("Justiça Federal"),
            &MainWindow::JustiaFederal3Click);
}

// The bar must already have a layout, since the button is appended to it. A pop-up given here
// answers only the right click; what the left click does is connected separately in
// buildButtonsTab.
QToolButton* MainWindow::addSpeedButton(QWidget* bar, const char* name, const QString& caption,
                                        const QString& hint, QMenu* popup) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(72, 30);
    bar->layout()->addWidget(b);
    if (popup) {
        // A right click opens the button's pop-up where the mouse is.
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the button's own coordinates, while popup expects screen
        // coordinates, hence the mapping.
        connect(b, &QWidget::customContextMenuRequested, this,
                [b, popup](const QPoint& at) { popup->popup(b->mapToGlobal(at)); });
    }
    return b;
}

// Needs the report view and the pop-up menus to exist already: two of the connections listen to
// the view, and four buttons receive a menu. The buttons appear from left to right in the order
// they are created here.
QWidget* MainWindow::buildButtonsTab() {
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    SpeedButton3 = addSpeedButton(bar, "SpeedButton3", QStringLiteral("Imprimir"), {});
    SpeedButtonPdf = addSpeedButton(bar, "SpeedButtonPdf", QStringLiteral("Exportar PDF"), {});
    SpeedButtonPlanilha =
        addSpeedButton(bar, "SpeedButtonPlanilha", QStringLiteral("Exportar planilha"),
                       spreadsheetExportAvailable() ? QString() : spreadsheetUnavailableHint());
    SpeedButtonPlanilha->setEnabled(spreadsheetExportAvailable());
    SpeedButton4 = addSpeedButton(bar, "SpeedButton4", QStringLiteral("Calcular"), {}, PopupMenu2);
    Speedx2 = addSpeedButton(bar, "Speedx2", QStringLiteral("Atualizar"), {}, Popupatualiza);
    SpeedButton8 =
        addSpeedButton(bar, "SpeedButton8", QStringLiteral("Rendimento"),
                       QStringLiteral("Calcule o valor do índice usado no mês do expurgo"));
    bfgt = addSpeedButton(bar, "bfgt", QStringLiteral("FGTS"), {}, Popupfgts);
    SpeedButton2 = addSpeedButton(bar, "SpeedButton2", QStringLiteral("Fechar"), {});
    SpeedButton5 = addSpeedButton(bar, "SpeedButton5", QStringLiteral("Abrir"),
                                  QStringLiteral("Abrir o Cálculo"), PopupMenu1);
    Ssalvar = addSpeedButton(bar, "Ssalvar", QStringLiteral("Salvar"),
                             QStringLiteral("Salvar o Cálculo em um arquivo"));
    layout->addStretch();

    connect(SpeedButton3, &QToolButton::clicked, this, &MainWindow::SpeedButton3Click);
    connect(SpeedButtonPdf, &QToolButton::clicked, this, &MainWindow::SpeedButtonPdfClick);
    connect(SpeedButtonPlanilha, &QToolButton::clicked, this,
            &MainWindow::SpeedButtonPlanilhaClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &MainWindow::SpeedButton4Click);
    connect(Speedx2, &QToolButton::clicked, this, &MainWindow::Speedx2Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &MainWindow::SpeedButton8Click);
    connect(bfgt, &QToolButton::clicked, this, &MainWindow::bfgtClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &MainWindow::SpeedButton2Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &MainWindow::SpeedButton5Click);
    connect(Ssalvar, &QToolButton::clicked, this, &MainWindow::SsalvarClick);
    connect(WB, &ReportView::calculationLinkClicked, this, &MainWindow::openCalculation);
    // The result of an export arrives by signal and not as a return value of exportPdf.
    // SpeedButtonPdfClick therefore shows no message of its own, and the path reported here is the
    // one the view tried to write.
    connect(WB, &ReportView::pdfExported, this, [this](const QString& path, bool ok) {
        if (ok)
            MessageBox::information(this, QString::fromUtf8(kPdfWritten) + path);
        else
            MessageBox::critical(this, QStringLiteral("Não foi possível gravar %1").arg(path));
    });
    return bar;
}

QWidget* MainWindow::buildFontTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    Cnomefont = new QComboBox(tab);
    Cnomefont->setObjectName(QStringLiteral("Cnomefont"));
    Cnomefont->setEditable(true);
    Cnomefont->setMinimumWidth(220);
    Cfont = new QComboBox(tab);
    Cfont->setObjectName(QStringLiteral("Cfont"));
    Cfont->setEditable(true);
    // The report's font family and its size in points.
    auto* family = new QLabel(QStringLiteral("&Fonte do relatório:"), tab);
    family->setBuddy(Cnomefont);
    auto* size = new QLabel(QStringLiteral("&Tamanho (pontos):"), tab);
    size->setBuddy(Cfont);
    layout->addWidget(family);
    layout->addWidget(Cnomefont);
    layout->addSpacing(12);
    layout->addWidget(size);
    layout->addWidget(Cfont);
    layout->addStretch();
    // Filled before the connections below, so the first values cannot start a write. Later changes
    // made by syncFromCore do not either: textActivated and editingFinished come from the user's
    // actions, not from setEditText.
    fillCombo(Cnomefont, ws_.Cnomefont);
    fillCombo(Cfont, ws_.Cfont);
    // Choosing an item, or leaving the field, rewrites font.ini.
    connect(Cnomefont, &QComboBox::textActivated, this, &MainWindow::CnomefontChange);
    // An editable combo does not report typed text through textActivated when the field is merely
    // left, so its line edit is connected as well.
    connect(Cnomefont->lineEdit(), &QLineEdit::editingFinished, this, &MainWindow::CnomefontChange);
    connect(Cfont, &QComboBox::textActivated, this, &MainWindow::CfontChange);
    connect(Cfont->lineEdit(), &QLineEdit::editingFinished, this, &MainWindow::CfontChange);
    return tab;
}

// The common path of the handlers. The refresh comes after guarded returns, so the window also
// shows whatever state an abandoned operation left behind. Callers that need a result set their
// variable to false first, which is what remains when the operation stops early.
template <class F> void MainWindow::run(F&& operation) {
    guarded(this, std::forward<F>(operation));
    syncFromCore();
}

// Appends the calculation's state to the caption. With the file "/pasta/calculo.exp30" and unsaved
// changes the title ends in " - calculo.exp30 (alterado)"; with no file but a calculation to save
// it ends in " - cálculo não salvo"; with neither it is the caption alone.
QString MainWindow::titleText() {
    QString title = q(ws_.caption);
    const bool unsaved = ws_.hasUnsavedCalculation();
    if (!ws_.calculationFile.empty()) {
        title += QStringLiteral(" - ") + QFileInfo(q(ws_.calculationFile)).fileName();
        if (unsaved)
            title += QStringLiteral(" (alterado)");
    } else if (unsaved) {
        title += QStringLiteral(" - cálculo não salvo");
    }
    return title;
}

// Copies the workspace's state to the widgets, in that direction only. It runs after nearly every
// event, so it compares before it changes anything that costs a write or would disturb the user.
void MainWindow::syncFromCore() {
    setWindowTitle(titleText());
    // Only a change of file reaches the recent list, which spares a settings write on each
    // refresh. An empty name is remembered but not listed, so saving again under the earlier name
    // counts as a change and moves that file to the front.
    if (ws_.calculationFile != rememberedFile_) {
        rememberedFile_ = ws_.calculationFile;
        if (!rememberedFile_.empty())
            rememberRecent(q(rememberedFile_));
    }
    Ssalvar->setEnabled(ws_.Ssalvar.enabled);
    Salvar1->setEnabled(ws_.Ssalvar.enabled);
    indice->reload();
    // Refilled only when the number of items differs, which covers the font list arriving after
    // the window was built.
    if (Cnomefont->count() != static_cast<int>(ws_.Cnomefont.items.size()))
        fillCombo(Cnomefont, ws_.Cnomefont);
    // Setting the same text again would move the cursor to the end while the user is in the field,
    // hence the comparison.
    if (Cnomefont->currentText() != q(ws_.Cnomefont.text))
        Cnomefont->setEditText(q(ws_.Cnomefont.text));
    if (Cfont->currentText() != q(ws_.Cfont.text))
        Cfont->setEditText(q(ws_.Cfont.text));
}

// An empty data folder selects the workspace's own default through the shorter overload; a given
// one, such as the demonstration's, replaces it. The toolbar's fonts are filled once the workspace
// has been through its own creation.
void MainWindow::FormCreate(const QString& programFile, const QString& applicationDataFolder) {
    run([&] {
        if (applicationDataFolder.isEmpty())
            ws_.FormCreate(programFile.toStdString());
        else
            ws_.FormCreate(programFile.toStdString(), applicationDataFolder.toStdString());
    });
    reportBars->fillFonts();
}

// Passes the installed font families to the workspace and shows the start page only if the
// workspace reports that it is ready. The result is false when it refuses or when the operation is
// abandoned, so the caller must check it.
bool MainWindow::FormShow() {
    std::vector<std::string> fonts;
    for (const QString& family : fontFamilies())
        fonts.push_back(family.toStdString());
    PageControl1->setCurrentIndex(0);
    bool ready = false;
    run([&] { ready = ws_.FormShow(fonts); });
    if (ready)
        showStartPage();
    return ready;
}

// Lists example calculations only in demonstration mode, taking them from the folder where "Abrir"
// starts, sorted by name. Recent files no longer on disk are left off the page but stay in the
// settings, where the menu deals with them when chosen.
void MainWindow::showStartPage() {
    QStringList examples;
    const QString folder = FileDialogs::settings().openFolder;
    if (ws_.demonstration && !folder.isEmpty())
        for (const QFileInfo& file :
             QDir(folder).entryInfoList({QStringLiteral("*.exp30")}, QDir::Files, QDir::Name))
            examples << file.absoluteFilePath();
    QStringList recent;
    for (const QString& file : recentFiles())
        if (QFileInfo::exists(file))
            recent << file;
    // A page of the data directory, so that its links to calculation files may be followed.
    WB->showPageOfTheProgram(startPageHtml(recent, examples),
                             QUrl::fromLocalFile(q(ws_.meudir) + QLatin1Char('/')));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The closing rule runs on every attempt; when the core itself closed the window it has
    // already run.
    if (!closeAllowed_ && !ws_.FormCloseQuery()) {
        // On refusal the window stays open and is refreshed, because the closing rule may have run
        // "Salvar" and changed the file name or the unsaved state.
        event->ignore();
        syncFromCore();
        return;
    }
    // The other windows belong to this one, so its close ends the program.
    event->accept();
}

// popup returns at once, so callers cannot rely on an entry having been chosen when this returns.
// The menu's top left corner meets the button's bottom left one.
void MainWindow::openBelow(QToolButton* button, QMenu* menu) {
    menu->popup(button->mapToGlobal(button->rect().bottomLeft()));
}

// Asks the workspace whether the current calculation may be given up. The focus is dropped first
// so that a value still being typed counts in the answer, and a failure while asking is treated as
// a refusal.
bool MainWindow::mayReplaceCalculation() {
    dropFocus();
    bool allowed = false;
    run([&] { allowed = ws_.mayReplaceCalculation(); });
    return allowed;
}

// Offers to keep a report edited by hand as a page beside the calculation: for
// "/pasta/calculo.exp30" the page is "/pasta/calculo.html". Does nothing when the view has no
// edits or the user declines.
void MainWindow::offerEditedReport(const QString& calculation) {
    if (!WB->isEdited())
        return;
    const QString report = besideCalculation(calculation, QStringLiteral(".html"));
    if (!MessageBox::question(this, QString::fromUtf8(kKeepEditedReport).arg(report)))
        return;
    // The edits are marked as kept only after the page has been written, so a failed write leaves
    // them pending and they are offered again at the next save.
    if (WB->saveFormAndWait(report))
        WB->markEditsKept();
    else
        MessageBox::critical(this, QStringLiteral("Não foi possível gravar %1").arg(report));
}

// Clearing the focus ends the editing of the current field and delivers its change, which a menu
// entry or a shortcut does not do by itself. There may be no focused widget, so the pointer is
// tested.
void MainWindow::dropFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// The fields are copied to the workspace before run, because the refresh at its end writes the
// workspace's texts back to the fields. In the opposite order the user's choice would be replaced
// by the old one.
void MainWindow::writeFontSettings() {
    ws_.Cnomefont.text = Cnomefont->currentText().toStdString();
    ws_.Cfont.text = Cfont->currentText().toStdString();
    run([&] { ws_.gravarFonte(); });
}

// --- Main menu ---------------------------------------------------------------------------

void MainWindow::PoupanaDiria1Click() {
    // The calculator entries below only forward to the workspace's handler of the same name. Going
    // through run matters even in these one-line methods, as it reports core failures and brings
    // the title and "Salvar" up to date.
    run([&] { ws_.PoupanaDiria1Click(); });
}
void MainWindow::PoupanaJustiaFederal1Click() {
    run([&] { ws_.PoupanaJustiaFederal1Click(); });
}
void MainWindow::PoupanaConfiguradacomPlanoCollorIeII1Click() {
    run([&] { ws_.PoupanaConfiguradacomPlanoCollorIeII1Click(); });
}
void MainWindow::PoupanaConfiguradacomPlanoCollorIeII0119911Click() {
    run([&] { ws_.PoupanaConfiguradacomPlanoCollorIeII0119911Click(); });
}
void MainWindow::DbitosJudiciaisSoPaulo1Click() {
    run([&] { ws_.DbitosJudiciaisSoPaulo1Click(); });
}
void MainWindow::DbitosJudiciaisSoPaulomsams2Click() {
    run([&] { ws_.DbitosJudiciaisSoPaulomsams2Click(); });
}
void MainWindow::DbitosJudiciaisMGMTMSESmsams1Click() {
    run([&] { ws_.DbitosJudiciaisMGMTMSESmsams1Click(); });
}
void MainWindow::JustiaFederal1Click() {
    run([&] { ws_.JustiaFederal1Click(); });
}

// These view commands act on the report view alone and leave the workspace as it was, so they need
// neither run nor a refresh.
void MainWindow::Selecionartudo1Click() {
    WB->selectAll();
}
void MainWindow::Copiar1Click() {
    WB->copy();
}
// Opens the page setup despite its name; it is connected to "Configurar Impressão".
void MainWindow::ExcluirBackupCorrompido1Click() {
    WB->pageSetup(this);
}
void MainWindow::VisualizarImpresso1Click() {
    WB->printPreview(this);
}
void MainWindow::Fechar1Click() {
    run([&] { ws_.Fechar1Click(); });
}

void MainWindow::Ajuda1Click() {
    run([&] { ws_.Ajuda1Click(); });
}
void MainWindow::Sobre2Click() {
    run([&] { ws_.Sobre2Click(); });
}

// --- Pop-up menus ------------------------------------------------------------------------

void MainWindow::MenuItem1Click() {
    // The pop-up entries have workspace handlers of their own, separate from those of the main
    // menu, even where both captions name the same calculator.
    run([&] { ws_.MenuItem1Click(); });
}
void MainWindow::PoupanaJustiaFederal2Click() {
    run([&] { ws_.PoupanaJustiaFederal2Click(); });
}
void MainWindow::PoupanaConfiguradacomPlanoCollor1Click() {
    run([&] { ws_.PoupanaConfiguradacomPlanoCollor1Click(); });
}
void MainWindow::PoupanaConfiguradacomPlanoCollorIeII0119912Click() {
    run([&] { ws_.PoupanaConfiguradacomPlanoCollorIeII0119912Click(); });
}
void MainWindow::MenuItem2Click() {
    run([&] { ws_.MenuItem2Click(); });
}
void MainWindow::DbitosJudiciaisSPmsams1Click() {
    run([&] { ws_.DbitosJudiciaisSPmsams1Click(); });
}
void MainWindow::DbitosJudiciaisPRmsams1Click() {
    run([&] { ws_.DbitosJudiciaisPRmsams1Click(); });
}
void MainWindow::DbitosJudiciaisPRmsamsexpurgado1Click() {
    run([&] { ws_.DbitosJudiciaisPRmsamsexpurgado1Click(); });
}
void MainWindow::JustiaFederal2Click() {
    run([&] { ws_.JustiaFederal2Click(); });
}
void MainWindow::ExpurgosdoFGTS1Click() {
    run([&] { ws_.ExpurgosdoFGTS1Click(); });
}
void MainWindow::FGTSJurosProgressivos1Click() {
    run([&] { ws_.FGTSJurosProgressivos1Click(); });
}
void MainWindow::Atualizaodosndices1Click() {
    run([&] { ws_.Atualizaodosndices1Click(); });
}
void MainWindow::PginadeatualizaodosoftwarenaInternet1Click() {
    run([&] { ws_.PginadeatualizaodosoftwarenaInternet1Click(); });
}

// --- Speed buttons -----------------------------------------------------------------------

void MainWindow::SpeedButton3Click() {
    WB->printWithDialog(this);
}

void MainWindow::SpeedButtonPdfClick() {
    // Tested before the dialog opens, so the user is not asked for a file name when there is
    // nothing to write.
    if (!WB->hasDocument()) {
        MessageBox::information(this, QString::fromUtf8(kNothingToExport));
        return;
    }
    // Beside the calculation, under its name.
    const QString suggested =
        ws_.calculationFile.empty()
            ? QString()
            : besideCalculation(q(ws_.calculationFile), QStringLiteral(".pdf"));
    // A cancelled dialog gives no value and ends the command. The suggestion is empty for a
    // calculation without a file; for "/pasta/calculo.exp30" it is "/pasta/calculo.pdf". The
    // outcome is shown later, when the view emits pdfExported.
    if (const auto file = FileDialogs::saveFile(this, QStringLiteral("Arquivos PDF|*.pdf"),
                                                QStringLiteral("pdf"), suggested))
        WB->exportPdf(QString::fromStdString(*file));
}

void MainWindow::SpeedButtonPlanilhaClick() {
    const QString suggested =
        ws_.calculationFile.empty()
            ? QString()
            : besideCalculation(q(ws_.calculationFile), QStringLiteral(".xlsx"));
    // Uses guarded directly: a failure is still reported, but the export reads the report view and
    // changes nothing that syncFromCore would have to show.
    guarded(this, [&] { exportSpreadsheet(this, *WB, suggested); });
}

void MainWindow::SpeedButton4Click() {
    // The workspace's handler runs before the menu opens, so whatever it changes is already in
    // place when a calculator is chosen. The menu opens even if that handler was abandoned.
    run([&] { ws_.SpeedButton4Click(); });
    openBelow(SpeedButton4, PopupMenu2);
}

void MainWindow::Speedx2Click() {
    openBelow(Speedx2, Popupatualiza);
}
void MainWindow::SpeedButton8Click() {
    run([&] { ws_.SpeedButton8Click(); });
}
void MainWindow::bfgtClick() {
    openBelow(bfgt, Popupfgts);
}
void MainWindow::SpeedButton2Click() {
    run([&] { ws_.SpeedButton2Click(); });
}
void MainWindow::SpeedButton5Click() {
    openBelow(SpeedButton5, PopupMenu1);
}

void MainWindow::SsalvarClick() {
    // Reaches the handler wrapped in the constructor, so the button, the menu entry and the
    // closing rule share the same steps, including the offer to keep an edited report. An empty
    // handler is skipped.
    run([&] {
        if (ws_.SsalvarClick)
            ws_.SsalvarClick();
    });
}

// Serves both "Abrir cálculo..." in the main menu and "Versão atual" in the pop-up of "Abrir". The
// check of the file and the question about the current calculation are left to openCalculation.
void MainWindow::Versoatual301Click() {
    dropFocus();
    if (const auto file = FileDialogs::openFile(this, kSnapshotFilter, QStringLiteral("exp30")))
        openCalculation(q(*file));
}

bool MainWindow::namesACalculator(const QString& file) {
    // Read ahead of the opening: a saved calculation that names no calculator (empty, damaged,
    // of another program) is refused as an error, replaces nothing and never joins the recent
    // list. The older kinds are recognised by their extension when they are opened.
    if (!file.endsWith(QStringLiteral(".exp30"), Qt::CaseInsensitive))
        return true;
    // Only the name of the calculator is taken from the snapshot here; the workspace is not
    // touched. A file that cannot be read ends in the error box and a false result, so the caller
    // has no exception to handle.
    std::string opcao;
    try {
        opcao = readSnapshotText(file.toStdString()).file.readString("opcaoini", "Opcao");
    } catch (const FileError& e) {
        MessageBox::critical(this, QString::fromUtf8(e.what()));
        return false;
    }
    // The entry is null for a name no window has, and a window that is not a calculator is refused
    // as well. Both cases share the message below.
    const WindowEntry* entry = findWindowEntry(opcao);
    if (entry && entry->isCalculator())
        return true;
    MessageBox::critical(this, q(notACalculationMessage(file.toStdString())));
    return false;
}

// Also the target of links clicked in the report view, including those of the start page. The file
// is checked first, so an unsuitable one is refused without asking the user to give up the current
// calculation.
void MainWindow::openCalculation(const QString& file) {
    if (!namesACalculator(file) || !mayReplaceCalculation())
        return;
    // The opened calculation is re-run, so the view shows its own report, never the previous
    // one.
    run([&] { quorvel::openDocument(ws_, file.toStdString()); });
}

// Newest first; an empty list when nothing has been stored yet.
QStringList MainWindow::recentFiles() const {
    return desktopSettings()->value(QStringLiteral("recentes")).toStringList();
}

// Moves the file to the front of the stored list and rebuilds the menu. With a, b and c stored,
// remembering c gives c, a, b: the old entry is removed before the new one goes in, so a file
// appears once.
void MainWindow::rememberRecent(const QString& file) {
    QStringList files = recentFiles();
    const QString path = QFileInfo(file).absoluteFilePath();
    // Files of the temporary folder are not remembered, since they would soon point nowhere. The
    // slash keeps a neighbour with a longer name out of the match: with "/tmp/run", the file
    // "/tmp/run2/a.exp30" is still remembered.
    if (!temporaryFolder_.isEmpty() &&
        path.startsWith(QDir(temporaryFolder_).absolutePath() + QLatin1Char('/')))
        return;
    files.removeAll(path);
    files.prepend(path);
    // Trims from the end, where the oldest entries are.
    while (files.size() > kRecentFilesKept)
        files.removeLast();
    desktopSettings()->setValue(QStringLiteral("recentes"), files);
    fillRecentMenu();
}

void MainWindow::fillRecentMenu() {
    // An item may be redrawn from its own click: it is deleted once that click is over.
    for (QAction* item : Recentes1->actions()) {
        // Removed at once so that the rebuilt menu does not show it, but deleted later. The loop
        // walks the list that actions() returned, so removing entries does not disturb it.
        Recentes1->removeAction(item);
        item->deleteLater();
    }
    const QStringList files = recentFiles();
    // The first entry reads "&1 calculo.exp30", so its digit opens it from the keyboard. Only the
    // file name is shown; the full path goes into the tips, which tell apart equal names from
    // different folders.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        QAction* item = Recentes1->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName()));
        item->setToolTip(file);
        item->setStatusTip(file);
        // The path is captured by value because the menu may be rebuilt while this very entry is
        // running.
        connect(item, &QAction::triggered, this, [this, file] {
            dropFocus();
            if (!QFileInfo::exists(file)) {
                MessageBox::information(this, QString::fromUtf8(kRecentFileMissing) + file);
                // Read again from the settings, as the list drawn in the menu may have changed
                // since. Only the missing file is dropped; the current calculation stays as it is.
                QStringList kept = recentFiles();
                kept.removeAll(file);
                desktopSettings()->setValue(QStringLiteral("recentes"), kept);
                fillRecentMenu();
                return;
            }
            openCalculation(file);
        });
    }
    Recentes1->setToolTipsVisible(true);
    Recentes1->setEnabled(!files.isEmpty());
}

// Opens a file of either generation by its extension, with the same two checks as openCalculation.
// A ".exp30" file keeps its link with the workspace's file name, while the older kinds go through
// openOlderFile, which clears that name.
void MainWindow::openDocument(const QString& path) {
    if (!namesACalculator(path) || !mayReplaceCalculation())
        return;
    // Names the core function in full, because the member of the same name hides it. The captures
    // by reference are valid since both branches run it before returning.
    const auto open = [&] { quorvel::openDocument(ws_, path.toStdString()); };
    if (path.endsWith(QStringLiteral(".exp30"), Qt::CaseInsensitive))
        run(open);
    else
        openOlderFile(open);
}

void MainWindow::openOlderFile(const std::function<void()>& open) {
    // The calculation shown is no longer the saved one: the caption and "Salvar" must not name
    // that file after the opened one is finished.
    ws_.calculationFile.clear();
    run(open);
}

// The file is chosen before the question about the current calculation, so cancelling the dialog
// costs nothing. The other openers of older files keep the same order.
void MainWindow::PoupanaDiriacomopesdeconfigurao1Click() {
    dropFocus();
    const auto file = FileDialogs::openFile(this, kDailyFileFilter, QStringLiteral("e12"));
    if (file && mayReplaceCalculation())
        openOlderFile([&] { ws_.window<DailyWizard>().SpeedButton5Click(*file); });
}

// "Versões anteriores" > the month-by-month items: the wizard's first page, its layout-M file,
// then its table choice.
void MainWindow::DbitosJudiciaisSoPaulomsams3Click() {
    dropFocus();
    const auto file = FileDialogs::openFile(this, kDailyFileFilter, QStringLiteral("e12"));
    if (file && mayReplaceCalculation())
        openOlderFile([&] { ws_.window<StateMonthlyWizard>().SpeedButton5Click(*file); });
}

// Follows the same steps with the ".ejf" filter of the federal court files.
void MainWindow::JustiaFederal3Click() {
    dropFocus();
    const auto file = FileDialogs::openFile(this, kFederalFileFilter, QStringLiteral("ejf"));
    if (file && mayReplaceCalculation())
        openOlderFile([&] { ws_.window<FederalCourtWizard>().SpeedButton5Click(*file); });
}

// "Versões anteriores" of the configured wizards: the first page, the file asked for with the
// wizard's own filter, read into the fields, the window shown.
template <class W> void MainWindow::openConfigured() {
    // W must offer variant(), with its filter and extension, and abrirarq(), which takes the
    // optional file. The wizard is fetched before the dialog because the filter comes from it.
    dropFocus();
    W& form = ws_.window<W>();
    const auto file = FileDialogs::openFile(this, QString::fromUtf8(form.variant().fileFilter),
                                            QString::fromUtf8(form.variant().extension));
    if (!file) {
        // The wizard is told of a cancelled dialog too, with an empty value. This goes through run
        // and not openOlderFile, as nothing is replaced and the current file name must stay.
        run([&] { form.abrirarq(file); });
        return;
    }
    if (mayReplaceCalculation())
        openOlderFile([&] { form.abrirarq(file); });
}
void MainWindow::Poupanaconfigurado1Click() {
    openConfigured<ConfiguredSavingsWizard>();
}
void MainWindow::PoupanaConfiguradacomPlanoCollorIeII2Click() {
    openConfigured<ConfiguredCollorWizard>();
}
void MainWindow::PoupanaConfiguradacomPlanoCollorIeII0119913Click() {
    openConfigured<ConfiguredCollorIIWizard>();
}

// Reads the same ".e12" extension as the daily and monthly openers. The wizard is chosen by the
// menu entry and not by the file's content.
void MainWindow::DbitosJudiciaisSoPauloeENCOGE1Click() {
    dropFocus();
    const auto file = FileDialogs::openFile(this, kDailyFileFilter, QStringLiteral("e12"));
    if (file && mayReplaceCalculation())
        openOlderFile([&] { ws_.window<StateDebtWizard>().SpeedButton5Click(*file); });
}

// Both font handlers write family and size together, so it does not matter which field changed.
void MainWindow::CnomefontChange() {
    writeFontSettings();
}
void MainWindow::CfontChange() {
    writeFontSettings();
}

// Passes the selected cell to the workspace. The refresh in run then reloads the grid, so changes
// made by the selection show at once.
void MainWindow::indiceSelectCell(int col, int row) {
    run([&] { ws_.indiceSelectCell(col, row); });
}

void MainWindow::CalculoEmLote1Click() {
    // The dialog lives on the stack and exec blocks until it closes, so its destructor runs before
    // control returns here. It receives only the data directory and works apart from the
    // calculation on screen.
    BatchDialog dialog(ws_.meudir, this);
    dialog.exec();
}

void MainWindow::DemonstrativoDoDebito1Click() {
    // The dialog edits a copy, and the workspace takes it only on acceptance. No report is rebuilt
    // here, so the page on screen stays as it was until the calculation is finished again.
    DebtStatementDialog dialog(ws_.statementChoice, this);
    if (dialog.exec() == QDialog::Accepted)
        ws_.statementChoice = dialog.choice();
}

void MainWindow::Tabelas1Click() {
    TableCatalogueView view(ws_.meudir, shippedDataFolder_.toStdString(), this);
    // Each written table is reloaded while the catalogue is still open, and run refreshes the
    // index grid behind it. Connected before exec, which blocks, and gone with the local view when
    // this method returns.
    connect(&view, &TableCatalogueView::tableWritten, this,
            [this](const QString& name) { run([&] { ws_.reloadIndex(name.toStdString()); }); });
    view.exec();
}

} // namespace quorvel::ui
