/*
 * Fits the shared purge wizard to month-by-month court tables. The window's caption, compared as
 * exact text, decides which table file goes into the index grid, so it has to be set before a
 * table is chosen. The choice is made in beforeSaldo and again after a file has been opened.
 */
#include "purge/state_monthly_wizard.h"

#include "common/file_io.h"
#include "common/grid_file.h"
#include "purge/monthly_report.h"
#include "purge/purge_backups.h"
#include "shell/workspace.h"

namespace quorvel {

StateMonthlyWizard::StateMonthlyWizard(WindowContext& context)
    : PurgeWizard(context, kCaptionDesign, PurgeVariant::monthByMonth(),
                  {abrirpoupxstj, Abrirbackstj, Abrir1_Click}) {
    Button3.visible = false;
    SpeedButton8.visible = true;
    SpeedButton18.caption = "Abrir Backup";
}

void StateMonthlyWizard::FormShow() {
    PurgeWizard::FormShow();
    const bool minas = caption == kCaptionMinas;
    Cencoge.visible = minas;
    Cencogeexp.visible = minas;
    if (!minas)
        Cencoge.checked = false;
}

std::string StateMonthlyWizard::chosenTable() const {
    if (caption == kCaptionSaoPaulo)
        return "tjsp.tab";
    if (caption == kCaptionMinas)
        return Cencoge.checked ? "tjmg.tab" : "tjmg1.tab";
    return "";
}

void StateMonthlyWizard::indicesab() {
    const std::string table = chosenTable();
    // The design and PR captions choose no table, so the grid keeps what it holds and no message
    // appears.
    if (table.empty())
        return;
    const std::string path = context_.dataPath(table);
    if (!fileExists(path)) {
        context_.ui.message("tabela inexistente - faça a atualização das tabelas");
        return;
    }
    context_.indexTables.reload(table);
}

void StateMonthlyWizard::writeReport() {
    impxMensal(*this, context_.mainWindow);
}

void StateMonthlyWizard::afterReport() {
    writeMonthlyBackup(context_.mainWindow);
}

void StateMonthlyWizard::SpeedButton5Click(const std::string& path) {
    PurgeWizard::SpeedButton5Click(path);
    // Must follow the base call, so that the table is chosen from the controls as they stand after
    // opening.
    indicesab();
}

} // namespace quorvel
