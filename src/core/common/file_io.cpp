#include "common/file_io.h"

#include "common/errors.h"
#include "common/paths.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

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

void writeFileAtomic(const std::string& path, std::string_view bytes) {
    const fs::path target = toPath(path);
    std::random_device random;
    fs::path temporary = target;
    temporary += ".tmp" + std::to_string(random() % 1000000);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw FileError("Não foi possível criar o arquivo " + path);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw FileError("Erro ao gravar o arquivo " + path);
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw FileError("Erro ao gravar o arquivo " + path);
    }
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
