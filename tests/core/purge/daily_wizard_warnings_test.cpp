// A re-run warns of the values the daily wizard computes from as they are though they look like
// mistakes: reversed interest periods (0 %) and fees whose saved amount is not a number (0).
#include "common/ini.h"
#include "core/support/recording_ui.h"
#include "purge/daily_wizard.h"
#include "purge/daily_wizard_warnings.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// Each case fills a new wizard, pairs it with a parsed snapshot holding the saved fee, and
// compares the complete warning list, so an extra, missing or reordered line fails too.
TEST(DailyWizardWarnings, OneLinePerDoubtfulValue) {
    const struct {
        const char* name;
        std::function<void(DailyWizard&)> set;
        // Text put after Ehono= in the snapshot; the expected fee warnings quote it back
        // unchanged, even when it is empty.
        std::string savedFee;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing doubtful",
         [](DailyWizard& f) {
             // Cells are addressed column first, then row: column 0 holds the start date and
             // column 1 the end date.
             f.STJuros.setCell(0, 1, "01/01/1990");
             f.STJuros.setCell(1, 1, "01/01/1995");
             f.Chono.checked = true;
         },
         "10,00",
         {}},
        {"reversed periods in both interest grids",
         [](DailyWizard& f) {
             f.STJuros.setCell(0, 1, "01/01/1995");
             f.STJuros.setCell(1, 1, "01/01/1990");
             // Reversed by a single day, 10/05 to 09/05, and placed on row 2 to show that the
             // message gives the grid's own row number.
             f.Jmes.setCell(0, 2, "10/05/2000");
             f.Jmes.setCell(1, 2, "09/05/2000");
             // A start date with an empty end date is not reported as reversed, so no third line
             // is expected.
             f.Jmes.setCell(0, 3, "10/05/2000");
             f.Jmes.setCell(1, 3, "");
         },
         "10,00",
         {"aviso: na grade de juros STJuros, linha 1, a data final 01/01/1990 é anterior à "
          "inicial 01/01/1995; o período conta 0%.",
          "aviso: na grade de juros Jmes, linha 2, a data final 09/05/2000 é anterior à inicial "
          "10/05/2000; o período conta 0%."}},
        {"fees ticked with a text",
         [](DailyWizard& f) { f.Chono.checked = true; },
         "dez reais",
         {"aviso: os honorários estão marcados, mas o valor gravado \"dez reais\" não é um "
          "número; eles contam 0,00."}},
        {"fees ticked without an amount",
         [](DailyWizard& f) { f.Chono.checked = true; },
         "",
         {"aviso: os honorários estão marcados, mas o valor gravado \"\" não é um número; eles "
          "contam 0,00."}},
        {"fees not ticked", [](DailyWizard& f) { f.Chono.checked = false; }, "dez", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUi ui;
        // Built inside the loop so that dates and ticks from one case cannot reach the next.
        Workspace ws(ui);
        DailyWizard& f = ws.window<DailyWizard>();
        c.set(f);
        const IniFile snapshot = IniFile::parse("[Form2]\r\nEhono=" + c.savedFee + "\r\n");
        EXPECT_EQ(dailyWizardWarnings(f, snapshot), c.expected);
    }
}

} // namespace
} // namespace quorvel::test
