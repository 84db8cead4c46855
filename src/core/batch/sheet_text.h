#pragma once
// The text of a spreadsheet saved as CSV: records of fields, quoted fields holding separators,
// quotes ("") or line ends, UTF-8 or Windows-1252 (whichever the bytes are), the separator ";"
// or "," (whichever the heading uses). Read record by record, so a sheet of any length takes
// the memory of one record.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

enum class SheetEncoding { Utf8, Windows1252 };

// What one pass over the bytes tells before the records are read.
struct SheetScan {
    // UTF-8 when every byte sequence is valid UTF-8 (a byte order mark allowed), otherwise
    // Windows-1252, the code page spreadsheet programs save in on Brazilian Windows.
    SheetEncoding encoding = SheetEncoding::Utf8;
    // Records after the first (the heading) that hold anything but blanks and separators.
    long long dataRecords = 0;
};
// Reads the stream to its end; the caller rewinds it.
SheetScan scanSheet(std::istream& in);

// ";" when the heading holds at least as many semicolons as commas (outside quotes) and one at
// least, else "," when it holds a comma, else ";".
char detectSeparator(std::string_view headingRecord);

class CsvRecordReader {
public:
    CsvRecordReader(std::istream& in, SheetEncoding encoding);
    // The next record's raw text (quoted line ends inside it), without its line end; false at
    // the end of the stream. A UTF-8 byte order mark before the first record is dropped.
    bool nextRecordText(std::string& text);
    // The fields of a record, converted to UTF-8.
    std::vector<std::string> fields(std::string_view recordText, char separator) const;

private:
    std::istream& in_;
    SheetEncoding encoding_;
    bool first_ = true;
};

} // namespace quorvel
