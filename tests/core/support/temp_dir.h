#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away. Paths are UTF-8 text, as the core takes them.
#include "common/folder_lock.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace quorvel::test {

// Every byte of a file; a missing file reads as empty.
inline std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// UTF-8 text as a path and back (a plain std::string would be read in the ANSI code page on
// Windows, and a name with accents would become another name).
inline std::filesystem::path utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
inline std::string utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("quorvel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& root() const { return path_; }
    std::string path() const { return utf8Text(path_); }
    // path + the separator + relative, with the platform's separators throughout (a
    // backslash on Windows, as the program joins its paths).
    std::string path(std::string_view relative) const {
        return utf8Text((path_ / utf8Path(relative)).make_preferred());
    }

    // Writes the bytes to a file below the folder, creating its folders.
    void write(std::string_view relative, std::string_view bytes) const {
        const std::filesystem::path file = path_ / utf8Path(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(std::string_view relative) const {
        return readWholeFile(path_ / utf8Path(relative));
    }
    bool exists(std::string_view relative) const {
        return std::filesystem::exists(path_ / utf8Path(relative));
    }

private:
    std::filesystem::path path_;
};

// Copies every file below `from` into `to` (created as needed), replacing what is there. (The
// library's recursive copy refuses an existing target folder on MinGW, and its copy_file takes
// two files of the same size and time there for one.)
inline void copyTree(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    const auto copyOne = [](const fs::path& source, const fs::path& target) {
        fs::create_directories(target.parent_path());
        std::ifstream in(source, std::ios::binary);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
    };
    if (fs::is_regular_file(from)) {
        copyOne(from, to);
        return;
    }
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from))
        if (entry.is_regular_file())
            copyOne(entry.path(), to / entry.path().lexically_relative(from));
}

// Every regular file of the folder (UTF-8 name -> bytes); sub-folders appear as "<dir>". The
// folder's lock file, which only Windows keeps beside the tables, is left out.
inline std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::u8string name8 = entry.path().filename().u8string();
        const std::string name(name8.begin(), name8.end());
        if (name == kFolderLockFile)
            continue;
        if (entry.is_directory()) {
            contents[name] = "<dir>";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        contents[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return contents;
}

} // namespace quorvel::test
