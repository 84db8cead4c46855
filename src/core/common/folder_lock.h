#pragma once
// An exclusive advisory lock on a data folder: the programs that replace its tables and its
// provenance file (tabelas.ini) take it around their read-modify-write, so two imports or an
// import and an install into one folder run one after the other instead of mixing.
//
// tabelas.ini itself cannot carry the lock: every write replaces it by a rename, and a second
// program would lock the new file while the first still held the old one. On Linux the lock is
// flock on the folder itself; on Windows, whose folders take no byte-range lock, LockFileEx on
// kFolderLockFile beside the tables, a file that is never replaced.
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr std::string_view kFolderLockFile = "~qvpasta.lck";

class FolderLock {
public:
    // Waits until no other program holds the folder's lock. Throws FileError when the folder
    // cannot be opened or locked.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int handle_ = -1;
#endif
};

} // namespace quorvel
