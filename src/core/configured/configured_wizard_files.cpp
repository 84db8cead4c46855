// The backup and calculation files of the configured wizards: one field a line, in a fixed
// order, "Vers federal" first. The backup (temp3.back, temp_4.back, temp_5.back) is written on
// every arrival on the final page; a calculation file (.e20, .ex20, .ex21) is a copy of it.
#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "configured/configured_wizard.h"
#include "shell/backup_file.h"
#include "shell/settings_files.h"
#include "shell/window_registry.h"

#include <algorithm>
#include <cctype>
#include <variant>

namespace quorvel {

namespace {

constexpr const char* kFileMarker = "Vers federal";
// Lines of a file of the first wizard and of the Collor variants.
constexpr std::size_t kShortFileLines = 43;
constexpr std::size_t kLongFileLines = 53;
// The longest name, bank, agency or account text a file may carry.
constexpr std::size_t kMaxTextLength = 1000;
// The longest amount or rate text.
constexpr std::size_t kMaxNumberLength = 30;

// One line of the file: the field it comes from and goes back to.
using Slot = std::variant<Edit*, MaskEdit*, RadioButton*, CheckBox*, MoneyEdit*>;

std::string flag(bool on) {
    return on ? "true" : "false";
}

bool onlyNumberCharacters(const std::string& text) {
    return text.size() <= kMaxNumberLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',';
           });
}

