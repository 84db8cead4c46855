/*
 * Holds one exclusive lock for the life of a FolderLock object: the constructor waits for it and
 * the destructor gives it up, so the caller's scope bounds its read-modify-write. Both platform
 * branches keep the open handle in handle_, and a failure to open or to lock ends in FileError.
 */
#include "common/folder_lock.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quorvel {

#ifdef _WIN32

FolderLock::FolderLock(const std::string& folder) {
    const std::wstring path = toPath(joinPath(folder, std::string(kFolderLockFile))).wstring();
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw FileError("Não foi possível travar a pasta de dados " + folder);
    OVERLAPPED whole{};
    // Without LOCKFILE_FAIL_IMMEDIATELY the call waits for the holder. A constructor that throws
    // gets no destructor call, so the handle is closed here first.
    if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
        ::CloseHandle(file);
        throw FileError("Não foi possível travar a pasta de dados " + folder);
    }
    handle_ = file;
}

FolderLock::~FolderLock() {
    // The unlocked range must match the locked one: one byte from offset 0.
    OVERLAPPED whole{};
    ::UnlockFileEx(static_cast<HANDLE>(handle_), 0, 1, 0, &whole);
    ::CloseHandle(static_cast<HANDLE>(handle_));
}

#else

FolderLock::FolderLock(const std::string& folder) {
    handle_ = ::open(toPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle_ < 0)
        throw FileError("Não foi possível travar a pasta de dados " + folder);
    int result;
    // A signal can end the wait with EINTR; that is no refusal, so it starts again.
    do
        result = ::flock(handle_, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(handle_);
        throw FileError("Não foi possível travar a pasta de dados " + folder);
    }
}

FolderLock::~FolderLock() {
    // Closing the folder releases the lock.
    ::close(handle_);
}

#endif

} // namespace quorvel
