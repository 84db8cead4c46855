/*
 * Runs one model calculation over every saver in a CSV sheet, after previewing how the first rows
 * will be read. Changing the model or the sheet refreshes the preview; calcular() then copies the
 * inputs into a request and starts a worker thread. The worker touches no widget: it emits
 * progressed and batchFinished, which are queued to the window's thread. showOutcome() joins the
 * thread, writes the workbooks and PDFs, and unlocks the inputs. worker_ being set means a batch
 * is in progress, cancel_ is the stop flag both threads share, and reportList_ names the temporary
 * list of reports.
 */
#include "ui/shell/batch_dialog.h"

#include "batch/batch_preview.h"
#include "batch/batch_run.h"
#include "batch/summary_workbook.h"
#include "common/file_io.h"
#include "shell/saved_calculation.h"
#include "spreadsheet/report_workbook.h"
#include "ui/shell/pdf_export.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/message_box.h"
#include "xlsx/streamed_sheet_writer.h"
#include "xlsx/workbook_writer.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

namespace quorvel::ui {

namespace {

// Rows the preview shows.
constexpr int kPreviewRows = 20;

// The list of reports handed to the print engine, in the output folder while it is used.
constexpr const char* kReportListName = "~qv-lote-pdf.lista";

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Trims as well as converts, so a field holding only spaces counts as empty in the checks of
// calcular().
std::string utf8(const QString& text) {
    return text.trimmed().toStdString();
}

// A line edit with a "..." button that fills it.
QHBoxLayout* withChooser(QLineEdit* edit, QPushButton* chooser) {
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(chooser);
    return row;
}

// Minutes are not carried into hours: 125 seconds give "2:05" and 3725 give "62:05".
QString minutesAndSeconds(long long seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

BatchDialog::BatchDialog(std::string dataDirectory, QWidget* parent)
    : QDialog(parent), dataDirectory_(std::move(dataDirectory)) {
    setObjectName(QStringLiteral("BatchDialog"));
    setWindowTitle(QStringLiteral("Cálculo em lote"));
    EModelo = new QLineEdit;
    EModelo->setObjectName(QStringLiteral("EModelo"));
    EPlanilha = new QLineEdit;
    EPlanilha->setObjectName(QStringLiteral("EPlanilha"));
    EPasta = new QLineEdit;
    EPasta->setObjectName(QStringLiteral("EPasta"));
    BModelo = new QPushButton(QStringLiteral("..."));
    BPlanilha = new QPushButton(QStringLiteral("..."));
    BPasta = new QPushButton(QStringLiteral("..."));
    CCalculo = new QComboBox;
    CCalculo->setObjectName(QStringLiteral("CCalculo"));
    CPdf = new QCheckBox(QStringLiteral("Gravar também os PDF (um por poupador e o do resumo)"));
    CPdf->setObjectName(QStringLiteral("CPdf"));
    CPlanilha =
        new QCheckBox(QStringLiteral("Gravar também as planilhas (.xlsx) de cada poupador"));
    CPlanilha->setObjectName(QStringLiteral("CPlanilha"));
    // Without a workbook writer the option stays disabled; setInputsEnabled() repeats this test
    // whenever it unlocks the inputs.
    CPlanilha->setEnabled(workbookWriterAvailable());
    CDemonstrativo = new QCheckBox(
        QStringLiteral("Incluir o demonstrativo do débito (mesmo que o modelo não o inclua)"));
    CDemonstrativo->setObjectName(QStringLiteral("CDemonstrativo"));
    // Kept in a member because refreshChoices() shows and hides a row of this form later.
    auto* form = form_ = new QFormLayout;
    form->addRow(QStringLiteral("Cálculo modelo:"), withChooser(EModelo, BModelo));
    form->addRow(QStringLiteral("Assistente do arquivo:"), CCalculo);
    form->addRow(QStringLiteral("Planilha de poupadores (CSV):"),
                 withChooser(EPlanilha, BPlanilha));
    form->addRow(QStringLiteral("Pasta de saída:"), withChooser(EPasta, BPasta));
    form->addRow(QString(), CPdf);
    form->addRow(QString(), CPlanilha);
    form->addRow(QString(), CDemonstrativo);
    // Hidden until refreshChoices() finds a model file that offers a choice of calculator.
    form->setRowVisible(CCalculo, false);

    Previa = new QTableWidget;
    Previa->setObjectName(QStringLiteral("Previa"));
    Previa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Previa->verticalHeader()->setVisible(false);
    LPrevia = new QLabel;
    LPrevia->setObjectName(QStringLiteral("LPrevia"));
    LPrevia->setWordWrap(true);
    Progresso = new QProgressBar;
    Progresso->setObjectName(QStringLiteral("Progresso"));
    LProgresso = new QLabel;
    LProgresso->setObjectName(QStringLiteral("LProgresso"));

    BCalcular = new QPushButton(QStringLiteral("Calcular"));
    BCalcular->setObjectName(QStringLiteral("BCalcular"));
    BCancelar = new QPushButton(QStringLiteral("Cancelar"));
    BCancelar->setObjectName(QStringLiteral("BCancelar"));
    BCancelar->setEnabled(false);
    BAbrirPasta = new QPushButton(QStringLiteral("Abrir pasta"));
    BAbrirPasta->setObjectName(QStringLiteral("BAbrirPasta"));
    BAbrirPasta->setEnabled(false);
    BFechar = new QPushButton(QStringLiteral("Fechar"));
    BFechar->setObjectName(QStringLiteral("BFechar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BCalcular);
    buttons->addWidget(BCancelar);
    buttons->addWidget(BAbrirPasta);
    buttons->addStretch();
    buttons->addWidget(BFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LPrevia);
    layout->addWidget(Previa, 1);
    layout->addWidget(Progresso);
    layout->addWidget(LProgresso);
    layout->addLayout(buttons);
    resize(900, 560);

    connect(BModelo, &QPushButton::clicked, this, [this] {
        if (const auto file = FileDialogs::openFile(
                this, QStringLiteral("Quorvel (*.exp30;*.e12;*.ejf)|*.exp30;*.e12;*.ejf"),
                QStringLiteral("exp30"))) {
            EModelo->setText(text(*file));
            // setText() does not emit editingFinished, so the chooser has to refresh by itself.
            // The choices come first because the preview passes on the text selected in CCalculo.
            refreshChoices();
            refreshPreview();
        }
    });
    connect(BPlanilha, &QPushButton::clicked, this, [this] {
        if (const auto file = FileDialogs::openFile(
                this, QStringLiteral("Planilhas CSV (*.csv)|*.csv"), QStringLiteral("csv"))) {
            EPlanilha->setText(text(*file));
            refreshPreview();
        }
    });
    // The output folder plays no part in the preview, so nothing is refreshed here.
    connect(BPasta, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Pasta de saída"), FileDialogs::lastFolder());
        if (!folder.isEmpty())
            EPasta->setText(folder);
    });
    connect(EModelo, &QLineEdit::editingFinished, this, [this] {
        refreshChoices();
        refreshPreview();
    });
    // activated comes only from a choice made by the user, so clearing and refilling the list in
    // refreshChoices() does not start a preview for each change.
    connect(CCalculo, &QComboBox::activated, this, &BatchDialog::refreshPreview);
    connect(EPlanilha, &QLineEdit::editingFinished, this, &BatchDialog::refreshPreview);
    connect(BCalcular, &QPushButton::clicked, this, &BatchDialog::calcular);
    connect(BCancelar, &QPushButton::clicked, this, &BatchDialog::cancelar);
    connect(BAbrirPasta, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(EPasta->text().trimmed())); });
    // Leads to the same reject() that Escape and the window's close button reach, so every one of
    // these ways out meets its check for a running batch.
    connect(BFechar, &QPushButton::clicked, this, &BatchDialog::reject);
    // Both signals are emitted on the worker thread while their slots change widgets, which only
    // the window's thread may do. The queue also keeps the order, so progress sent before the end
    // is shown before the outcome.
    connect(this, &BatchDialog::progressed, this, &BatchDialog::showProgress, Qt::QueuedConnection);
    connect(this, &BatchDialog::batchFinished, this, &BatchDialog::showOutcome,
            Qt::QueuedConnection);
}

// The worker uses this object and cancel_, so it has to end before the members go; destroying a
// std::thread that is still joinable would also terminate the program. The wait lasts until
// runBatch() returns.
BatchDialog::~BatchDialog() {
    if (worker_) {
        cancel_ = true;
        worker_->join();
    }
}

// The table is emptied first, so each early return leaves no rows of an earlier choice under the
// new message.
void BatchDialog::refreshPreview() {
    Previa->clear();
    Previa->setRowCount(0);
    Previa->setColumnCount(0);
    if (EModelo->text().trimmed().isEmpty() || EPlanilha->text().trimmed().isEmpty()) {
        LPrevia->setText(QStringLiteral("Escolha o cálculo modelo e a planilha."));
        return;
    }
    BatchPreview preview;
    try {
        preview = previewBatch(utf8(EModelo->text()), utf8(EPlanilha->text()), dataDirectory_,
                               kPreviewRows, utf8(CCalculo->currentText()));
    } catch (const std::exception& e) {
        // A model or sheet that cannot be read is reported in the label, not in a message box,
        // since this runs whenever a field is left.
        LPrevia->setText(text(e.what()));
        return;
    }
    // Cells below follow the same order: line, name, day, one balance for each plan, status. Two
    // plans give 3 + 2 + 1 = 6 columns.
    QStringList headings{QStringLiteral("Linha"), QStringLiteral("Nome"), QStringLiteral("Dia")};
    for (const std::string& plan : preview.layout.plans)
        headings << text(plan);
    headings << QStringLiteral("Situação");
    Previa->setColumnCount(static_cast<int>(headings.size()));
    Previa->setHorizontalHeaderLabels(headings);
    Previa->setRowCount(static_cast<int>(preview.rows.size()));
    int refused = 0;
    for (int r = 0; r < static_cast<int>(preview.rows.size()); ++r) {
        const SheetRow& row = preview.rows[static_cast<std::size_t>(r)];
        QStringList cells{QString::number(row.saver.line), text(row.saver.name),
                          text(row.saver.day)};
        for (const std::string& balance : row.saver.balances)
            cells << text(balance);
        cells << (row.refused() ? QStringLiteral("recusada: ") + text(row.reason())
                                : QStringLiteral("ok"));
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (row.refused())
                item->setForeground(QBrush(Qt::darkRed));
            Previa->setItem(r, c, item);
        }
        // Counts refusals among the rows shown, not in the whole sheet. A sheet of 500 savers with
        // 3 refusals in its first 20 rows reads 500, 20 and 3.
        refused += row.refused() ? 1 : 0;
    }
    Previa->resizeColumnsToContents();
    LPrevia->setText(QStringLiteral("%1 poupadores na planilha; as primeiras %2 linhas como serão "
                                    "lidas (%3 recusadas entre elas):")
                         .arg(preview.rowCount)
                         .arg(preview.rows.size())
                         .arg(refused));
}

// Returns true only when a batch was started. worker_ stays set until showOutcome() has run, so a
// second call is refused even if the thread has just ended.
bool BatchDialog::calcular() {
    if (worker_)
        return false;
    BatchRequest request{utf8(EModelo->text()),
                         utf8(EPlanilha->text()),
                         utf8(EPasta->text()),
                         dataDirectory_,
                         0,
                         utf8(CCalculo->currentText())};
    if (request.model.empty() || request.sheet.empty() || request.outputFolder.empty()) {
        MessageBox::information(
            this, QStringLiteral("Escolha o cálculo modelo, a planilha e a pasta de saída."));
        return false;
    }
    request.debtStatement = CDemonstrativo->isChecked();
    // Cleared first so that a path from an earlier run is not used again. An empty path later
    // means that neither PDFs nor workbooks for each saver were asked for.
    reportList_.clear();
    if (CPdf->isChecked() || CPlanilha->isChecked())
        request.reportList = reportList_ = joinPath(request.outputFolder, kReportListName);
    // Has to be reset before the thread starts, or a cancellation of the previous batch would
    // still be set for this one.
    cancel_ = false;
    // Beyond preventing a second start, this keeps the folder and check boxes as they are:
    // writeWorkbooksAndPdfs() reads them again after the batch.
    setInputsEnabled(false);
    Progresso->setValue(0);
    LProgresso->setText(QStringLiteral("Calculando..."));
    BAbrirPasta->setEnabled(false);
    clock_.start();
    // The request is captured by value because this function returns while the thread runs. An
    // exception leaving a thread function would end the program, so its message is carried in
    // failure and shown by showOutcome().
    worker_ = std::make_unique<std::thread>([this, request] {
        QString failure;
        BatchOutcome outcome;
        try {
            outcome = runBatch(
                request,
                [this](const BatchProgress& p) { emit progressed(p.finished, p.refused, p.total); },
                cancel_);
        } catch (const std::exception& e) {
            failure = text(e.what());
        }
        emit batchFinished(outcome.computed, outcome.refused, outcome.cancelled, failure);
    });
    return true;
}

// Only raises the flag and returns at once; the batch ends when runBatch() returns, and
// showOutcome() then reports it. showProgress() rewrites the label, so it adds the same note while
// the flag is set.
void BatchDialog::cancelar() {
    cancel_ = true;
    BCancelar->setEnabled(false);
    LProgresso->setText(LProgresso->text() + QStringLiteral(" - cancelando..."));
}

void BatchDialog::reject() {
    // Closing while the batch runs cancels it; the window closes once it has stopped.
    if (worker_) {
        cancelar();
        return;
    }
    QDialog::reject();
}

void BatchDialog::showProgress(long long finished, long long refused, long long total) {
    // A maximum of 0 would turn the bar into a busy indicator, so an empty batch uses 1.
    Progresso->setMaximum(static_cast<int>(std::max(total, 1LL)));
    Progresso->setValue(static_cast<int>(finished));
    const double elapsed = static_cast<double>(clock_.elapsed()) / 1000;
    // Assumes the remaining rows take as long as the average so far: 50 of 200 in 10 seconds is
    // 0.2 each, so 150 more give 30 seconds, shown as "0:30". With nothing finished there is no
    // average, and 0 avoids the division.
    const long long left = finished > 0
                               ? static_cast<long long>(elapsed / static_cast<double>(finished) *
                                                        static_cast<double>(total - finished))
                               : 0;
    QString line = QStringLiteral("%1 de %2 (%3 recusadas), faltam %4")
                       .arg(finished)
                       .arg(total)
                       .arg(refused)
                       .arg(minutesAndSeconds(left));
    if (cancel_)
        line += QStringLiteral(" - cancelando...");
    LProgresso->setText(line);
}

void BatchDialog::showOutcome(long long computed, long long refused, bool cancelled,
                              const QString& failure) {
    // batchFinished is the last thing the worker does, so the join is short. Resetting worker_ is
    // what lets calcular() start another batch.
    if (worker_) {
        worker_->join();
        worker_.reset();
    }
    if (!failure.isEmpty()) {
        // writeWorkbooksAndPdfs() normally deletes the list, but it is not called after a failure,
        // so the file is removed here.
        if (!reportList_.empty())
            QFile::remove(text(reportList_));
        setInputsEnabled(true);
        LProgresso->setText(QStringLiteral("O cálculo em lote não foi feito: ") + failure);
        emit outcomeShown();
        return;
    }
    QString summary = QStringLiteral("%1 poupadores calculados, %2 linhas recusadas (motivos em "
                                     "resumo.csv e resumo.html).")
                          .arg(computed)
                          .arg(refused);
    if (cancelled)
        summary = QStringLiteral("Cancelado: ") + summary +
                  QStringLiteral(" As linhas seguintes não foram calculadas.");
    // What was computed is printed, cancelled or not.
    summary += writeWorkbooksAndPdfs();
    setInputsEnabled(true);
    LProgresso->setText(summary);
    BAbrirPasta->setEnabled(true);
    emit outcomeShown();
}

// Runs on the window's thread once the worker is gone, and returns what should be added to the
// summary line; each part starts with a space for that reason. The list holds one report path per
// line, blank lines are skipped, and the file is removed after reading.
QString BatchDialog::writeWorkbooksAndPdfs() {
    std::vector<std::string> reports;
    if (!reportList_.empty()) {
        QFile list(text(reportList_));
        if (list.open(QIODevice::ReadOnly))
            for (const QByteArray& line : list.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    reports.push_back(line.trimmed().toStdString());
        list.close();
        list.remove();
    }
    QString said;
    const std::string folder = utf8(EPasta->text());
    // The summary workbook is written whenever a writer is available, even with CPlanilha
    // unchecked. Its rows go from resumo.csv to the sheet one by one.
    if (workbookWriterAvailable()) {
        int failures = 0;
        try {
            StreamedSheetWriter summary(joinPath(folder, "resumo.xlsx"), kSummarySheetName,
                                        kSummaryHeadingRows);
            forEachSummaryRow(joinPath(folder, "resumo.csv"),
                              [&](const WorkbookRow& row) { summary.addRow(row); });
            summary.finish();
        } catch (const std::exception&) {
            ++failures;
        }
        if (CPlanilha->isChecked())
            for (const std::string& report : reports) {
                const QFileInfo html(text(report));
                // The summary is among the reports to print, but its workbook was already made
                // above from the CSV.
                if (html.fileName() == QStringLiteral("resumo.html"))
                    continue;
                // Caught for each report, so one that fails is counted and the next ones are still
                // written. completeBaseName() drops only the last suffix: "12.ana.html" becomes
                // "12.ana.xlsx" in the same folder.
                try {
                    writeWorkbook(reportWorkbookFromFile(report),
                                  utf8(html.dir().filePath(html.completeBaseName() +
                                                           QStringLiteral(".xlsx"))));
                } catch (const std::exception&) {
                    ++failures;
                }
            }
        if (failures > 0)
            said += QStringLiteral(" %1 planilhas não foram gravadas.").arg(failures);
    }
    // The list may have been requested for the workbooks alone, so having reports does not mean
    // PDFs are wanted.
    if (!CPdf->isChecked())
        return said;
    // The printing below does not look at cancel_, so the button is disabled before it starts. The
    // progress bar is used again, now counting documents.
    BCancelar->setEnabled(false);
    const std::vector<std::string> failures =
        renderReportsToPdf(reports, [this](int done, int total) {
            Progresso->setMaximum(total);
            Progresso->setValue(done);
            LProgresso->setText(QStringLiteral("Gravando os PDF: %1 de %2").arg(done).arg(total));
        });
    if (failures.empty())
        return said + QStringLiteral(" PDF gravados: %1.").arg(reports.size());
    // Only the first failure is quoted, to keep the line short; the number covers them all.
    return said + QStringLiteral(" %1 PDF não foram gravados: %2")
                      .arg(failures.size())
                      .arg(text(failures.front()));
}

// With no choices the row is hidden and the current text is empty, and that is what the preview
// and the request then pass on.
void BatchDialog::refreshChoices() {
    CCalculo->clear();
    for (std::string_view choice : calculatorChoices(utf8(EModelo->text())))
        CCalculo->addItem(text(std::string(choice)));
    form_->setRowVisible(CCalculo, CCalculo->count() > 0);
}

// Cancel is the opposite of the rest: usable only while the inputs are locked. BAbrirPasta is left
// alone because it depends on the outcome, and calcular() and showOutcome() set it.
void BatchDialog::setInputsEnabled(bool enabled) {
    for (QWidget* input : std::initializer_list<QWidget*>{EModelo, EPlanilha, EPasta, CCalculo,
                                                          CPdf, CPlanilha, CDemonstrativo, BModelo,
                                                          BPlanilha, BPasta, BCalcular, BFechar})
        input->setEnabled(enabled);
    BCancelar->setEnabled(!enabled);
    // Has to follow the loop, which would otherwise enable the option without a workbook writer.
    CPlanilha->setEnabled(enabled && workbookWriterAvailable());
}

} // namespace quorvel::ui
