/*
 * Turns the bytes of an index series, given as JSON or as delimited lines, into one entry per
 * month with its values still as text. readSeries first brings the bytes to UTF-8, then hands text
 * that opens with "[" to JsonReader and splits the rest into lines and fields. Both paths
 * recognise a month through parseSeriesMonth, so they accept the same date forms and yield the
 * same month numbers. Malformed input ends in a SeriesError that names the line, whereas
 * parseSeriesMonth and parseSeriesNumber report failure by their return value.
 */
#include "tables/series_reader.h"

#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/utf8.h"
#include "tables/currency_reforms.h"

#include <cctype>
#include <cmath>
#include <optional>

namespace quorvel {

namespace {

// Returns a view into the caller's text, which must outlive it. The casts to unsigned char matter
// because std::isspace is undefined for negative values, which accented bytes can be.
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string unquote(std::string_view field) {
    field = trim(field);
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = trim(field.substr(1, field.size() - 2));
    return std::string(field);
}

bool allDigits(std::string_view text) {
    // Empty counts as not numeric, so a missing part, as in "/1990" or ",5", is rejected by the
    // callers without a test of their own.
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Expects digits only and few of them: nothing here guards against overflow. parseSeriesMonth
// passes at most four, after allDigits.
int toInt(std::string_view digits) {
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// Gives at least one part, and an empty one between adjacent separators: "a;;b" is "a", "", "b".
// The parts are views into `text`.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    // A semicolon wins over a tab when a line has both. In this form an empty column stays as an
    // empty field, so later columns keep their position; runs of blanks in the form below collapse
    // instead.
    if (line.find(';') != std::string_view::npos || line.find('\t') != std::string_view::npos) {
        for (std::string_view part :
             split(line, line.find(';') != std::string_view::npos ? ';' : '\t'))
            fields.push_back(unquote(part));
        return fields;
    }
    // Blanks separate the columns; the month may also be followed by a comma.
    std::size_t end = 0;
    while (end < line.size() && line[end] != ',' && line[end] != ' ')
        ++end;
    fields.push_back(unquote(line.substr(0, end)));
    std::string_view rest = line.substr(end);
    while (!rest.empty()) {
        // A comma is skipped only while the month is the sole field, since later ones are decimal
        // commas: "01/1990, 1,5 2,5" gives "01/1990", "1,5", "2,5".
        while (!rest.empty() &&
               (rest.front() == ' ' || (rest.front() == ',' && fields.size() == 1)))
            rest.remove_prefix(1);
        if (rest.empty())
            break;
        const std::size_t blank = rest.find(' ');
        fields.push_back(unquote(rest.substr(0, blank)));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
    }
    return fields;
}

bool isValidUtf8(std::string_view bytes) {
    // The loop has no step of its own: decodeUtf8 moves `i` past each character it reads.
    for (std::size_t i = 0; i < bytes.size();)
        if (!decodeUtf8(bytes, i))
            return false;
    return true;
}

// The file's text as UTF-8: a byte-order mark selects UTF-8 or UTF-16, otherwise valid UTF-8
// stays and anything else is read as Windows-1252.
std::string decodeText(std::string_view bytes) {
    // The marks are tested before the validity check and are dropped, so that the first line
    // starts with its real text and a JSON list with its "[".
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (littleEndian || bytes.starts_with("\xFE\xFF")) {
        std::string text;
        // Starts after the two-byte mark and takes whole pairs; an odd last byte is ignored. In
        // big-endian order the bytes 00 31 give high 0x00 and low 0x31, the digit "1".
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const unsigned char low = bytes[littleEndian ? i : i + 1];
            const unsigned char high = bytes[littleEndian ? i + 1 : i];
            // Dates and numbers are ASCII; a surrogate pair of a note becomes two "?".
            const char32_t unit = static_cast<char32_t>(high << 8 | low);
            appendUtf8(text, unit >= 0xD800 && unit < 0xE000 ? U'?' : unit);
        }
        return text;
    }
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return cp1252ToUtf8(bytes);
}

std::string lineQuote(std::string_view text) {
    constexpr std::size_t kShown = 60;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown)
        shown += "...";
    return "\"" + shown + "\"";
}

// ---- JSON: just enough for a list of objects of texts and numbers.

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    std::vector<SeriesLine> readList() {
        skipBlanks();
        if (!consume('['))
            fail("o arquivo JSON deve ser uma lista de meses ([{\"data\": ..., \"valor\": ...}])");
        std::vector<SeriesLine> lines;
        skipBlanks();
        if (consume(']'))
            return finish(lines);
        for (;;) {
            skipBlanks();
            lines.push_back(readEntry());
            skipBlanks();
            if (consume(']'))
                return finish(lines);
            if (!consume(','))
                fail("esperava \",\" ou \"]\" na lista");
        }
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    // Counted from 1 and advanced by skipBlanks as it passes line breaks, so error messages match
    // the lines an editor shows.
    int line_ = 1;

    [[noreturn]] void fail(const std::string& what) const {
        throw SeriesError("Linha " + std::to_string(line_) + ": " + what + ".");
    }

    // Common end of an empty and a filled list: only blanks may follow the "]". Takes the list by
    // reference to move it out to the caller.
    std::vector<SeriesLine> finish(std::vector<SeriesLine>& lines) {
        skipBlanks();
        if (at_ != text_.size())
            fail("há texto depois do fim da lista");
        return std::move(lines);
    }

    void skipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) {
            if (text_[at_] == '\n')
                ++line_;
            ++at_;
        }
    }

    // Steps past `c` only when it is next; otherwise the position stays, so callers can try one
    // character after another.
    bool consume(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    SeriesLine readEntry() {
        SeriesLine entry;
        // Taken before the object is read, so an entry spread over several lines carries the line
        // of its "{".
        entry.line = line_;
        if (!consume('{'))
            fail("cada mês da lista deve ser um objeto {\"data\": ..., \"valor\": ...}");
        std::optional<std::string> date, value;
        skipBlanks();
        if (!consume('}')) {
            for (;;) {
                skipBlanks();
                std::string key = readString();
                skipBlanks();
                if (!consume(':'))
                    fail("esperava \":\" depois de \"" + key + "\"");
                skipBlanks();
                std::string item = readScalar();
                // Keys match in any case, so "Data" and "VALOR" work. The first of a repeated key
                // counts, and other keys are read and dropped, though their values must still be
                // texts or numbers.
                for (char& c : key)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (key == "data" && !date)
                    date = item;
                else if (key == "valor" && !value)
                    value = item;
                skipBlanks();
                if (consume('}'))
                    break;
                if (!consume(','))
                    fail("esperava \",\" ou \"}\" no objeto");
            }
        }
        // Tests presence, not content: a null "valor" arrives as an empty text and is kept as an
        // empty value, while a null "data" fails below as an unreadable month.
        if (!date || !value)
            fail("falta \"data\" ou \"valor\" no objeto");
        entry.monthText = trim(*date);
        entry.month = parseSeriesMonth(entry.monthText);
        if (entry.month < 0)
            fail("data ilegível " + lineQuote(*date));
        entry.values.push_back(std::string(trim(*value)));
        return entry;
    }

    std::string readString() {
        if (!consume('"'))
            fail("esperava um texto entre aspas");
        std::string text;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            // A text may not run over a line break. The count has not moved yet, so the error
            // names the line where the text was left open.
            if (c == '\n')
                fail("texto sem aspas de fechamento");
            if (c == '\\' && at_ < text_.size()) {
                const char escaped = text_[at_++];
                switch (escaped) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 'b':
                    c = '\b';
                    break;
                case 'f':
                    c = '\f';
                    break;
                case 'u':
                    // Dates and numbers never need one; the character becomes "?".
                    if (at_ + 4 > text_.size())
                        fail("escape \\u incompleto");
                    at_ += 4;
                    c = '?';
                    break;
                default:
                    // Covers the escapes that stand for themselves: quote, backslash and slash.
                    c = escaped;
                }
            }
            text += c;
        }
        if (!consume('"'))
            fail("texto sem aspas de fechamento");
        return text;
    }

    std::string readScalar() {
        if (at_ < text_.size() && text_[at_] == '"')
            return readString();
        // An unquoted item runs to the next comma, brace or blank, so a decimal comma needs
        // quotes: "1,5" in quotes is one value, but bare it ends at the 1.
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' &&
               !std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
        const std::string_view word = text_.substr(start, at_ - start);
        if (word == "null")
            return "";
        if (word.empty() || word == "true" || word == "false" || word.front() == '[' ||
            word.front() == '{')
            fail("valor que não é texto nem número");
        return std::string(word);
    }
};

} // namespace

