#pragma once
// The line-by-line backups of the "Poupança Diária" wizard (temp2diaria.back, layout D) and of
// the state wizard (tempsp.back, layout S) and their earlier-version calculation files (".e12"):
// writing the daily backup, saving a backup as ".e12", opening ".e12" files and the backups,
// and the wizards' "Novo". Windows-1252 text, one item per line.
#include <string>

namespace quorvel {

class Workspace;

// Writes temp2diaria.back in the data directory (marker "Vers 1.22") from DailyWizard and sets the
// main window's marker Edit1 to "diaria". The wizard calls it on reaching its last page.
// Throws FileError when the file cannot be written.
void writeDailyBackup(Workspace& ws);

// The backup "Salvar1Click" copies: temp2diaria.back while Edit1 reads "diaria", else
// temp2.back; empty when that file does not exist (the button then does nothing, so the front
// end asks for no file name).
std::string Salvar1Source(const Workspace& ws);
// "Para Salvar o Cálculo Clique Aqui" once the file name is known: copies the backup to path,
// replacing it. "Erro ao copiar " + source + " para " + path on failure; a successful copy of
// the daily backup clears Edit1.
void Salvar1Click(Workspace& ws, const std::string& path);

// "Abrir" of DailyWizard and StateDebtWizard and "Versões anteriores" > "Poupança Diária" or
// "Débitos Judiciais São Paulo e ENCOGE" once the file name is known. A file of the state wizard
// (first line "estados") is read as layout S into StateDebtWizard, which is then shown with
// t0001.tab in the index grid; any other file loads viduvida13.tab, shows DailyWizard and reads
// layout D ("Vers 1.2", "Vers 1.21" or "Vers 1.22"). Then the header and footer files go to
// DailyWizard's memos. A file listing more plans than the window is refused with a message.
// Throws FileError when the file cannot be read, ConversionError on a count line that is not a
// number (what was read stays). The file is only read.
void Abrir1Click(Workspace& ws, const std::string& path);

// "Abrir último Backup" of DailyWizard: reads temp2diaria.back into DailyWizard. A backup that
// lists more plans than the wizard is refused and deleted.
void Abrirback(Workspace& ws);
// "Abrir Backup" of StateDebtWizard: t0001.tab into the index grid, then tempsp.back (layout
// S, first line "estados") into StateDebtWizard. Nothing when the file is missing.
void Abrirback2(Workspace& ws);

// The state wizard's backup, tempsp.back, which only earlier versions wrote; empty when it does
// not exist (the save button then does nothing and asks for no file name).
std::string SalvarspSource(const Workspace& ws);
// "Para Salvar o Cálculo Clique Aqui" of StateDebtWizard once the file name is known: copies
// tempsp.back to path, replacing it; "Erro ao copiar " + source + " para " + path on failure.
void SalvarspClick(Workspace& ws, const std::string& path);

// "Novo" of DailyWizard: a fresh calculation.
void abrirpoupx(Workspace& ws);
// "Novo" of StateDebtWizard: a fresh calculation on t0001.tab, the wizard shown.
void DbitosJudiciaisSoPaulo2Click(Workspace& ws);

// --- The month-by-month state wizard (layout M) and the federal-court wizard (layout F) ---

// temp2.back (marker "Vers 1.22", layout M) from StateMonthlyWizard, written by its "Finalizar".
void writeMonthlyBackup(Workspace& ws);
// tempjf.back (marker "Vers 1.2", layout F) from FederalCourtWizard (the wizard's salvarx).
void writeFederalBackup(Workspace& ws);
// "Para Salvar o Cálculo Clique Aqui" of FederalCourtWizard once the file name is known: copies
// tempjf.back to the ".ejf" path; nothing when the backup does not exist (SalvarjfSource empty).
std::string SalvarjfSource(const Workspace& ws);
void Salvarjf(Workspace& ws, const std::string& path);

// "Abrir" of StateMonthlyWizard and the "Versões anteriores" items for São Paulo and MG month by
// month: loads tjmg.tab, shows the wizard and reads layout M ("Vers 1.2" or "Vers 1.22"), then
// the header and footer files. The caller then lets the wizard choose its table (indicesab).
// An "estados" file belongs to the state judicial-debt wizard.
void Abrir1_Click(Workspace& ws, const std::string& path);
// "Abrir" of FederalCourtWizard and "Versões anteriores" > "Justiça Federal": loads jf.tab,
// shows the wizard and reads layout F ("Vers 1.2"), then the header and footer files.
void Abrirjf_Click(Workspace& ws, const std::string& path);
// "Abrir Backup" of the two wizards: temp2.back and tempjf.back. A backup that lists more plans
// than the wizard is refused and deleted.
void Abrirbackstj(Workspace& ws);
void Abrirbacksjf(Workspace& ws);
// "Novo" of the two wizards (temp2.back deleted for the month-by-month one).
void abrirpoupxstj(Workspace& ws);
void abrirpoupxjf(Workspace& ws);

// Files of this kind larger than this are refused: a real one is a few dozen kilobytes.
constexpr long long kMaxBackupBytes = 64LL * 1024 * 1024;

} // namespace quorvel
