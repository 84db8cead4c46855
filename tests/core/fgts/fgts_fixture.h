#pragma once
// A workspace for driving the two FGTS calculators in tests: a recording user interface, a data
// directory of its own, and small tables written row by row so each case shows every figure its
// expectations come from.
#include "common/errors.h"
#include "common/grid_file.h"
#include "core/support/grid_rows.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "fgts/fgts_progressive_interest.h"
#include "fgts/fgts_purge_wizard.h"
#include "shell/snapshot_holder.h"
#include "shell/workspace.h"

#include <string>
#include <vector>

namespace quorvel::test {

// One month of fgts.tab: the key, the accumulated JAM index of 3% and 6% accounts, the currency.
struct JamMonth {
    std::string month;
    std::string jam3;
    std::string jam6;
    std::string currency;
};

inline Grid fgtsTable(const std::vector<JamMonth>& months) {
    Grid grid(9, static_cast<int>(months.size()) + 1, 0, 1);
    grid.setCell(0, 0, "Mês");
    grid.setCell(6, 0, "JAM 3%");
    grid.setCell(7, 0, "JAM 6%");
    grid.setCell(8, 0, "Moeda");
    for (int r = 1; r <= static_cast<int>(months.size()); ++r) {
        const JamMonth& m = months[r - 1];
        grid.setCell(0, r, m.month);
        grid.setCell(6, r, m.jam3);
        grid.setCell(7, r, m.jam6);
        grid.setCell(8, r, m.currency);
    }
    return grid;
}

// One credit of a month table (fgtsmes3.tab / fgtsmes6.tab): its date and its yield.
struct CreditMonth {
    std::string date;
    std::string rate;
};

inline Grid monthTable(const std::vector<CreditMonth>& months) {
    Grid grid(8, static_cast<int>(months.size()) + 1, 0, 1);
    const char* headers[] = {"Data", "Saldo", "JAM", "Taxa", "", "", "Verão", "Collor I"};
    for (int c = 0; c < 8; ++c)
        grid.setCell(c, 0, headers[c]);
    for (int r = 1; r <= static_cast<int>(months.size()); ++r) {
        grid.setCell(0, r, months[r - 1].date);
        grid.setCell(3, r, months[r - 1].rate);
    }
    return grid;
}

// The credits of a month table as the published ones list them: quarterly through 1989, then
// the 10th of each month, the Collor I credit on 02/05/1990, up to 10/12/2000; every yield 0
// unless `rates` gives one for that date.
inline std::vector<CreditMonth> creditMonths(const std::vector<CreditMonth>& rates) {
    std::vector<std::string> dates = {"01/03/1989", "01/06/1989", "01/09/1989", "01/12/1989"};
    for (int k = 1990 * 12; k <= 2000 * 12 + 11; ++k) {
        const int month = k % 12 + 1;
        const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
        dates.push_back((k == 1990 * 12 + 4 ? "02/" : "10/") + mm + "/" + std::to_string(k / 12));
    }
    std::vector<CreditMonth> months;
    for (const std::string& date : dates) {
        std::string rate = "0";
        for (const CreditMonth& given : rates)
            if (given.date == date)
                rate = given.rate;
        months.push_back({date, rate});
    }
    return months;
}

struct FgtsFixture {
    TempDir dir;
    RecordingUi ui;
    Workspace ws{ui};
    FgtsPurgeWizard& wizard = ws.window<FgtsPurgeWizard>();
    FgtsProgressiveInterest& juros = ws.window<FgtsProgressiveInterest>();

    FgtsFixture() { ws.meudir = dir.path(); }

    void save(const std::string& name, const Grid& grid) const {
        SaveToFile(ws.dataPath(name), grid);
    }
    std::string report(const std::string& name) const { return dir.read(name); }

    // fgts.tab saved and loaded into the index grid as the launcher does, the wizard shown.
    void launchPurge(const std::vector<JamMonth>& months) {
        save("fgts.tab", fgtsTable(months));
        ws.ExpurgosdoFGTS1Click();
        wizard.shown();
    }
};

} // namespace quorvel::test