// Reads dd/mm/yyyy, mm/yyyy, mm/yy, yyyy-mm and yyyy-mm-dd, or returns -1. The day is only checked
// to lie in 1 to 31 and does not enter the result: "15/06/1987" and "06/1987" both give 1987 * 12
// + 5 = 23849.
int parseSeriesMonth(std::string_view text) {
    text = trim(text);
    const std::vector<std::string_view> slash = split(text, '/');
    const std::vector<std::string_view> dash = split(text, '-');
    int year = -1, month = -1, day = 1;
    if (slash.size() == 3 && allDigits(slash[0]) && allDigits(slash[1]) && allDigits(slash[2]) &&
        slash[0].size() <= 2 && slash[1].size() <= 2 && slash[2].size() == 4) {
        day = toInt(slash[0]);
        month = toInt(slash[1]);
        year = toInt(slash[2]);
    } else if (slash.size() == 2 && allDigits(slash[0]) && allDigits(slash[1]) &&
               slash[0].size() <= 2 && (slash[1].size() == 4 || slash[1].size() == 2)) {
        month = toInt(slash[0]);
        year = toInt(slash[1]);
        // Two-digit years span 1950 to 2049: "87" becomes 1987 and "49" becomes 2049.
        if (slash[1].size() == 2)
            year += year >= 50 ? 1900 : 2000;
    } else if ((dash.size() == 2 || dash.size() == 3) && allDigits(dash[0]) &&
               dash[0].size() == 4 && allDigits(dash[1]) && dash[1].size() <= 2 &&
               (dash.size() == 2 || (allDigits(dash[2]) && dash[2].size() <= 2))) {
        year = toInt(dash[0]);
        month = toInt(dash[1]);
        if (dash.size() == 3)
            day = toInt(dash[2]);
    } else {
        return -1;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1800 || year > 9999)
        return -1;
    return monthNumber(year, month);
}

