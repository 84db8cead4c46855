#pragma once
// "Cálculo em lote...": a model calculation (of a wizard that takes savers; for a kind several
// wizards open, the wizard chosen), a spreadsheet of savers, a preview of the first rows as the
// batch understands them (refused rows with their reasons), the output folder, whether PDFs are
// written too, "Calcular" with a progress bar, count and time left, "Cancelar" (what is
// finished stays), then the summary and "Abrir pasta". The batch itself is the core's
// (batch/batch_run.h), run on a thread of its own so the window stays responsive; the PDFs are
// written afterwards by one report view of this program.
#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace quorvel {
struct BatchProgress;
struct BatchOutcome;
} // namespace quorvel

namespace quorvel::ui {

class BatchDialog : public QDialog {
    Q_OBJECT
public:
    BatchDialog(std::string dataDirectory, QWidget* parent = nullptr);
    ~BatchDialog() override;

    QLineEdit* EModelo;
    QLineEdit* EPlanilha;
    QLineEdit* EPasta;
    // The wizard opening the model, for a kind several wizards open (hidden otherwise).
    QComboBox* CCalculo;
    // "Gravar também os PDF": one per saver and the summary's.
    QCheckBox* CPdf;
    // "Gravar também as planilhas": each saver's report as a workbook (resumo.xlsx is always
    // written when the program writes spreadsheets).
    QCheckBox* CPlanilha;
    // "Incluir o demonstrativo do débito" in every report, whatever the model says.
    QCheckBox* CDemonstrativo;
    // The "..." buttons that choose each of them.
    QPushButton* BModelo;
    QPushButton* BPlanilha;
    QPushButton* BPasta;
    QTableWidget* Previa;
    QLabel* LPrevia;
    QProgressBar* Progresso;
    QLabel* LProgresso;
    QPushButton* BCalcular;
    QPushButton* BCancelar;
    QPushButton* BAbrirPasta;
    QPushButton* BFechar;

    // Rebuilds the preview from the model and the spreadsheet chosen.
    void refreshPreview();
    // "Calcular": starts the batch; false (with the reason shown) when it cannot start.
    bool calcular();
    // "Cancelar": no new row is started; the rows started are finished and written.
    void cancelar();
    // True while the batch runs.
    bool running() const { return worker_ != nullptr; }

signals:
    // Emitted from the batch's thread; delivered on the window's.
    void progressed(long long finished, long long refused, long long total);
    void batchFinished(long long computed, long long refused, bool cancelled, QString failure);
    // The outcome is shown and the PDFs, when asked for, are written.
    void outcomeShown();

protected:
    void reject() override;

private:
    void showProgress(long long finished, long long refused, long long total);
    void showOutcome(long long computed, long long refused, bool cancelled, const QString& failure);
    void setInputsEnabled(bool enabled);
    // The choices of the model's kind in CCalculo.
    void refreshChoices();
    // resumo.xlsx, and the workbooks and PDFs of the reports the batch listed when asked for;
    // returns what to add to the summary line.
    QString writeWorkbooksAndPdfs();

    QFormLayout* form_;
    std::string dataDirectory_;
    std::string reportList_; // the reports written; empty without PDFs or workbooks
    std::atomic<bool> cancel_{false};
    std::unique_ptr<std::thread> worker_;
    QElapsedTimer clock_;
};

} // namespace quorvel::ui
