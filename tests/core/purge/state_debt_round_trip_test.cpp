// A state calculation finished with "Finalizar", then reopened in a fresh workspace from its
// snapshot (".exp30") or from an earlier-version file of layout S (".e12"), and finished again
// without a screen, writes the very same report.
#include "common/cp1252.h"
#include "common/row_text.h"
#include "core/purge/state_debt_wizard_fixture.h"
#include "purge/purge_backups.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"

namespace quorvel::test {
namespace {

using W = StateDebtWizard;

// The count includes the heading row but the heading itself is not written, so a grid of 3 rows
// becomes "3" followed by two lines.
void addGridBlock(std::string& text, const Grid& grid) {
    text += std::to_string(grid.rowCount()) + "\r\n";
    for (int r = 1; r < grid.rowCount(); ++r)
        text += toRowText(grid.row(r)) + "\r\n";
}

// The window's state as an earlier version wrote it to tempsp.back (layout S).
std::string layoutS(const StateDebtWizard& f) {
    // The format is positional: no value carries a name, so one line added, dropped or moved
    // shifts everything after it for the reader.
    const auto flag = [](bool on) { return std::string(on ? "true" : "false") + "\r\n"; };
    std::string text = "estados\r\n" + std::to_string(f.CPlanos.count()) + "\r\n";
    for (int i = 0; i < f.CPlanos.count(); ++i)
        text += flag(f.CPlanos.isChecked(i));
    addGridBlock(text, f.SPlanos);
    addGridBlock(text, f.SSaldo);
    addGridBlock(text, f.SBase);
    // The computed planilha grid is not part of this layout, so a reopened calculation has to work
    // out its correction table again from the balances and the court table.
    text += flag(f.Rcomposto.checked) + flag(f.Rsimples.checked) + flag(f.Rmes.checked);
    text += flag(f.Cprorata.checked);
    addGridBlock(text, f.STJuros);
    text += flag(f.RComjuros.checked);
    addGridBlock(text, f.Jmes);
    text += flag(f.Rencogenexp.checked) + flag(f.Rencogeexp.checked) + flag(f.Cjc.checked);
    text += f.Datejurcompinicial.text + "\r\n" + f.Datejurcompfinal.text + "\r\n" +
            f.Ejurcomp.text() + "\r\n";
    text += flag(f.Chono.checked) + flag(f.Rpor.checked) + flag(f.Rvalor.checked);
    text += f.Ehono.text() + "\r\n";
    // Rtjsp has no flag in this layout. The TJSP case writes false for the other four tables, and
    // reopening it must still lead to the TJSP table.
    text += flag(f.Rtjmg.checked) + flag(f.Cnaou.checked) + flag(f.Rtjdf.checked);
    // The text is put together in UTF-8 and converted once at the end, so accented plan names
    // reach the file in code page 1252.
    return utf8ToCp1252(text);
}

// One finished calculation is saved in both formats, and each file is reopened in its own
// workspace. Comparing reports covers the saved inputs and the recalculation together.
TEST(StateDebtRoundTrip, ReopenedCalculationsGiveTheIdenticalReport) {
    struct Case {
        std::string name;
        RadioButton W::*table;
        bool cjc;
        bool moratory;
    };
    // The three cases take different court tables and different closings, so a radio button or a
    // check box lost on the way changes the report.
    const std::vector<Case> cases = {
        {"TJSP, every interest", &W::Rtjsp, true, true},
        {"ENCOGE expurgada, moratory only", &W::Rencogeexp, false, true},
        {"TJDF, no interest", &W::Rtjdf, false, false},
    };
    for (const Case& c : cases) {
        StateDebtTest t;
        t.setUp(
            {{"Plano A", "06/1987", "10", "", "Cz$"}, {"Plano B", "01/1989", "20", "1000", "Cz$"}},
            {{"07/1987", "2,0000", "Cz$"},
             {"02/1989", "3,0000", "NCz$"},
             {"12/1995", "7,0000", "R$"}});
        t.form.selectRadio(t.form.*c.table);
        t.tick(0);
        t.tick(1);
        t.setFinalMonth("12/1995");
        t.walkTo(W::TBBresser);
        // Uneven balances leave fractions after the percentages, such as 1.234,56 x 10% = 123,456,
        // so a difference in rounding between the two runs can show up.
        t.setBalance(1, "3", "1.234,56");
        t.setBalance(2, "12", "98.765,43");
        t.form.Cjc.checked = c.cjc;
        t.form.Datejurcompinicial.text = "01/01/1996";
        t.form.Datejurcompfinal.text = "01/07/1998";
        t.form.Ejurcomp.setText("50");
        if (c.moratory) {
            t.form.STJuros.setCell(0, 1, "01/01/1996");
            t.form.STJuros.setCell(1, 1, "01/01/1999");
            t.form.STJuros.setCell(2, 1, "0,5");
        }
        t.form.Chono.checked = true;
        t.form.Ehono.setText("1500");
        t.form.Cnotas.checked = true;
        t.walkTo(W::kLastPage);
        ASSERT_EQ(t.form.pagina, W::kLastPage) << c.name << t.firstMessage();
        t.form.SpeedButton3Click();
        const std::string report = t.dir.read("teste.html");
        // Guards the comparison below: two empty reports would otherwise count as equal.
        ASSERT_NE(report.find("Total"), std::string::npos) << c.name;
        // Saving comes after "Finalizar" because that click composes the snapshot to be saved.
        SsalvarClick(t.ws, t.ws.dataPath("calculo.exp30"));
        t.dir.write("calculo.e12", layoutS(t.form));
        ASSERT_TRUE(t.ui.messages.empty()) << c.name << t.firstMessage();

        for (const std::string file : {"calculo.exp30", "calculo.e12"}) {
            // Removes the previous report, so a finish that writes nothing cannot pass by matching
            // the old file.
            std::filesystem::remove(std::filesystem::u8path(t.ws.dataPath("teste.html")));
            RecordingUi freshUi;
            Workspace fresh(freshUi);
            // The new workspace shares only the data directory, where setUp left the plan and
            // court tables. Other state has to come from the reopened file.
            fresh.meudir = t.ws.meudir;
            fresh.FormShow();
            if (file.ends_with(".e12"))
                Abrir1Click(fresh, fresh.dataPath(file));
            else
                abrir30(fresh, fresh.dataPath(file));
            // The file itself must lead to the right window. The lines below assume that this
            // wizard was the one filled.
            ASSERT_EQ(freshUi.shownWindows.back(), "Form5") << c.name << file;
            StateDebtWizard& reopened = fresh.window<StateDebtWizard>();
            // FormShow goes back to the first page, so the restored inputs have to survive it
            // before finish runs.
            reopened.FormShow(); // what showing the window runs
            // The result is empty on success and otherwise holds the reason, which the assertion
            // prints.
            const FinishFailure failure = findWindowEntry("Form5")->finish(reopened);
            ASSERT_FALSE(failure) << c.name << file << ": " << *failure;
            EXPECT_EQ(t.dir.read("teste.html"), report) << c.name << " " << file;
            EXPECT_TRUE(freshUi.messages.empty()) << c.name << file;
        }
    }
}

} // namespace
} // namespace quorvel::test
