/*
 * Reads the savers' spreadsheet one row at a time and turns each row into a saver with the reasons
 * it cannot be used. The constructor scans the whole stream, rewinds it and maps each heading to a
 * kind of column, throwing when the heading will not do. After that, next() pulls records through
 * the same reader and rowOf() places each value by its position in the heading. Faults in a row
 * are collected as text rather than thrown, so reading can go on with the next row.
 */
#include "batch/saver_sheet.h"

#include "batch/brazilian_amount.h"
#include "batch/cpf.h"
#include "batch/text_folding.h"
#include "common/errors.h"
#include "common/paths.h"

#include <algorithm>

namespace quorvel {

namespace {

// Strips these four characters from both ends and leaves inner blanks alone; a text of nothing
// else comes back empty, which callers take as "not given".
std::string trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// The anniversary day: 1 to 31 in at most two digits.
bool isDay(const std::string& text) {
    // These tests come before std::stoi, which throws on an empty text. "05" passes as 5, while
    // "00", "32" and "5a" are refused.
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int day = std::stoi(text);
    return day >= 1 && day <= 31;
}

SheetScan scanAndRewind(std::ifstream& in) {
    const SheetScan scan = scanSheet(in);
    // The scan leaves the stream at its end with the fail flag set, and seekg() does nothing on a
    // failed stream, so clear() has to come first. Without the rewind the reader would find no
    // heading.
    in.clear();
    in.seekg(0);
    return scan;
}

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

std::string SheetRow::reason() const {
    std::string joined;
    for (const std::string& refusal : refusals)
        joined += (joined.empty() ? "" : "; ") + refusal;
    return joined;
}

// The initialisers run in the order the members are declared, which matters here: the stream is
// opened, then scanned, and the reader takes the encoding the scan found. Binary mode keeps the
// bytes as they are on disk, so the reader strips '\r' itself.
SaverSheet::SaverSheet(const std::string& path, SheetLayout layout)
    : layout_(std::move(layout)), in_(toPath(path), std::ios::binary), scan_(scanAndRewind(in_)),
      reader_(in_, scan_.encoding) {
    // A stream that failed to open goes through the scan as if it were empty, so this test must
    // precede readHeading(), which would report an empty spreadsheet instead.
    if (!in_.is_open())
        throw FileError("Não foi possível ler a planilha " + path);
    readHeading(path);
}

void SaverSheet::readHeading(const std::string& path) {
    if (!reader_.nextRecordText(record_))
        throw FileError("A planilha " + path + " está vazia: falta a linha de títulos.");
    separator_ = detectSeparator(record_);
    const auto refuse = [&](const std::string& why) {
        throw FileError("A planilha " + path + " não pode ser usada: " + why);
    };
    // Plan names are folded the same way as the headings, and keep the order of layout_.plans, so
    // a position found here is also the index into Saver::balances.
    std::vector<std::string> planKeys;
    for (const std::string& plan : layout_.plans)
        planKeys.push_back(foldedForMatching(plan));
    // Repeats are tracked per plan here and per kind in `seen`, because several columns may be of
    // Kind::Plan.
    std::vector<bool> seenPlan(layout_.plans.size(), false);
    std::vector<Kind> seen;
    for (const std::string& field : reader_.fields(record_, separator_)) {
        const std::string key = foldedForMatching(field);
        Column column{Kind::Unknown, 0, trimmed(field)};
        static const std::pair<const char*, Kind> kNamed[] = {
            {"nome", Kind::Name},      {"cpf", Kind::Cpf},       {"banco", Kind::Bank},
            {"agencia", Kind::Agency}, {"conta", Kind::Account}, {"dia", Kind::Day}};
        for (const auto& [name, kind] : kNamed)
            if (key == name)
                column.kind = kind;
        // The plans are looked up after the fixed names and win over them if both match.
        const auto plan = std::find(planKeys.begin(), planKeys.end(), key);
        if (plan != planKeys.end()) {
            column.kind = Kind::Plan;
            column.plan = static_cast<std::size_t>(plan - planKeys.begin());
            if (seenPlan[column.plan])
                refuse("a coluna " + inQuotes(column.heading) + " aparece mais de uma vez.");
            seenPlan[column.plan] = true;
        } else if (column.kind != Kind::Unknown) {
            if (std::find(seen.begin(), seen.end(), column.kind) != seen.end())
                refuse("a coluna " + inQuotes(column.heading) + " aparece mais de uma vez.");
            seen.push_back(column.kind);
        }
        // Unknown headings are stored too, even empty ones, so that columns_[i] stays lined up
        // with field i of each row. They are not refused here; rowOf() refuses a row that puts a
        // value under one.
        columns_.push_back(std::move(column));
    }
    const auto has = [&](Kind kind) {
        return std::find(seen.begin(), seen.end(), kind) != seen.end();
    };
    if (!has(Kind::Name))
        refuse("falta a coluna \"nome\".");
    if (layout_.dayRequired && !has(Kind::Day))
        refuse("falta a coluna \"dia\" (o dia de aniversário da conta).");
    // This also refuses a model with no plan ticked, since seenPlan is then empty.
    if (std::find(seenPlan.begin(), seenPlan.end(), true) == seenPlan.end()) {
        std::string plans;
        for (const std::string& plan : layout_.plans)
            plans += (plans.empty() ? "" : ", ") + inQuotes(plan);
        refuse("nenhuma coluna traz o saldo de um plano marcado no modelo (" + plans + ").");
    }
}

std::optional<SheetRow> SaverSheet::next() {
    while (reader_.nextRecordText(record_)) {
        // Blank rows are counted before they are skipped: with row 2 blank, the first saver is
        // reported as row 3.
        ++line_;
        std::vector<std::string> fields = reader_.fields(record_, separator_);
        const bool blank = std::all_of(fields.begin(), fields.end(),
                                       [](const std::string& f) { return trimmed(f).empty(); });
        if (!blank)
            return rowOf(fields);
    }
    return std::nullopt;
}

SheetRow SaverSheet::rowOf(const std::vector<std::string>& fields) const {
    SheetRow row;
    Saver& saver = row.saver;
    saver.line = line_;
    // Sized before any field is read, so a row shorter than the heading leaves the missing
    // balances empty and the indexing by plan stays in range.
    saver.balances.assign(layout_.plans.size(), "");
    std::vector<std::string>& refusals = row.refusals;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string value = trimmed(fields[i]);
        // Trailing empty fields beyond the heading are accepted; a value there has no column to
        // belong to and refuses the row.
        if (i >= columns_.size()) {
            if (!value.empty())
                refusals.push_back("valor além da última coluna: " + inQuotes(value));
            continue;
        }
        const Column& column = columns_[i];
        switch (column.kind) {
        case Kind::Name:
            saver.name = std::move(value);
            break;
        case Kind::Cpf:
            saver.cpf = std::move(value);
            break;
        case Kind::Bank:
            saver.bank = std::move(value);
            break;
        case Kind::Agency:
            saver.agency = std::move(value);
            break;
        case Kind::Account:
            saver.account = std::move(value);
            break;
        case Kind::Day:
            saver.day = std::move(value);
            break;
        case Kind::Plan:
            saver.balances[column.plan] = std::move(value);
            break;
        case Kind::Unknown:
            if (!value.empty())
                refusals.push_back("coluna desconhecida " + inQuotes(column.heading) +
                                   " (não é nome, cpf, banco, agencia, conta, dia nem um plano "
                                   "marcado no modelo)");
            break;
        }
    }
    if (saver.name.empty())
        refusals.push_back("falta o nome");
    // A missing CPF is no fault. A good one is replaced by its punctuated form, and a bad one
    // stays as typed for the message.
    if (!saver.cpf.empty()) {
        if (const std::optional<std::string> cpf = checkedCpf(saver.cpf))
            saver.cpf = *cpf;
        else
            refusals.push_back("CPF " + saver.cpf + " inválido (dígitos verificadores)");
    }
    // When the layout needs no day, one that is given is kept without being checked.
    if (layout_.dayRequired) {
        if (saver.day.empty())
            refusals.push_back("falta o dia de aniversário");
        else if (!isDay(saver.day))
            refusals.push_back("dia de aniversário " + inQuotes(saver.day) +
                               " inválido (de 1 a 31)");
    }
    bool anyBalance = false;
    for (std::size_t p = 0; p < layout_.plans.size(); ++p) {
        const std::string& balance = saver.balances[p];
        if (balance.empty())
            continue;
        anyBalance = true;
        // The balance is tested for its form but stays text. An unreadable one still counts as
        // given, so the row is not also refused for having no balance.
        if (!isBrazilianAmount(balance))
            refusals.push_back("saldo do " + layout_.plans[p] + " ilegível: " + inQuotes(balance) +
                               " (escreva como 12.345,67)");
    }
    if (!anyBalance)
        refusals.push_back("nenhum saldo informado");
    return row;
}

} // namespace quorvel
