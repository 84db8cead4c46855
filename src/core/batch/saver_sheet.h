#pragma once
// The savers' spreadsheet of a batch: a heading row, then one saver a row. Columns, matched
// without regard to case, accents or surrounding blanks: "nome" (required), "cpf", "banco",
// "agencia", "conta", "dia" (the anniversary day, required when the model's calculator uses
// it) and one column per plan the model has ticked, headed by the plan's name, holding that
// plan's balance; an empty balance leaves the plan out for that saver.
#include "batch/sheet_text.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// What the model asks of the spreadsheet.
struct SheetLayout {
    // The plans the model has ticked, by their names in the plan list.
    std::vector<std::string> plans;
    // The model's calculator takes an anniversary day.
    bool dayRequired = true;
};

// One saver as the spreadsheet gives it (texts trimmed).
struct Saver {
    long long line = 0; // the spreadsheet's row number: the heading is row 1
    std::string name;
    std::string cpf; // "123.456.789-09" once checked; as written when refused
    std::string bank;
    std::string agency;
    std::string account;
    std::string day;
    std::vector<std::string> balances; // one per SheetLayout::plans; empty: the plan left out
};

// A row read: the saver, and why it cannot be computed (nothing when it can).
struct SheetRow {
    Saver saver;
    std::vector<std::string> refusals;

    bool refused() const { return !refusals.empty(); }
    // The reasons joined by "; ".
    std::string reason() const;
};

class SaverSheet {
public:
    // Opens the spreadsheet and reads its heading. Throws FileError when it cannot be read,
    // has no heading, repeats a column, or lacks "nome", "dia" (when required) or every plan.
    SaverSheet(const std::string& path, SheetLayout layout);

    // The next row that holds anything, or nothing at the end.
    std::optional<SheetRow> next();

    const SheetLayout& layout() const { return layout_; }
    SheetEncoding encoding() const { return scan_.encoding; }
    char separator() const { return separator_; }
    // The rows that hold anything, counted before reading (for the progress).
    long long rowCount() const { return scan_.dataRecords; }

private:
    enum class Kind { Name, Cpf, Bank, Agency, Account, Day, Plan, Unknown };
    struct Column {
        Kind kind;
        std::size_t plan = 0; // for Kind::Plan
        std::string heading;  // as written
    };

    void readHeading(const std::string& path);
    SheetRow rowOf(const std::vector<std::string>& fields) const;

    SheetLayout layout_;
    std::ifstream in_;
    SheetScan scan_;
    CsvRecordReader reader_;
    char separator_ = ';';
    std::vector<Column> columns_;
    long long line_ = 1;
    std::string record_;
};

} // namespace quorvel