bool isDateText(const std::string& text) {
    if (text.empty() || text == kEmptyDateMask)
        return true;
    if (text.size() != 10)
        return false;
    try {
        strToDate(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

} // namespace

// The fields in file order after the marker line; the rate fields are listed as text fields
// but checked as numbers.
static std::vector<Slot> fileSlots(ConfiguredWizard& w, const std::vector<CreditMonth>& months) {
    std::vector<Slot> slots = {&w.Enome,   &w.Ebanco, &w.Eagencia,   &w.Econta,    &w.Edia,
                               &w.Dateate, &w.Rjsi,   &w.Rjcm,       &w.Rsaldoant, &w.Rsaldopost,
                               &w.Cjc,     &w.Cjm,    &w.Chonorarios};
    const auto addMonths = [&](bool collorOnly) {
        for (const CreditMonth& m : months)
            if (m.collorOnly == collorOnly) {
                slots.push_back(m.interest);
                slots.push_back(m.correction);
            }
        for (const CreditMonth& m : months)
            if (m.collorOnly == collorOnly)
                slots.push_back(m.jcm);
        for (const CreditMonth& m : months)
            if (m.collorOnly == collorOnly)
                slots.push_back(m.before);
        for (const CreditMonth& m : months)
            if (m.collorOnly == collorOnly)
                slots.push_back(m.after);
    };
    addMonths(false);
    slots.insert(slots.end(),
                 {&w.Datejurcompinicial, &w.Datejurcompfinal, &w.Ejurcomp, &w.Datejurmorinicial,
                  &w.Datejurmorfinal, &w.Ejurmor, &w.Rhonporcentagem, &w.Rhonvalor, &w.Ehonvalor});
    addMonths(true);
    return slots;
}

std::vector<std::string> ConfiguredWizard::fileLines() {
    std::vector<std::string> lines = {kFileMarker};
    for (const Slot& slot : fileSlots(*this, months_)) {
        std::visit(
            [&](auto* field) {
                using T = std::decay_t<decltype(*field)>;
                if constexpr (std::is_same_v<T, Edit> || std::is_same_v<T, MaskEdit>)
                    lines.push_back(field->text);
                else if constexpr (std::is_same_v<T, MoneyEdit>)
                    lines.push_back(field->text());
                else
                    lines.push_back(flag(field->checked));
            },
            slot);
    }
    return lines;
}

void ConfiguredWizard::back() {
    writeBackupFile(context_.mainWindow, context_.dataPath(variant_.backupFile), [this] {
        std::string text;
        for (const std::string& line : fileLines())
            text += line + "\r\n";
        return text;
    });
}

void ConfiguredWizard::abrirback() {
    const std::string path = context_.dataPath(variant_.backupFile);
    if (fileExists(path))
        readFile(path);
}

std::vector<std::string> ConfiguredWizard::checkedFileLines(const std::string& path) const {
    const auto refuse = [&](const std::string& why) {
        throw FileError("O arquivo " + pathText(toPath(path).filename()) +
                        " não é um cálculo válido: " + why + ". Nada foi alterado.");
    };
    requireFileSizeAtMost(path, kMaxConfiguredFileBytes);
    const std::string bytes = readFileBytes(path);
    if (bytes.find('\0') != std::string::npos)
        refuse("contém caracteres binários");
    if (bytes.empty() || (bytes.back() != '\n' && bytes.back() != '\r'))
        refuse("termina no meio de uma linha (arquivo cortado)");
    std::vector<std::string> lines = splitLines(cp1252ToUtf8(bytes));
    // A file ends with the last field of its window: blank lines after it are only spacing. The
    // first wizard reads the first 43 lines of a Collor file and leaves the rest; a Collor
    // wizard cannot compute its Abril/90 and 1991 months from a file without them.
    ConfiguredWizard& self = const_cast<ConfiguredWizard&>(*this);
    const std::vector<Slot> slots = fileSlots(self, months_);
    const std::size_t expected = slots.size() + 1;
    const auto blank = [](const std::string& line) {
        return line.find_first_not_of(" \t") == std::string::npos;
    };
    while (lines.size() > expected && blank(lines.back()))
        lines.pop_back();
    const bool collorFileInFirstWizard =
        expected == kShortFileLines && lines.size() == kLongFileLines;
    if (lines.size() != expected && !collorFileInFirstWizard)
        refuse("tem " + std::to_string(lines.size()) + " linhas, e um cálculo desta janela tem " +
               std::to_string(expected) + (lines.size() < expected ? " (arquivo cortado)" : ""));

    // Every line the window reads must be what its field can hold. An amount is always written
    // ("0,00" when zero), so an empty amount line is a damaged file. An option line ticks only
    // when it reads "true"; any other text leaves it unticked.
    for (std::size_t i = 1; i < lines.size() && i - 1 < slots.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = "a linha " + std::to_string(i + 1);
        std::visit(
            [&](auto* field) {
                using T = std::decay_t<decltype(*field)>;
                if constexpr (std::is_same_v<T, Edit>) {
                    const bool number = field == &self.Ejurcomp || field == &self.Ejurmor ||
                                        field == &self.Ehonvalor;
                    if (number ? !onlyNumberCharacters(line) : line.size() > kMaxTextLength)
                        refuse(where + " não é um texto válido (\"" + line.substr(0, 40) + "\")");
                } else if constexpr (std::is_same_v<T, MaskEdit>) {
                    if (!isDateText(line))
                        refuse(where + " não é uma data (\"" + line.substr(0, 40) + "\")");
                } else if constexpr (std::is_same_v<T, MoneyEdit>) {
                    if (!onlyNumberCharacters(line) || !checkinteiro(line))
                        refuse(where + " não é um valor (\"" + line.substr(0, 40) + "\")");
                }
            },
            slots[i - 1]);
    }
    return lines;
}

void ConfiguredWizard::applyFileLines(const std::vector<std::string>& lines) {
    const std::vector<Slot> slots = fileSlots(*this, months_);
    for (std::size_t s = 0; s < slots.size(); ++s) {
        // Lines missing at the end read as empty texts.
        const std::string line = s + 1 < lines.size() ? lines[s + 1] : std::string();
        std::visit(
            [&](auto* field) {
                using T = std::decay_t<decltype(*field)>;
                if constexpr (std::is_same_v<T, Edit>)
                    field->text = line;
                else if constexpr (std::is_same_v<T, MaskEdit>)
                    field->text = line.empty() ? kEmptyDateMask : line;
                else if constexpr (std::is_same_v<T, MoneyEdit>)
                    field->setText(line);
                else if constexpr (std::is_same_v<T, RadioButton>) {
                    if (line == "true")
                        selectRadio(*field);
                    else
                        field->checked = false;
                } else
                    field->checked = line == "true";
            },
            slots[s]);
    }
    EhonvalorChange();
}

void ConfiguredWizard::readFile(const std::string& path) {
    applyFileLines(checkedFileLines(path));
}

std::optional<std::string> configuredWindowOfFile(const std::string& path) {
    std::string extension = pathText(toPath(path).extension());
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".e20")
        return std::string(savedNameOf<ConfiguredSavingsWizard>());
    if (extension == ".ex20")
        return std::string(savedNameOf<ConfiguredCollorWizard>());
    if (extension == ".ex21")
        return std::string(savedNameOf<ConfiguredCollorIIWizard>());
    return std::nullopt;
}

} // namespace quorvel
