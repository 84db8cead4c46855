/*
 * Converts between package bytes and a list of files, walking the lines through LineReader in both
 * directions. parsePackage refuses nothing and only marks a file left without its end line, so
 * callers must check the result. buildPackage throws on a bad name or on a line that would end a
 * file early, and closes the heading with the count that announcedFileCount reads.
 */
#include "updater/package.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "updater/file_name.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr std::string_view kEndOfFile = "*";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFileCountLabel = " - arquivos: ";

// Walks the lines of a text without copying it; CR LF, LF and a lone CR end a line, and a
// text ending in a line break has no extra empty line (as splitLines).
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ >= text_.size(); }

    std::string_view next() {
        const std::size_t start = position_;
        // With no line break left the search gives npos, which min turns into the end of the text,
        // so the last line needs no terminator.
        const std::size_t end = std::min(text_.find_first_of("\r\n", start), text_.size());
        position_ = end;
        if (position_ < text_.size()) {
            if (text_[position_] == '\r' && position_ + 1 < text_.size() &&
                text_[position_ + 1] == '\n')
                ++position_;
            ++position_;
        }
        return text_.substr(start, end - start);
    }

private:
    // Not owned: the text must outlive the reader and the lines it returns.
    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace

std::optional<std::size_t> announcedFileCount(std::string_view heading) {
    // The last label counts, since the free text of the heading may contain the same words.
    const std::size_t label = heading.rfind(kFileCountLabel);
    if (label == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = heading.substr(label + kFileCountLabel.size());
    // Nine digits at most keep stoul in range even where unsigned long has 32 bits: 999999999 is
    // below 4294967295.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return static_cast<std::size_t>(std::stoul(std::string(digits)));
}

Package parsePackage(std::string_view bytes) {
    Package package;
    LineReader lines(bytes);
    if (lines.atEnd())
        return package;
    package.heading = cp1252ToUtf8(lines.next());
    while (!lines.atEnd()) {
        PackageFile file;
        file.name = cp1252ToUtf8(lines.next());
        // The field starts out true, so it is cleared here and only the "*" line sets it again.
        file.terminated = false;
        while (!lines.atEnd()) {
            const std::string_view line = lines.next();
            if (line == kEndOfFile) {
                file.terminated = true;
                break;
            }
            // Blank lines are dropped only inside a file; where a name is expected, one gives a
            // file with an empty name.
            if (line.empty())
                continue;
            file.contents.append(line);
            file.contents.append(kLineEnd);
        }
        package.files.push_back(std::move(file));
    }
    return package;
}

std::string buildPackage(std::string_view heading, const std::vector<PackageFile>& files) {
    std::string bytes = utf8ToCp1252(heading);
    bytes.append(kFileCountLabel);
    bytes.append(std::to_string(files.size()));
    bytes.append(kLineEnd);
    for (const PackageFile& file : files) {
        const std::string name = utf8ToCp1252(file.name);
        // A character that Windows-1252 lacks does not survive the conversion there and back, so
        // the comparison catches a name that would be stored altered.
        if (!isPlainFileName(file.name) || cp1252ToUtf8(name) != file.name)
            throw FileError("O nome do arquivo " + file.name +
                            " não pode ser gravado no pacote (use um nome simples, sem pastas "
                            "nem caracteres fora do Windows-1252)");
        bytes.append(name);
        bytes.append(kLineEnd);
        LineReader lines(file.contents);
        while (!lines.atEnd()) {
            const std::string_view line = lines.next();
            if (line == kEndOfFile)
                throw FileError("O arquivo " + file.name +
                                " contém uma linha formada só por \"*\", que o pacote usa para "
                                "encerrar um arquivo; ele não pode entrar no pacote");
            bytes.append(line);
            bytes.append(kLineEnd);
        }
        bytes.append(kEndOfFile);
        bytes.append(kLineEnd);
    }
    return bytes;
}

} // namespace quorvel
