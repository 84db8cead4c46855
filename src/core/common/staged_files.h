#pragma once
// Several files of one folder replaced together (a table, its kept previous version and
// tabelas.ini; the tables of a package): each is first written in full to a temporary beside
// its target and forced to the disk (stage); when every one is staged, every target is checked
// (commit): a folder, a link or anything but a plain file in a target's place, or a name longer
// than the file system takes, replaces nothing. Only then are they renamed over their targets,
// one after the other, a journal in the folder naming every rename: a program killed between
// two renames leaves the journal, and the next replacement in that folder or the next start
// (removeStaleTemporaryFiles) finishes them, so the folder never keeps half new, half old
// tables.
#include "common/folder_lock.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

inline constexpr std::string_view kReplacementJournal = "~qvtrocas.jrn";

// One rename of a journal: names inside its folder.
struct JournalEntry {
    std::string temporary;
    std::string target;
};

// The renames the journal in folder names; empty when there is none (or it cannot be read).
std::vector<JournalEntry> readReplacementJournal(const std::string& folder);

// Finishes the replacement a killed program left in folder: every temporary its journal names
// that is still there is renamed over its target, then the journal is removed; the targets
// replaced. The caller holds the folder's lock. Throws FileError, the journal kept, when a
// rename fails.
std::vector<std::string> finishInterruptedReplacement(const std::string& folder);

// Throws FileError (naming path, "nada foi substituído") when path cannot be replaced by a
// rename: something other than a plain file is in its place (a folder, a link, a device), or its
// name is longer than the folder's file system takes. A missing file can be created.
void requireReplaceableTarget(const std::string& path);

class StagedFiles {
public:
    // Holds folder's lock (FolderLock) while the object lives and first finishes a replacement
    // a killed program left there. Throws FileError.
    explicit StagedFiles(const std::string& folder);
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    // Removes the temporaries of files not committed.
    ~StagedFiles();

    // Writes the temporary of the file named name in the folder. Throws FileError (naming the
    // file) when it cannot be written or cannot replace what is there.
    void stage(const std::string& name, std::string_view bytes);
    // Renames every staged file over its target; the paths replaced, in order. Throws FileError
    // naming the file that failed: before the first rename nothing is replaced; a rename that
    // fails after the checks (a disk error) keeps the journal, which the next start finishes.
    std::vector<std::string> commit();

private:
    struct Staged {
        std::string name;
        std::string temporary; // path
    };
    std::string folder_;
    FolderLock lock_;
    std::vector<Staged> staged_;
};

} // namespace quorvel
