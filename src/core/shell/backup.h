#pragma once
// The "Poupança Diária" wizard's line-by-line backup (temp2diaria.back) and its earlier-version
// calculation files (".e12"): writing the backup, saving it as ".e12", opening ".e12" files and
// the backup, and the wizard's "Novo". Windows-1252 text, one item per line.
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

// "Abrir" of DailyWizard and "Versões anteriores" > "Poupança Diária" once the file name is known:
// loads viduvida13.tab, shows DailyWizard and reads layout D ("Vers 1.2", "Vers 1.21" or
// "Vers 1.22"), then the header and footer files. A file of the state wizard ("estados") is
// refused with a message: that wizard cannot hold it yet. Throws FileError when the file cannot
// be read, ConversionError on a count line that is not a number (what was read stays).
void Abrir1Click(Workspace& ws, const std::string& path);

// "Abrir último Backup" of DailyWizard: reads temp2diaria.back into DailyWizard. A backup that
// lists more plans than the wizard is refused and deleted.
void Abrirback(Workspace& ws);
// "Abrir Backup" of StateDebtWizard (tempsp.back, layout "estados").
void Abrirback2(Workspace& ws);

// "Novo" of DailyWizard: a fresh calculation.
void abrirpoupx(Workspace& ws);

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