// Leaves `value` and `decimals` untouched when it returns false. `decimals` counts the digits as
// written, so "1,50" gives 2.
bool parseSeriesNumber(std::string_view text, long double& value, int& decimals) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text = trim(text.substr(1));
    }
    if (text.empty())
        return false;
    const std::size_t comma = text.find(',');
    char decimalSeparator = ',';
    if (comma == std::string_view::npos) {
        const std::size_t firstDot = text.find('.');
        // Without a comma, a single dot is the decimal point and several are thousands dots:
        // "1.234" is 1.234 with three decimals, "1.234.567" is 1234567.
        decimalSeparator = firstDot != std::string_view::npos &&
                                   text.find('.', firstDot + 1) == std::string_view::npos
                               ? '.'
                               : ',';
    } else if (text.find(',', comma + 1) != std::string_view::npos) {
        return false;
    }
    std::string_view whole = text, fraction;
    if (const std::size_t at = text.find(decimalSeparator); at != std::string_view::npos) {
        whole = text.substr(0, at);
        fraction = text.substr(at + 1);
    }
    // Thousands dots stand in groups of three.
    std::string digits;
    // For "1.234,56" the groups "1" and "234" join into 1234 and the fraction adds 0.56. "12.34,5"
    // fails on the two-digit group and "1234.567,8" on the long first one.
    const std::vector<std::string_view> groups =
        decimalSeparator == ',' ? split(whole, '.') : std::vector<std::string_view>{whole};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!allDigits(groups[i]) || (i > 0 && groups[i].size() != 3) ||
            (groups.size() > 1 && groups[0].size() > 3))
            return false;
        digits += groups[i];
    }
    if (!fraction.empty() && !allDigits(fraction))
        return false;
    if (fraction.empty() && text.size() > whole.size())
        return false; // "12," or "12."
    long double number = 0;
    for (char c : digits)
        number = number * 10 + (c - '0');
    long double scale = 1;
    for (char c : fraction) {
        scale /= 10;
        number += (c - '0') * scale;
    }
    value = negative ? -number : number;
    decimals = static_cast<int>(fraction.size());
    return true;
}

std::vector<SeriesLine> readSeries(std::string_view bytes) {
    const std::string text = decodeText(bytes);
    const std::string_view body = trim(text);
    // Only the test uses the trimmed view; the reader gets the whole text, so blank lines before
    // the "[" still count in its line numbers.
    if (body.starts_with('['))
        return JsonReader(text).readList();

    std::vector<SeriesLine> lines;
    std::optional<std::pair<int, std::string>> note; // a non-month line after the data
    const std::vector<std::string> fileLines = splitLines(text);
    for (std::size_t i = 0; i < fileLines.size(); ++i) {
        const std::string_view line = trim(fileLines[i]);
        const int lineNumber = static_cast<int>(i) + 1;
        if (line.empty() || line.starts_with('#'))
            continue;
        std::vector<std::string> fields = fieldsOf(line);
        // fieldsOf returns at least one field, so the first can be read unchecked.
        const int month = parseSeriesMonth(fields[0]);
        if (month < 0) {
            // A heading before the data, or a note after it.
            if (!lines.empty() && !note)
                note.emplace(lineNumber, std::string(line));
            continue;
        }
        if (note)
            throw SeriesError("Linha " + std::to_string(note->first) +
                              ": esperava um mês (mm/aaaa ou dd/mm/aaaa) e encontrou " +
                              lineQuote(note->second) + ".");
        SeriesLine entry;
        entry.line = lineNumber;
        entry.monthText = fields[0];
        entry.month = month;
        // The list is empty when the line holds only a month. Entries keep the file's order, and
        // repeated months are not merged.
        entry.values.assign(fields.begin() + 1, fields.end());
        lines.push_back(std::move(entry));
    }
    return lines;
}

} // namespace quorvel
