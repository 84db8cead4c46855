#pragma once
// A fresh empty folder under the system's temporary folder, removed with everything in it when
// the test ends.
#include "common/file_io.h"

#include <filesystem>
#include <map>
#include <random>
#include <string>

namespace quorvel::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("quorvel-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Every regular file of the folder (UTF-8 name -> bytes); sub-folders appear as "<dir>".
inline std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::u8string name8 = entry.path().filename().u8string();
        const std::string name(name8.begin(), name8.end());
        if (entry.is_directory()) {
            contents[name] = "<dir>";
            continue;
        }
        const std::u8string path8 = entry.path().u8string();
        contents[name] = readFileBytes(std::string(path8.begin(), path8.end()));
    }
    return contents;
}

} // namespace quorvel::testing
