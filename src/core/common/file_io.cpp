#include "common/file_io.h"

#include "common/errors.h"
#include "common/folder_lock.h"
#include "common/paths.h"
#include "common/recomputable_file.h"
#include "common/staged_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quorvel {
namespace fs = std::filesystem;

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(toPath(path), ec);
}

bool directoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(toPath(path), ec);
}

std::string readFileBytes(const std::string& path) {
    // A folder opens as a stream on some systems and reports an absurd size.
    std::error_code ec;
    if (fs::is_directory(toPath(path), ec))
        throw FileError("Não foi possível ler " + path + ": é uma pasta, não um arquivo");
    std::ifstream in(toPath(path), std::ios::binary);
    if (!in)
        throw FileError("Não foi possível abrir o arquivo " + path);
    std::string bytes;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0, std::ios::beg);
        in.read(bytes.data(), size);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        throw FileError("Erro ao ler o arquivo " + path);
    return bytes;
}

namespace {

#ifdef _WIN32
using NativeFile = int;
NativeFile createNew(const fs::path& path) {
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
bool writeAll(NativeFile file, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const int written = ::_write(file, bytes.data(), chunk);
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
bool syncAndClose(NativeFile file, bool force) {
    const bool synced = !force || ::_commit(file) == 0;
    return ::_close(file) == 0 && synced;
}
void syncFolder(const fs::path&) {}
#else
using NativeFile = int;
NativeFile createNew(const fs::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
bool writeAll(NativeFile file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
bool syncAndClose(NativeFile file, bool force) {
    const bool synced = !force || ::fsync(file) == 0;
    return ::close(file) == 0 && synced;
}
// Makes the renames themselves durable.
void syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}
#endif

constexpr std::string_view kTemporaryPrefix = "~qv";
constexpr std::string_view kTemporarySuffix = ".tmp";

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A random number for a temporary file's name. The batch writes from several threads at once,
// and a random device is not made to be called from two; one device per thread (thread_local)
// crashes MinGW's programs when a thread ends, so the threads take turns.
unsigned temporaryNumber() {
    static std::mutex guard;
    static std::random_device random;
    const std::lock_guard lock(guard);
    return random();
}

// Writes the bytes to a new temporary file beside target and, when force is set, forces them
// to the disk; the temporary's path. Its name is short and does not depend on the target's, so a
// target name near the file system's limit can still be written.
fs::path writeTemporary(const fs::path& target, std::string_view bytes, const std::string& path,
                        bool force = true) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name(kTemporaryPrefix);
        name += std::to_string(100000 + temporaryNumber() % 900000);
        name += kTemporarySuffix;
        const fs::path temporary = target.parent_path() / name;
        const NativeFile file = createNew(temporary);
        if (file < 0) {
            if (errno == EEXIST)
                continue;
            throw FileError("Não foi possível criar o arquivo " + path);
        }
        const bool written = writeAll(file, bytes);
        if (!syncAndClose(file, force) || !written) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw FileError("Erro ao gravar o arquivo " + path);
        }
        return temporary;
    }
    throw FileError("Não foi possível criar o arquivo " + path);
}

} // namespace

std::string writeTemporaryBeside(const std::string& path, std::string_view bytes) {
    return pathText(writeTemporary(toPath(path), bytes, path));
}

void syncFolderEntries(const std::string& folder) {
    syncFolder(toPath(folder));
}

bool isTemporaryFileName(std::string_view name) {
    if (name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix) &&
        allDigits(name.substr(kTemporaryPrefix.size(),
                              name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size())))
        return true;
    // Earlier versions wrote NAME.tmpNNNNNN beside the target.
    const std::size_t tmp = name.rfind(".tmp");
    return tmp != std::string_view::npos && tmp > 0 && name.size() - tmp - 4 <= 6 &&
           allDigits(name.substr(tmp + 4));
}

std::vector<std::string> removeStaleTemporaryFiles(const std::string& folder,
                                                   std::chrono::seconds minimumAge) {
    std::vector<std::string> removed;
    if (fileExists(joinPath(folder, std::string(kReplacementJournal)))) {
        try {
            const FolderLock lock(folder);
            finishInterruptedReplacement(folder);
        } catch (const FileError&) {
            // Left for the next start; its temporaries stay below.
        }
    }
    std::vector<std::string> journalled;
    for (const JournalEntry& entry : readReplacementJournal(folder))
        journalled.push_back(entry.temporary);
    std::error_code ec;
    fs::directory_iterator entries(toPath(folder), ec);
    if (ec)
        return removed;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : entries) {
        const std::u8string name8 = entry.path().filename().u8string();
        const std::string name(name8.begin(), name8.end());
        if (!isTemporaryFileName(name) || !entry.is_regular_file(ec) ||
            std::find(journalled.begin(), journalled.end(), name) != journalled.end())
            continue;
        const auto written = entry.last_write_time(ec);
        if (ec || now - written < minimumAge)
            continue;
        if (fs::remove(entry.path(), ec))
            removed.push_back(name);
    }
    return removed;
}

namespace {

// Puts a file that is not forced to the disk in the target's place. Renaming over an existing
// file makes ext4 start writing the new one out at once, about half a millisecond per file,
// which a file the program recomputes need not pay: the two names are exchanged, which is as
// atomic for a reader, and the old file, now under the temporary name, removed. Anything but a
// plain file in the target's place, or no exchange (another file system, Windows), gets the
// plain rename.
void putInPlaceUnforced(const fs::path& temporary, const fs::path& target, std::error_code& ec) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    std::error_code ignored;
    if (fs::symlink_status(target, ignored).type() == fs::file_type::regular &&
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        // Should the old file stay, it is a stale temporary that start-up clears.
        fs::remove(temporary, ignored);
        return;
    }
#endif
    fs::rename(temporary, target, ec);
}

// Temporary, then rename over the target; force: the file and the folder entry reach the disk
// before the call returns.
void replaceFile(const std::string& path, std::string_view bytes, bool force) {
    const fs::path target = toPath(path);
    const fs::path temporary = writeTemporary(target, bytes, path, force);
    std::error_code ec;
    if (force)
        fs::rename(temporary, target, ec);
    else
        putInPlaceUnforced(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw FileError("Erro ao gravar o arquivo " + path);
    }
    if (force)
        syncFolder(target.parent_path());
}

} // namespace

void writeFileAtomic(const std::string& path, std::string_view bytes) {
    replaceFile(path, bytes, true);
}

void writeRecomputableFile(const std::string& path, std::string_view bytes) {
    replaceFile(path, bytes, false);
}

void requireFileSizeAtMost(const std::string& path, long long maxBytes) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(
        std::filesystem::path(std::u8string(path.begin(), path.end())), ec);
    if (!ec && size > static_cast<std::uintmax_t>(maxBytes))
        throw FileError("O arquivo " + path + " é grande demais e não foi lido.");
}

bool removeFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(toPath(path), ec);
}

bool forceDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(toPath(path), ec);
    return directoryExists(path);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    const char last = folder.back();
    if (last == '/' || last == static_cast<char>(fs::path::preferred_separator))
        return folder + name;
    return folder + static_cast<char>(fs::path::preferred_separator) + name;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

} // namespace quorvel
