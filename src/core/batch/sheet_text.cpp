/*
 * Reads CSV in two passes: scanSheet() runs over the raw bytes to settle the encoding and count
 * the rows, then CsvRecordReader delivers one record at a time and splits it into fields. Both
 * passes find a record's end by flipping a flag at each quote; a doubled quote flips it twice and
 * changes nothing. The reader borrows its stream, which must outlive it and stand at the heading
 * when reading starts.
 */
#include "batch/sheet_text.h"

#include "common/cp1252.h"

namespace quorvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Follows a UTF-8 byte stream across reads; `valid` turns false at the first bad sequence.
struct Utf8Check {
    int pending = 0; // continuation bytes still expected
    bool valid = true;

    // A lead byte sets how many continuation bytes must follow: C3 A9 is accepted, while a
    // Windows-1252 E9 followed by a comma fails.
    void feed(unsigned char byte) {
        if (pending > 0) {
            if ((byte & 0xC0) != 0x80)
                valid = false;
            --pending;
            return;
        }
        if (byte < 0x80)
            return;
        if (byte >= 0xC2 && byte <= 0xDF)
            pending = 1;
        else if (byte >= 0xE0 && byte <= 0xEF)
            pending = 2;
        else if (byte >= 0xF0 && byte <= 0xF4)
            pending = 3;
        else
            valid = false;
    }
};

bool holdsOnlyBlanksAndSeparators(std::string_view record) {
    for (char c : record)
        if (c != ' ' && c != '\t' && c != ';' && c != ',' && c != '"' && c != '\r')
            return false;
    return true;
}

} // namespace

SheetScan scanSheet(std::istream& in) {
    SheetScan scan;
    Utf8Check check;
    bool quoted = false;
    long long records = 0;
    std::string record;
    char buffer[1 << 16];
    const auto endRecord = [&] {
        if (records > 0 && !holdsOnlyBlanksAndSeparators(record))
            ++scan.dataRecords;
        ++records;
        record.clear();
    };
    // The last, partly filled read fails, but gcount() still tells how many bytes arrived; without
    // that test the end of the sheet would be lost.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const std::streamsize count = in.gcount();
        for (std::streamsize i = 0; i < count; ++i) {
            const char c = buffer[i];
            check.feed(static_cast<unsigned char>(c));
            if (c == '"')
                quoted = !quoted;
            if (c == '\n' && !quoted)
                endRecord();
            else if (record.size() < 64) // enough to tell a blank record
                record += c;
        }
    }
    // Counts a last record that has no line end.
    if (!record.empty())
        endRecord();
    // A sequence still open at the end of the stream also rules out UTF-8.
    scan.encoding =
        check.valid && check.pending == 0 ? SheetEncoding::Utf8 : SheetEncoding::Windows1252;
    return scan;
}

char detectSeparator(std::string_view headingRecord) {
    long long semicolons = 0;
    long long commas = 0;
    bool quoted = false;
    for (char c : headingRecord) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == ',')
            ++commas;
    }
    if (semicolons > 0 && semicolons >= commas)
        return ';';
    return commas > 0 ? ',' : ';';
}

CsvRecordReader::CsvRecordReader(std::istream& in, SheetEncoding encoding)
    : in_(in), encoding_(encoding) {}

bool CsvRecordReader::nextRecordText(std::string& text) {
    text.clear();
    std::string line;
    bool quoted = false;
    bool any = false;
    while (std::getline(in_, line)) {
        // std::getline drops the line end, so it is put back when a quoted field runs over several
        // lines. A quote never closed takes the rest of the stream into one record.
        if (any)
            text += '\n';
        any = true;
        for (char c : line)
            if (c == '"')
                quoted = !quoted;
        text += line;
        if (!quoted)
            break;
    }
    if (!any)
        return false;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    // Left in place, the mark would become part of the first heading.
    if (first_ && encoding_ == SheetEncoding::Utf8 && text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    first_ = false;
    return true;
}

std::vector<std::string> CsvRecordReader::fields(std::string_view recordText,
                                                 char separator) const {
    // Starting with one field makes n separators give n + 1 fields, and an empty record one empty
    // field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < recordText.size(); ++i) {
        const char c = recordText[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one quote, so "a ""b""" reads as a "b"; the
            // extra step skips its second half.
            if (c == '"' && i + 1 < recordText.size() && recordText[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // Converting after the split works because quotes and separators are ASCII, the same bytes in
    // both encodings.
    if (encoding_ == SheetEncoding::Windows1252)
        for (std::string& field : fields)
            field = cp1252ToUtf8(field);
    return fields;
}

} // namespace quorvel
