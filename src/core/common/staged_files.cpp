/*
 * Replaces several files of a folder as a group, under the folder's lock. Each file is first
 * staged as a temporary beside its target; the commit checks the targets again, writes a journal
 * when there is more than one file, and renames the temporaries in order. The journal goes last,
 * so one found in the folder means unfinished renames, which the next StagedFiles for that folder
 * completes before it stages anything.
 */
#include "common/staged_files.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"

#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace quorvel {

namespace fs = std::filesystem;

namespace {

std::string journalPath(const std::string& folder) {
    return joinPath(folder, std::string(kReplacementJournal));
}

// The longest file name the folder's file system takes.
std::size_t nameLimit([[maybe_unused]] const fs::path& folder) {
#ifdef _WIN32
    return 255; // UTF-16 units
#else
    // pathconf gives -1 both for no limit and for an error; 255 serves for either. A bare file
    // name has an empty parent, which means the current folder.
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
#endif
}

// Counted in the unit of nameLimit: UTF-16 units on Windows, bytes elsewhere, where "é" in UTF-8
// counts as two.
std::size_t nameLength(const fs::path& name) {
#ifdef _WIN32
    return name.wstring().size();
#else
    return name.native().size();
#endif
}

// One line per rename: temporary TAB target, names in UTF-8.
std::string journalText(const std::vector<JournalEntry>& entries) {
    std::string text;
    for (const JournalEntry& entry : entries)
        text += entry.temporary + "\t" + entry.target + "\r\n";
    return text;
}

} // namespace

std::vector<JournalEntry> readReplacementJournal(const std::string& folder) {
    std::vector<JournalEntry> entries;
    const std::string path = journalPath(folder);
    if (!fileExists(path))
        return entries;
    std::string text;
    try {
        text = readFileBytes(path);
    } catch (const FileError&) {
        return entries;
    }
    for (const std::string& line : splitLines(text)) {
        const std::size_t tab = line.find('\t');
        // A line without a tab names no rename and is skipped.
        if (tab != std::string::npos)
            entries.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return entries;
}

std::vector<std::string> finishInterruptedReplacement(const std::string& folder) {
    std::vector<std::string> replaced;
    const std::vector<JournalEntry> entries = readReplacementJournal(folder);
    for (const JournalEntry& entry : entries) {
        const std::string temporary = joinPath(folder, entry.temporary);
        const std::string target = joinPath(folder, entry.target);
        // Renamed before the kill: nothing left to do for it.
        if (!fileExists(temporary))
            continue;
        std::error_code ec;
        fs::rename(toPath(temporary), toPath(target), ec);
        // The journal is still in place here, so a later call can try again; it passes over the
        // entries already renamed because their temporaries are gone.
        if (ec)
            throw FileError("Não foi possível concluir a substituição interrompida do arquivo " +
                            target);
        replaced.push_back(target);
    }
    // The renames are synced before the journal is removed; in the other order a power cut could
    // lose a rename together with the record of it.
    syncFolderEntries(folder);
    removeFile(journalPath(folder));
    return replaced;
}

void requireReplaceableTarget(const std::string& path) {
    const fs::path target = toPath(path);
    if (nameLength(target.filename()) > nameLimit(target.parent_path()))
        throw FileError("O nome do arquivo " + path +
                        " é longo demais para o sistema de arquivos; nada foi substituído");
    std::error_code ec;
    // symlink_status looks at a link itself, not at what it points to, so a link is refused even
    // when it leads to a plain file. A status that cannot be read is neither of the two accepted
    // types and is refused as well.
    const fs::file_type type = fs::symlink_status(target, ec).type();
    if (type != fs::file_type::not_found && type != fs::file_type::regular)
        throw FileError("O arquivo " + path +
                        " não pode ser substituído: em seu lugar há uma pasta, um atalho ou "
                        "outro tipo de arquivo; nada foi substituído");
}

// The lock is taken in the initializer list, before the body runs, because
// finishInterruptedReplacement expects its caller to hold it.
StagedFiles::StagedFiles(const std::string& folder) : folder_(folder), lock_(folder) {
    if (fileExists(journalPath(folder_)))
        finishInterruptedReplacement(folder_);
}

StagedFiles::~StagedFiles() {
    // After a full commit the list is empty and nothing is removed. The lock member is destroyed
    // only after this body, so the clean-up still runs under it.
    for (const Staged& staged : staged_)
        removeFile(staged.temporary);
}

void StagedFiles::stage(const std::string& name, std::string_view bytes) {
    const std::string target = joinPath(folder_, name);
    // Checked before the write, so a refused target leaves no temporary behind.
    requireReplaceableTarget(target);
    staged_.push_back({name, writeTemporaryBeside(target, bytes)});
}

std::vector<std::string> StagedFiles::commit() {
    // A target may have changed since it was staged. All are checked before the journal and the
    // first rename, so a refusal here leaves every target as it was.
    for (const Staged& staged : staged_)
        requireReplaceableTarget(joinPath(folder_, staged.name));
    // One rename is atomic by itself; several need the journal.
    const bool journalled = staged_.size() > 1;
    if (journalled) {
        std::vector<JournalEntry> entries;
        // The journal holds bare file names, as the reader joins them to the folder again.
        for (const Staged& staged : staged_)
            entries.push_back({pathText(toPath(staged.temporary).filename()), staged.name});
        writeFileAtomic(journalPath(folder_), journalText(entries));
    }
    std::vector<std::string> replaced;
    // Taken out of the member so that, if a later rename fails, the destructor does not delete
    // temporaries the journal still needs.
    std::vector<Staged> pending = std::move(staged_);
    staged_.clear();
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const std::string target = joinPath(folder_, pending[i].name);
        std::error_code ec;
        fs::rename(toPath(pending[i].temporary), toPath(target), ec);
        // Say the second of three renames fails: the first target is already new, so the journal
        // stays, and finishing it skips the first entry and renames the other two.
        if (ec) {
            std::string message = "Erro ao gravar o arquivo " + target;
            if (replaced.empty()) {
                // With nothing replaced the whole commit is called off: the journal must not carry
                // it out later, and the list goes back to the member so the destructor removes the
                // temporaries.
                if (journalled)
                    removeFile(journalPath(folder_));
                staged_ = std::move(pending);
                throw FileError(message + "; nenhum arquivo foi substituído");
            }
            // The journal and the temporaries stay: the next start finishes the renames.
            message += "; já foram substituídos: ";
            for (std::size_t k = 0; k < replaced.size(); ++k)
                message += (k ? ", " : "") + replaced[k];
            throw FileError(message + "; os demais serão substituídos na próxima abertura");
        }
        replaced.push_back(target);
    }
    syncFolderEntries(folder_);
    if (journalled)
        removeFile(journalPath(folder_));
    return replaced;
}

} // namespace quorvel
