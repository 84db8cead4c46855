#pragma once
// A workspace on a temporary data folder with a small month table for one of the three
// configured-savings wizards: the purge rows at their fixed positions, every ordinary period
// with a zero yield unless the test gives one, so that each figure can be followed by hand.
#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid.h"
#include "common/grid_file.h"
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_workspace.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace quorvel::test {

// Month-table rows: label, then columns 1 to 7.
struct MonthRow {
    std::string label;
    std::string factor = "0,000000";
    std::string credited;
    std::string currency = "R$";
};

// The labels of a month table whose purge rows stand at `purgeRows` with the labels
// `purgeLabels`, each followed by the ordinary periods from its own month on (as the published
// tables list them), running to DEZ/94.
inline std::vector<MonthRow> monthTableRows(const std::vector<int>& purgeRows,
                                            const std::vector<std::string>& purgeLabels) {
    static const std::array<const char*, 12> names = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                      "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    const auto key = [](const std::string& label) {
        int month = 0;
        for (int m = 0; m < 12; ++m)
            if (label.substr(0, 3) == names[m])
                month = m;
        return (1900 + std::stoi(label.substr(4))) * 12 + month;
    };
    std::vector<MonthRow> rows(1); // row 0: the heading
    for (std::size_t p = 0; p < purgeRows.size(); ++p) {
        rows.push_back({purgeLabels[p], "0,5", "0,2", "R$"});
        const int end = p + 1 < purgeRows.size() ? purgeRows[p + 1] : 1 << 30;
        for (int k = key(purgeLabels[p]);
             static_cast<int>(rows.size()) < end && k <= 1994 * 12 + 11; ++k) {
            const int year = k / 12 % 100;
            MonthRow row;
            row.label =
                std::string(names[k % 12]) + "/" + (year < 10 ? "0" : "") + std::to_string(year);
            rows.push_back(row);
        }
    }
    return rows;
}

template <class W> struct ConfiguredCase {
    static std::vector<int> purgeRows();
    static std::vector<std::string> purgeLabels();
    static const char* table();
};

template <> struct ConfiguredCase<ConfiguredSavingsWizard> {
    static std::vector<int> purgeRows() { return {1, 21, 37, 39}; }
    static std::vector<std::string> purgeLabels() {
        return {"JUL/87", "FEV/89", "MAI/90", "JUN/90"};
    }
    static const char* table() { return "mes.tab"; }
};
template <> struct ConfiguredCase<ConfiguredCollorWizard> {
    static std::vector<int> purgeRows() { return {1, 21, 36, 38, 40, 50}; }
    static std::vector<std::string> purgeLabels() {
        return {"JUL/87", "FEV/89", "ABR/90", "MAI/90", "JUN/90", "MAR/91"};
    }
    static const char* table() { return "mes2.tab"; }
};
template <> struct ConfiguredCase<ConfiguredCollorIIWizard> {
    static std::vector<int> purgeRows() { return {1, 21, 36, 38, 40, 49}; }
    static std::vector<std::string> purgeLabels() {
        return {"JUL/87", "FEV/89", "ABR/90", "MAI/90", "JUN/90", "FEV/91"};
    }
    static const char* table() { return "mes3.tab"; }
};

template <class W> class ConfiguredFixture {
public:
    TempWorkspace<RecordingUi> desk;
    Workspace& ws = desk.ws;
    RecordingUi& ui = desk.ui;
    W& form = ws.window<W>();
    std::vector<MonthRow> rows =
        monthTableRows(ConfiguredCase<W>::purgeRows(), ConfiguredCase<W>::purgeLabels());

    // The row index of a label (the last one with it).
    int rowOf(const std::string& label) const {
        int found = -1;
        for (int r = 1; r < static_cast<int>(rows.size()); ++r)
            if (rows[r].label == label)
                found = r;
        return found;
    }

    void writeTable() {
        Grid grid{8, static_cast<int>(rows.size()), 0, 1};
        const std::vector<std::string> heading = {
            "Mês",       "Rendimento devido", "Rendimento", "Rendimento creditado",
            "Creditado", "Diferença",         "Acumulada",  "Moeda"};
        for (int c = 0; c < 8; ++c)
            grid.setCell(c, 0, heading[c]);
        for (int r = 1; r < static_cast<int>(rows.size()); ++r) {
            grid.setCell(0, r, rows[r].label);
            grid.setCell(1, r, rows[r].factor);
            grid.setCell(3, r, rows[r].credited);
            grid.setCell(7, r, rows[r].currency);
        }
        SaveToFile(ws.dataPath(ConfiguredCase<W>::table()), grid);
    }

    // Shown as the menu shows it, with the table written first.
    void show() {
        writeTable();
        form.shown();
    }

    // "Próximo" until the final page computed (or the wizard stops).
    void walkToEnd() {
        for (int i = 0; i < 12 && !form.SpeedButton3.enabled; ++i)
            form.SpeedButton2Click();
    }

    std::string report() const {
        return cp1252ToUtf8(readFileBytes(ws.dataPath(form.variant().reportFile)));
    }
    std::vector<std::string> reportLines() const {
        std::vector<std::string> lines;
        const std::string text = report();
        std::size_t start = 0;
        for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
            lines.push_back(text.substr(start, at - start));
        return lines;
    }
};

} // namespace quorvel::test
