// The three configured-savings wizards: pages, derivations, the month-table computation, the
// moratory interest, the reports and the snapshot at "Finalizar".
#include "common/conventions.h"
#include "common/grid_file.h"
#include "core/configured/configured_fixture.h"
#include "core/support/temp_dir.h"
#include "shell/snapshot_holder.h"
#include "shell/window_registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// --- Deriving a month's fields --------------------------------------------------------------

// The yields the banks credited (T, then C, in percent), as the wizards state them.
struct Credit {
    // Used only to label a failing check, so a wrong name here would not fail a test. The position
    // in the list is what ties an entry to a month of the form.
    const char* month;
    // The two yields are linked by half a percent of interest on the corrected balance: t = c ×
    // 1.005 + 0.5. For Julho/87, 18.0205 × 1.005 + 0.5 gives 18.6106. Where the correction is
    // zero, t is just 0.5.
    long double t;
    long double c;
};

// Texts as displayed, in this order: interest, correction, their sum, the balance before and the
// balance after. The expected figures below are brace lists that rely on the order, so moving a
// member would silently compare the wrong fields.
struct FieldSet {
    std::string interest, correction, jcm, before, after;
};

// Reads the five fields of the credit month at position m. The index is not checked, and it counts
// the months of that particular wizard: 2 is Maio/90 in the first one but Abril/90 in Collor.
template <class W> FieldSet fieldsOf(W& form, int m) {
    const CreditMonth& month = form.months()[m];
    return {month.interest->text(), month.correction->text(), month.jcm->text(),
            month.before->text(), month.after->text()};
}

// Expected amounts go through the money format before they are compared, so the checks are on the
// text the user sees and include its rounding.
std::string money(long double x) {
    return formatfloatx(kMoney, x);
}
// Turns a displayed amount back into a number. The result has already lost everything beyond the
// cents, which matters wherever the form goes on computing from a field it has just filled.
long double num(const std::string& s) {
    return RemovePontoPlain(s);
}

// Every direction for every credit month of a window, from the credited-yield constants.
template <class W> void checkEveryDirection(const std::vector<Credit>& credits) {
    // One window serves all the months and all four directions, so each step starts from the
    // fields the step before it left behind. The expected values must therefore follow from the
    // newly typed field alone.
    ConfiguredFixture<W> f;
    f.show();
    // Stops here if the counts differ, because the loop indexes the form's months with positions
    // from the credits list.
    ASSERT_EQ(f.form.months().size(), credits.size());
    for (std::size_t m = 0; m < credits.size(); ++m) {
        SCOPED_TRACE(credits[m].month);
        const long double t = credits[m].t;
        const long double c = credits[m].c;
        const CreditMonth& month = f.form.months()[m];

        // First direction: the balance before is typed, and everything is computed from it without
        // intermediate rounding. Passing the field to the exit handler is what starts the
        // derivation.
        month.before->setText("1.234,56");
        f.form.monthFieldExit(*month.before);
        const long double b = 1234.56L;
        EXPECT_EQ(month.jcm->text(), money(b * t / 100));
        EXPECT_EQ(month.correction->text(), money(b * c / 100));
        // Interest is half a percent of the balance plus its correction, not of the bare balance.
        // With 2.000,00 in Julho/87: 2000 × 1.180205 × 0.005 = 11.80.
        EXPECT_EQ(month.interest->text(), money(b * (c / 100 + 1) * 0.005L));
        EXPECT_EQ(month.after->text(), money(b * (t / 100 + 1)));

        // Second direction: from the balance after, back to the balance before, by dividing by 1 +
        // t/100.
        month.after->setText("9.876,54");
        f.form.monthFieldExit(*month.after);
        // The quotient is rounded to cents first, and the sum and the interest are then taken from
        // that rounded text. Using the exact quotient here could differ by a cent.
        const std::string before = money(9876.54L / (t / 100 + 1));
        EXPECT_EQ(month.before->text(), before);
        EXPECT_EQ(month.jcm->text(), money(num(before) * t / 100));
        EXPECT_EQ(month.interest->text(), money(num(before) * (c / 100 + 1) * 0.005L));

        // Third direction: from the sum of interest and correction. With 372,21 in Julho/87 the
        // balance is 372.21 / 0.186106 = 1999.989, shown as 1.999,99.
        month.jcm->setText("100,00");
        f.form.monthFieldExit(*month.jcm);
        const std::string fromJcm = money(100 / (t / 100));
        EXPECT_EQ(month.before->text(), fromJcm);
        // The interest comes from the unrounded quotient, while the correction and the balance
        // after use the rounded balance. The mix is deliberate in these expectations: changing
        // either side may move a result by a cent.
        EXPECT_EQ(month.interest->text(), money(100 / (t / 100) * (c / 100 + 1) * 0.005L));
        EXPECT_EQ(month.correction->text(), money(num(fromJcm) * c / 100));
        EXPECT_EQ(month.after->text(), money(num(fromJcm) * (t / 100 + 1)));

        // Fourth direction: leaving the correction adds it to the interest already in its field.
        // The interest has to be set first, or the value derived in the previous step would enter
        // the sum.
        month.interest->setText("5,00");
        month.correction->setText("50,00");
        f.form.monthFieldExit(*month.correction);
        EXPECT_EQ(month.jcm->text(), "55,00");
        // For Julho/87, 55 / 18.6106 × 100 = 295.53, and the balance after then grows from that
        // rounded figure.
        const std::string fromSum = money(55 / t * 100);
        EXPECT_EQ(month.before->text(), fromSum);
        EXPECT_EQ(month.after->text(), money(num(fromSum) * (t / 100 + 1)));
    }
}

// Order and number of entries must match the months of the first wizard. Maio/90 has no
// correction, so it also covers a zero c, where the whole yield is the half percent.
TEST(ConfiguredDerivation, EveryDirectionOfEveryMonthOfTheFirstWizard) {
    checkEveryDirection<ConfiguredSavingsWizard>({{"Julho/87", 18.6106L, 18.0205L},
                                                  {"Fevereiro/89", 22.9708L, 22.3591L},
                                                  {"Maio/90", 0.5L, 0},
                                                  {"Junho/90", 5.9069L, 5.38L}});
}

TEST(ConfiguredDerivation, EveryDirectionOfEveryMonthOfCollor) {
    checkEveryDirection<ConfiguredCollorWizard>({{"Julho/87", 18.6106L, 18.0205L},
                                                 {"Fevereiro/89", 22.9708L, 22.3591L},
                                                 {"Abril/90", 41.9865L, 41.2801L},
                                                 {"Maio/90", 0.5L, 0},
                                                 {"Junho/90", 5.9069L, 5.38L},
                                                 {"Março/91", 7.535L, 7}});
}

// Fevereiro/91 depends on the anniversary day in this wizard. The day is left as the form starts
// with it, "01", and the last pair is the yield for that day.
TEST(ConfiguredDerivation, EveryDirectionOfEveryMonthOfCollorIIOnDayOne) {
    checkEveryDirection<ConfiguredCollorIIWizard>({{"Julho/87", 18.6106L, 18.0205L},
                                                   {"Fevereiro/89", 22.9708L, 22.3591L},
                                                   {"Abril/90", 41.9865L, 41.2801L},
                                                   {"Maio/90", 0.5L, 0},
                                                   {"Junho/90", 5.9069L, 5.38L},
                                                   {"Fevereiro/91", 20.81105L, 20.21L}});
}

// The figures the wizards are known to give, field by field.
TEST(ConfiguredDerivation, KnownFigures) {
    // One table covers three wizards: each step receives all three windows and touches the one it
    // is about. Keeping the typing apart from the reading lets the loop do the set-up and the
    // comparison once.
    struct Case {
        const char* what;
        std::function<void(ConfiguredFixture<ConfiguredSavingsWizard>&,
                           ConfiguredFixture<ConfiguredCollorWizard>&,
                           ConfiguredFixture<ConfiguredCollorIIWizard>&)>
            type;
        std::function<FieldSet(ConfiguredFixture<ConfiguredSavingsWizard>&,
                               ConfiguredFixture<ConfiguredCollorWizard>&,
                               ConfiguredFixture<ConfiguredCollorIIWizard>&)>
            read;
        // Compared field by field in the loop, so that a failure says which of the five is off.
        FieldSet expected;
    };
    const std::vector<Case> cases = {
        {"balance before Julho/87",
         [](auto& a, auto&, auto&) {
             // 2000 × 18.6106% = 372.212, shown as 372,21, and the balance after is 2.372,21.
             a.form.ESAjun87.setText("2.000,00");
             a.form.monthFieldExit(a.form.ESAjun87);
         },
         [](auto& a, auto&, auto&) { return fieldsOf(a.form, 0); },
         {"11,80", "360,41", "372,21", "2.000,00", "2.372,21"}},
        {"JCM Julho/87",
         [](auto& a, auto&, auto&) {
             // The reverse of the previous case does not come back to 2.000,00. The cut from
             // 372.212 to 372,21 makes the balance 1.999,99, and 1999.99 × 1.186106 gives
             // 2.372,20.
             a.form.Ejcmjul87.setText("372,21");
             a.form.monthFieldExit(a.form.Ejcmjul87);
         },
         [](auto& a, auto&, auto&) { return fieldsOf(a.form, 0); },
         {"11,80", "360,41", "372,21", "1.999,99", "2.372,20"}},
        {"balance before Maio/90",
         [](auto& a, auto&, auto&) {
             // With no correction the interest is the whole yield: 2000 × 0.5% = 10,00 appears
             // both as interest and as the sum.
             a.form.ESAmaio90.setText("2.000,00");
             a.form.monthFieldExit(a.form.ESAmaio90);
         },
         [](auto& a, auto&, auto&) { return fieldsOf(a.form, 2); },
         {"10,00", "0,00", "10,00", "2.000,00", "2.010,00"}},
        {"balance after Abril/90",
         [](auto&, auto& b, auto&) {
             // A round trip that loses nothing: 2839.73 / 1.419865 is 2000 to the cent, so the
             // other fields are those of a balance of 2.000,00.
             b.form.ESPabril90.setText("2.839,73");
             b.form.monthFieldExit(b.form.ESPabril90);
         },
         [](auto&, auto& b, auto&) { return fieldsOf(b.form, 2); },
         {"14,13", "825,60", "839,73", "2.000,00", "2.839,73"}},
        {"balance before Fevereiro/91, day 05",
         [](auto&, auto&, auto& c) {
             // The day has to be in place before the page is left, because the yield is picked up
             // on that step and not when the balance field is left.
             c.form.Edia.text = "05";
             c.form.SpeedButton2Click(); // "Próximo" on the first page reloads the day's yield
             c.form.ESAfev91.setText("1.000,00");
             c.form.monthFieldExit(c.form.ESAfev91);
         },
         [](auto&, auto&, auto& c) { return fieldsOf(c.form, 5); },
         {"5,91", "181,40", "187,31", "1.000,00", "1.187,31"}},
        {"balance before Fevereiro/91, day 5 (one digit falls to the last row)",
         [](auto&, auto&, auto& c) {
             // The day is matched as text: "5" is not "05". It ends up with the yield that day
             // "01" also gets, 20.81105%, hence 208,11 instead of 187,31.
             c.form.Edia.text = "5";
             c.form.SpeedButton2Click();
             c.form.ESAfev91.setText("1.000,00");
             c.form.monthFieldExit(c.form.ESAfev91);
         },
         [](auto&, auto&, auto& c) { return fieldsOf(c.form, 5); },
         {"6,01", "202,10", "208,11", "1.000,00", "1.208,11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New windows for each case, so no case sees amounts or a day typed by another. The third
        // is called d here because c is the case itself.
        ConfiguredFixture<ConfiguredSavingsWizard> a;
        ConfiguredFixture<ConfiguredCollorWizard> b;
        ConfiguredFixture<ConfiguredCollorIIWizard> d;
        a.show();
        b.show();
        d.show();
        // Two of the cases press "Próximo", which refuses to leave the first page without an
        // update date. The date plays no part in the derived figures.
        for (auto* form : std::vector<ConfiguredWizard*>{&a.form, &b.form, &d.form})
            form->Dateate.text = "15/03/1995";
        c.type(a, b, d);
        const FieldSet got = c.read(a, b, d);
        EXPECT_EQ(got.interest, c.expected.interest);
        EXPECT_EQ(got.correction, c.expected.correction);
        EXPECT_EQ(got.jcm, c.expected.jcm);
        EXPECT_EQ(got.before, c.expected.before);
        EXPECT_EQ(got.after, c.expected.after);
    }
}

// A new day changes the yield used from then on but does not recompute what is displayed. The
// amounts follow only when a field of that month is left again.
TEST(ConfiguredDerivation, ChangedDayOnlyReachesFieldsLeftAfterwards) {
    ConfiguredFixture<ConfiguredCollorIIWizard> f;
    f.show();
    f.form.Dateate.text = "15/03/1995";
    f.form.ESAfev91.setText("1.000,00");
    f.form.monthFieldExit(f.form.ESAfev91);
    // 1000 × 20.81105% = 208.1105.
    EXPECT_EQ(f.form.Ejcmmarco91.text(), "208,11"); // day "01"
    f.form.Edia.text = "05";
    // Leaving the first page loads the yield for day 05, yet the old amount must still stand
    // afterwards. It is the next exit from the field that brings 187,31.
    f.form.SpeedButton2Click();
    EXPECT_EQ(f.form.Ejcmmarco91.text(), "208,11");
    f.form.monthFieldExit(f.form.ESAfev91);
    EXPECT_EQ(f.form.Ejcmmarco91.text(), "187,31");
}

// --- Pages ----------------------------------------------------------------------------------

TEST(ConfiguredPages, OptionsChooseThePagesVisited) {
    // The two lists hold the page index after each click: forward leaves out page 0, where the
    // walk starts, and backward leaves out page 9, where it turns.
    struct Case {
        const char* what;
        std::function<void(ConfiguredWizard&)> options;
        std::vector<int> forward;
        std::vector<int> backward;
    };
    const std::vector<Case> cases = {
        {"Rjsi, nothing ticked", [](ConfiguredWizard&) {}, {1, 2, 9}, {2, 1, 0}},
        {"Rsaldopost, moratory interest and fees",
         [](ConfiguredWizard& w) {
             // The balance option decides the first page after page 1 (here 5), the interest tick
             // adds page 7 and the fees tick adds page 8. Pages that were not asked for are
             // skipped both ways.
             w.selectRadio(w.Rsaldopost);
             w.Cjm.checked = true;
             w.Chonorarios.checked = true;
         },
         {1, 5, 7, 8, 9},
         {8, 7, 5, 1, 0}},
        {"Rjcm and Cjc (page 6 never shows)",
         [](ConfiguredWizard& w) {
             w.selectRadio(w.Rjcm);
             // This tick adds no page of its own, so the walk is the same as with the option
             // alone.
             w.Cjc.checked = true;
         },
         {1, 3, 9},
         {3, 1, 0}},
        {"Rsaldoant and fees",
         [](ConfiguredWizard& w) {
             w.selectRadio(w.Rsaldoant);
             w.Chonorarios.checked = true;
         },
         {1, 4, 8, 9},
         {8, 4, 1, 0}},
        {"no option chosen (a file with four false lines)",
         [](ConfiguredWizard& w) { w.Rjsi.checked = false; },
         {1, 9},
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfiguredFixture<ConfiguredSavingsWizard> f;
        f.show();
        // The fixture's table runs to DEZ/94. A later update month would be refused on the final
        // page, and "Finalizar" would then stay disabled.
        f.form.Dateate.text = "15/12/1994";
        c.options(f.form);
        // The step indicator counts the very pages the walk shows.
        std::vector<int> shown{0};
        // The indicator's list includes the starting page, which the forward list lacks.
        shown.insert(shown.end(), c.forward.begin(), c.forward.end());
        EXPECT_EQ(f.form.pagesShown(), shown);
        std::vector<int> forward, backward;
        // Exactly as many clicks as pages expected, so a page too many or too few shows up as a
        // different list and not as an endless walk.
        for (std::size_t i = 0; i < c.forward.size(); ++i) {
            f.form.SpeedButton2Click();
            forward.push_back(f.form.pageIndex);
        }
        EXPECT_EQ(forward, c.forward);
        // All balances are zero here. An empty computation still counts as finished and enables
        // the button.
        EXPECT_TRUE(f.form.SpeedButton3.enabled);
        for (std::size_t i = 0; i < c.backward.size(); ++i) {
            f.form.SpeedButton1Click();
            backward.push_back(f.form.pageIndex);
        }
        EXPECT_EQ(backward, c.backward);
        EXPECT_TRUE(f.form.SpeedButton3.enabled) << "\"Anterior\" leaves \"Finalizar\" enabled";
    }
}

// The table is present, so the missing date alone explains the stop. The page must not move, and
// the user gets exactly one message.
TEST(ConfiguredPages, NoUpdateDateStopsEveryPage) {
    ConfiguredFixture<ConfiguredCollorWizard> f;
    f.show();
    f.form.SpeedButton2Click();
    EXPECT_EQ(f.form.pageIndex, 0);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0], "É necessário preencher a data para atualização do cálculo");
    EXPECT_FALSE(f.form.SpeedButton3.enabled);
}

TEST(ConfiguredPages, MissingTableStopsOnTheFinalPage) {
    ConfiguredFixture<ConfiguredCollorIIWizard> f;
    // Calls the window's own handler, because the fixture's show() would write the table first.
    f.form.shown(); // no mes3.tab
    f.form.Dateate.text = "15/03/1995";
    // The button is never enabled, so the walk uses up its twelve clicks. Several of them land on
    // the final page, which is why the last message is checked and not the number of messages.
    f.walkToEnd();
    EXPECT_EQ(f.form.pageIndex, ConfiguredWizard::kLastPage);
    EXPECT_FALSE(f.form.SpeedButton3.enabled);
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_EQ(f.ui.messages.back(), "A tabela de atualização não foi localizada");
    EXPECT_FALSE(fileExists(f.ws.dataPath("temp_5.back")));
}

TEST(ConfiguredPages, OnlyTheFirstWizardEmptiesTheRemuneratoryInterest) {
    ConfiguredFixture<ConfiguredSavingsWizard> a;
    ConfiguredFixture<ConfiguredCollorWizard> b;
    // Neither window is shown and no table exists, since leaving the first page needs only the
    // date. Both get the same input, so any difference comes from the wizard.
    for (ConfiguredWizard* w : std::vector<ConfiguredWizard*>{&a.form, &b.form}) {
        w->Dateate.text = "15/03/1995";
        w->Datejurcompinicial.text = "01/01/1990";
        w->Ejurcomp.text = "1";
        w->SpeedButton2Click();
    }
    // An emptied date field holds the blank mask, not an empty string. The rate beside it really
    // becomes empty.
    EXPECT_EQ(a.form.Datejurcompinicial.text, kEmptyDateMask);
    EXPECT_EQ(a.form.Ejurcomp.text, "");
    EXPECT_EQ(b.form.Datejurcompinicial.text, "01/01/1990");
    EXPECT_EQ(b.form.Ejurcomp.text, "1");
}

TEST(ConfiguredPages, NovoKeepsTheDateAndTheOptions) {
    ConfiguredFixture<ConfiguredCollorWizard> f;
    f.show();
    f.form.Dateate.text = "15/03/1995";
    f.form.selectRadio(f.form.Rsaldoant);
    f.form.Enome.text = "Fulano";
    f.form.ESAfev91.setText("1.000,00");
    f.form.Datejurmorinicial.text = "01/01/1995";
    f.form.Ejurmor.text = "1";
    // The page is set directly, as the way there does not matter: starting afresh must lead to
    // page 0 from anywhere.
    f.form.pageIndex = 4;
    f.form.ToolbarButton971Click();
    EXPECT_EQ(f.form.pageIndex, 0);
    EXPECT_EQ(f.form.Enome.text, "");
    // Each kind of field has its own cleared value: a name is empty, an amount is "0,00", a date
    // is the blank mask and the interest rate is "0". Code that tests for a blank field has to use
    // the matching one.
    EXPECT_EQ(f.form.ESAfev91.text(), "0,00");
    EXPECT_EQ(f.form.Datejurmorinicial.text, kEmptyDateMask);
    EXPECT_EQ(f.form.Ejurmor.text, "0");
    EXPECT_EQ(f.form.Dateate.text, "15/03/1995");
    EXPECT_TRUE(f.form.Rsaldoant.checked);
}

// Showing the window again gives the month grid what a first showing gives, whatever happened
// to the grid or the table file in between.
TEST(ConfiguredShow, ShowingAgainGivesTheMonthGridAFreshLoad) {
    using Fixture = ConfiguredFixture<ConfiguredSavingsWizard>;
    // Each entry disturbs the grid or its file between two showings. "nothing" is the baseline:
    // loading twice must not add up or leave remains.
    const struct {
        const char* between;
        std::function<void(Fixture&)> apply;
    } cases[] = {
        {"nothing", [](Fixture&) {}},
        {"a cell changed", [](Fixture& f) { f.form.st.setCell(1, 1, "9,9"); }},
        {"the grid replaced",
         [](Fixture& f) {
             // A much smaller grid checks that the second showing restores the dimensions as well
             // as the cells.
             f.form.st = Grid{2, 2, 0, 1};
         }},
        {"the rows cut", [](Fixture& f) { f.form.st.setRowCount(3); }},
        {"the file rewritten",
         [](Fixture& f) {
             // Row 1 is the Julho/87 purge row. The change goes into the fixture's rows and then
             // to disk, so the file differs from what the form loaded.
             f.rows[1].factor = "7,777";
             f.writeTable();
             const std::filesystem::path table =
                 utf8Path(f.ws.dataPath(ConfiguredCase<ConfiguredSavingsWizard>::table()));
             // Both writes can fall within one tick of the file system's clock. Moving the time
             // five seconds ahead ensures that the rewritten file has a different time stamp.
             std::filesystem::last_write_time(table, std::filesystem::last_write_time(table) +
                                                         std::chrono::seconds(5));
         }},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.show();
        c.apply(f);
        // Not show(), which would write the table once more and interfere with what the case has
        // just done to it.
        f.form.shown();
        // The reference is loaded straight from the file by the same loader into a new grid, so
        // the comparison covers size and contents without repeating the table here.
        Grid fresh{ConfiguredWizard::kMonthTableColumns, 2, 0, 1};
        LoadFromFile(f.ws.dataPath(ConfiguredCase<ConfiguredSavingsWizard>::table()), fresh);
        EXPECT_EQ(f.form.st, fresh) << c.between;
    }
}

// "Finalizar" computes with the month table as the file holds it then, even when it was
// rewritten after the window was shown.
TEST(ConfiguredShow, FinishingReadsATableRewrittenSinceShowing) {
    using Fixture = ConfiguredFixture<ConfiguredSavingsWizard>;
    const auto changeTable = [](Fixture& f) {
        // Starts at 1 to leave the heading alone. Purge rows change too: their 0,5 becomes 1,5, so
        // the difference moves as well as the later yields.
        for (std::size_t r = 1; r < f.rows.size(); ++r)
            f.rows[r].factor = "1,500000";
        f.writeTable();
        const std::filesystem::path table =
            utf8Path(f.ws.dataPath(ConfiguredCase<ConfiguredSavingsWizard>::table()));
        std::filesystem::last_write_time(table, std::filesystem::last_write_time(table) +
                                                    std::chrono::seconds(5));
    };
    const auto finish = [](Fixture& f) {
        f.form.Dateate.text = "15/12/1994";
        // A balance other than zero is needed. With all of them at zero the grid shrinks to its
        // heading, and the three results would be equal whatever the table said.
        f.form.months()[1].before->setText("1.000,00");
        f.walkToEnd();
        EXPECT_TRUE(f.form.SpeedButton3.enabled);
        // Returned by value: the caller gets a copy of the computed grid.
        return f.form.st;
    };
    Fixture unchanged;
    unchanged.show();
    Fixture changedBeforeShowing;
    changeTable(changedBeforeShowing);
    changedBeforeShowing.form.shown();
    Fixture changedAfterShowing;
    changedAfterShowing.show();
    changeTable(changedAfterShowing);
    const Grid expected = finish(changedBeforeShowing);
    // Shows that the rewritten table leads to other figures. Without this the next check could
    // pass even if the old table had been used.
    EXPECT_NE(finish(unchanged), expected);
    EXPECT_EQ(finish(changedAfterShowing), expected);
}

// --- calcular ---------------------------------------------------------------------------------

// The month grid after a walk to the final page with these balances before.
struct Computed {
    // Labels start at grid row 1, so labels[0] belongs to row 1 of the grid and each index is one
    // behind.
    std::vector<std::string> labels;
    Grid grid;
};

// Writes the table, shows the window, fills in date and balances and walks to the final page.
// Balances go by month position; a shorter list leaves the remaining months untouched, a longer
// one would run past the end. Options and day set on the form beforehand survive, and several
// tests depend on that. A refused computation is not reported here: callers check the button or
// the messages.
template <class W>
Computed computeWith(ConfiguredFixture<W>& f, const std::vector<std::string>& balances,
                     const std::string& date = "15/12/1994") {
    f.writeTable();
    f.form.shown();
    f.form.Dateate.text = date;
    for (std::size_t m = 0; m < balances.size(); ++m)
        f.form.months()[m].before->setText(balances[m]);
    f.walkToEnd();
    // The grid is copied after the walk, once the computation has removed and filled rows.
    Computed c{{}, f.form.st};
    for (int r = 1; r < f.form.st.rowCount(); ++r)
        c.labels.push_back(f.form.st.cell(0, r));
    return c;
}

TEST(ConfiguredCalcular, OnlyFebruary1989StartsTheGridThere) {
    ConfiguredFixture<ConfiguredSavingsWizard> f;
    const Computed c = computeWith(f, {"0,00", "1.000,00", "0,00", "0,00"});
    ASSERT_FALSE(c.labels.empty());
    EXPECT_EQ(c.labels[0], "FEV/89");
    // Rows before the first balance are gone, so the purge row 21 is now row 1. Due 1000 × 0.5 =
    // 500,00, credited 1000 × 0.2 = 200,00, difference 300,00; being first, it is also the
    // accumulated value.
    EXPECT_EQ(c.grid.cell(2, 1), "500,00");
    EXPECT_EQ(c.grid.cell(4, 1), "200,00");
    EXPECT_EQ(c.grid.cell(5, 1), "300,00");
    EXPECT_EQ(c.grid.cell(6, 1), c.grid.cell(5, 1));
}

TEST(ConfiguredCalcular, OnlyJuly1987CarriesThroughTheEmptyPurgesAndTheCurrencyChanges) {
    ConfiguredFixture<ConfiguredSavingsWizard> f;
    f.rows[2].factor = "0,100000"; // JUL/87, the first ordinary period
    // The label occurs twice, on the purge row and on the ordinary period. rowOf returns the last
    // one, so the yield goes to the ordinary period.
    f.rows[f.rowOf("JUN/90")].factor = "0,100000";
    const Computed c = computeWith(f, {"1.000.000,00", "0,00", "0,00", "0,00"});
    // Every row from 1 stays but the three empty purge rows (21, 37, 39).
    EXPECT_EQ(c.grid.rowCount(), static_cast<int>(f.rows.size()) - 3);
    // 1,000,000 × (0.5 − 0.2). The next row then adds its 10%, 30.000,00.
    EXPECT_EQ(c.grid.cell(6, 1), "300.000,00");
    EXPECT_EQ(c.grid.cell(2, 2), "30.000,00");
    EXPECT_EQ(c.grid.cell(6, 2), "330.000,00");
    // Searches from the bottom, so where a purge row and an ordinary period share a label the
    // ordinary one is found.
    const auto at = [&](const std::string& label) {
        for (int r = c.grid.rowCount() - 1; r >= 1; --r)
            if (c.grid.cell(0, r) == label)
                return r;
        return -1;
    };
    EXPECT_EQ(c.grid.cell(6, at("DEZ/88")), "330.000,00");
    EXPECT_EQ(c.grid.cell(6, at("JAN/89")), "330,00"); // Cruzado to Cruzado Novo
    EXPECT_EQ(c.grid.cell(6, at("MAI/90")), "330,00");
    EXPECT_EQ(c.grid.cell(2, at("JUN/90")), "33,00");
    EXPECT_EQ(c.grid.cell(6, at("JUN/90")), "363,00");
    // 363 / 1000 = 0.363, shown as 0,36.
    EXPECT_EQ(c.grid.cell(6, at("JUL/93")), "0,36"); // Cruzeiro to Cruzeiro Real
    EXPECT_EQ(c.grid.cell(6, at("JUN/94")), "0,00"); // to the Real
    EXPECT_EQ(c.labels.back(), "DEZ/94");
}

TEST(ConfiguredCalcular, PurgeRowCarriesTheAccumulatedDifferenceWithoutYield) {
    ConfiguredFixture<ConfiguredSavingsWizard> f;
    f.rows[21].factor = "0,5";
    // JAN/89 is both the last period before the purge row and the month of a currency change, so
    // its yield is added first and the sum is then divided by 1000.
    f.rows[f.rowOf("JAN/89")].factor = "0,100000";
    const Computed c = computeWith(f, {"1.000.000,00", "1.000,00", "0,00", "0,00"});
    // Purge row and ordinary period are both labelled FEV/89. The credited yield in column 3 tells
    // them apart, as the fixture leaves it empty on ordinary periods.
    int row = -1;
    for (int r = 1; r < c.grid.rowCount(); ++r)
        if (c.grid.cell(0, r) == "FEV/89" && !c.grid.cell(3, r).empty())
            row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(c.grid.cell(6, row - 1), "330,00"); // (300.000,00 + 30.000,00) / 1000
    EXPECT_EQ(c.grid.cell(2, row), "500,00");     // yield on the balance, not on the 330,00
    // 330,00 carried over plus this purge's own 500,00 − 200,00.
    EXPECT_EQ(c.grid.cell(6, row), "630,00");
}

TEST(ConfiguredCalcular, AllBalancesZeroLeaveOnlyTheHeading) {
    ConfiguredFixture<ConfiguredCollorWizard> f;
    // An empty list leaves every balance as the form shows it at the start.
    const Computed c = computeWith(f, {});
    EXPECT_EQ(c.grid.rowCount(), 1);
}

TEST(ConfiguredCalcular, JulyAndJuneOf1993And1994DivideTheAccumulatedDifference) {
    ConfiguredFixture<ConfiguredSavingsWizard> f;
    const Computed c = computeWith(f, {"0,00", "0,00", "0,00", "10.000.000,00"});
    EXPECT_EQ(c.labels.front(), "JUN/90");
    // 10,000,000 × (0.5 − 0.2). All ordinary yields are zero, so whatever changes further down
    // comes from the currency divisions.
    EXPECT_EQ(c.grid.cell(6, 1), "3.000.000,00");
    const auto value = [&](const std::string& label) {
        for (int r = c.grid.rowCount() - 1; r >= 1; --r)
            if (c.grid.cell(0, r) == label)
                return c.grid.cell(6, r);
        return std::string("?");
    };
    EXPECT_EQ(value("JUN/93"), "3.000.000,00");
    EXPECT_EQ(value("JUL/93"), "3.000,00");
    // The step to the Real divides by 2750: 3000 / 2750 = 1.0909.
    EXPECT_EQ(value("JUN/94"), "1,09");
}

TEST(ConfiguredCalcular, TheUpdateMonthEndsTheGrid) {
    struct Case {
        std::string date;
        std::string lastLabel;
    };
    // The grid starts at JUN/90 in all three. A month inside it cuts the rows that follow; one
    // before the start matches no row, and the grid runs on to the table's end.
    for (const Case& c : std::vector<Case>{{"15/03/1992", "MAR/92"},
                                           {"15/12/1994", "DEZ/94"},    // the table's last month
                                           {"15/03/1988", "DEZ/94"}}) { // before the first row
        SCOPED_TRACE(c.date);
        ConfiguredFixture<ConfiguredSavingsWizard> f;
        const Computed got = computeWith(f, {"0,00", "0,00", "0,00", "100,00"}, c.date);
        EXPECT_EQ(got.labels.back(), c.lastLabel);
    }
}

TEST(ConfiguredCalcular, CollorIIFebruary1991TakesTheAnniversaryDayYield) {
    struct Case {
        const char* day;
        const char* credited;
        const char* amount;
    };
    // The fixture's table says 0,2 for this row, so the expected values show that the day's yield
    // replaces it. It is used with four decimals: 0.2081 × 1000 = 208,10, one cent below the
    // 208,11 the entry page derives from 20.81105%. A day that is not recognised counts like "01".
    for (const Case& c : std::vector<Case>{{"01", "0,2081", "208,10"},
                                           {"05", "0,1873", "187,30"},
                                           {"25", "0,1275", "127,50"},
                                           {"x", "0,2081", "208,10"}}) {
        SCOPED_TRACE(c.day);
        ConfiguredFixture<ConfiguredCollorIIWizard> f;
        // Set before the helper shows the window, which keeps it.
        f.form.Edia.text = c.day;
        const Computed got = computeWith(f, {"0,00", "0,00", "0,00", "0,00", "0,00", "1.000,00"});
        ASSERT_EQ(got.labels.front(), "FEV/91");
        // The due yield still comes from the table.
        EXPECT_EQ(got.grid.cell(2, 1), "500,00");
        EXPECT_EQ(got.grid.cell(3, 1), c.credited);
        EXPECT_EQ(got.grid.cell(4, 1), c.amount);
    }
}

TEST(ConfiguredCalcular, CollorTakesMarch1991FromItsTable) {
    ConfiguredFixture<ConfiguredCollorWizard> f;
    // Row 50 is the MAR/91 purge row. Unlike February 1991 in Collor II, its credited yield is
    // read from the table: 1000 × 0.07535 = 75,35, and 500 − 75,35 leaves 424,65.
    f.rows[50].credited = "0,07535";
    const Computed c = computeWith(f, {"0,00", "0,00", "0,00", "0,00", "0,00", "1.000,00"});
    ASSERT_EQ(c.labels.front(), "MAR/91");
    EXPECT_EQ(c.grid.cell(4, 1), "75,35");
    EXPECT_EQ(c.grid.cell(6, 1), "424,65");
}

TEST(ConfiguredCalcular, ShortTableIsRefusedWithAMessage) {
    ConfiguredFixture<ConfiguredSavingsWizard> f;
    // Keeps rows 0 to 29, so the purge rows expected at 37 and 39 do not exist.
    f.rows.resize(30);
    computeWith(f, {"100,00"});
    EXPECT_FALSE(f.form.SpeedButton3.enabled);
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_NE(f.ui.messages.back().find("incompleta"), std::string::npos);
}

// A month table that cannot carry the computation is refused on the final page, naming the table
// and the month: the figures would otherwise shift by a month, take 0 for a yield or stop early
// under a report that names the update date.
TEST(ConfiguredCalcular, DamagedMonthTableIsRefusedNamingTheMonth) {
    using Fixture = ConfiguredFixture<ConfiguredSavingsWizard>;
    struct Case {
        const char* what;
        std::function<void(Fixture&)> damage;
        std::string date;
        // Fragments that must all appear in the last message. For a gap these are the months on
        // either side of it, not the one that is absent.
        std::vector<std::string> named;
        bool cutLastLine = false;
    };
    // Builds a step that removes the given occurrence of a label, counting from 0. For JUL/87,
    // occurrence 0 is the purge row and 1 the ordinary period after it.
    const auto erase = [](const std::string& label, int occurrence) {
        return [label, occurrence](Fixture& f) {
            int seen = 0;
            // The counter advances only on rows whose label matches, because the label is tested
            // first.
            for (auto row = f.rows.begin(); row != f.rows.end(); ++row)
                if (row->label == label && seen++ == occurrence) {
                    // Erasing invalidates the iterator, so the function has to return at once.
                    // Later rows move up by one.
                    f.rows.erase(row);
                    return;
                }
        };
    };
    const std::vector<Case> cases = {
        {"a month missing", erase("MAR/92", 0), "15/12/1994", {"FEV/92", "ABR/92"}},
        {"a purge month without its ordinary period",
         erase("JUL/87", 1),
         "15/12/1994",
         {"JUL/87", "AGO/87"}},
        {"an unreadable yield",
         [](Fixture& f) { f.rows[f.rowOf("NOV/92")].factor = "abc"; },
         "15/12/1994",
         {"NOV/92", "abc"}},
        {"an unreadable credited yield",
         [](Fixture& f) { f.rows[21].credited = "0,2x"; },
         "15/12/1994",
         {"FEV/89", "0,2x"}},
        {"a label that is no month",
         [](Fixture& f) { f.rows[5].label = "XYZ/87"; },
         "15/12/1994",
         {"linha 5", "XYZ/87"}},
        {"a table that stops before the update month",
         [](Fixture&) {},
         "15/01/1995",
         {"DEZ/94", "15/01/1995"}},
        {"the last row cut short", [](Fixture&) {}, "15/12/1994", {"termina no meio"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.damage(f);
        // Written here and not through show(), to leave room for cutting the file before the
        // window reads it.
        f.writeTable();
        const std::string table = f.ws.dataPath("mes.tab");
        if (c.cutLastLine) {
            const std::string bytes = readFileBytes(table);
            // Six bytes less leave the last row unfinished, although the rows before it are
            // intact.
            writeFileAtomic(table, bytes.substr(0, bytes.size() - 6));
        }
        f.form.shown();
        f.form.Dateate.text = c.date;
        f.form.ESAjun87.setText("100,00");
        // A result that is not empty means that the walk was refused.
        EXPECT_NE(f.form.walkToEndAndFinish(), std::nullopt);
        EXPECT_FALSE(f.form.SpeedButton3.enabled);
        // A refusal must leave no report behind, since a file there could be taken for a result.
        EXPECT_FALSE(fileExists(f.ws.dataPath(f.form.variant().reportFile)));
        ASSERT_FALSE(f.ui.messages.empty());
        EXPECT_NE(f.ui.messages.back().find("mes.tab"), std::string::npos) << f.ui.messages.back();
        for (const std::string& name : c.named)
            EXPECT_NE(f.ui.messages.back().find(name), std::string::npos) << f.ui.messages.back();
    }
}

// --- jur ------------------------------------------------------------------------------------

TEST(ConfiguredJur, WholeMonthsOnly) {
    struct Case {
        const char* from;
        const char* to;
        std::string text;
        // The text and the amount are checked separately because they do not go together in every
        // case: one whole month adds 10 while the text stays empty. One day short of a month adds
        // nothing, and two months at 1% on 1.000,00 add 20.
        long double added;
    };
    const std::vector<Case> cases = {
        {"10/01/2000", "09/02/2000", "", 0},
        {"10/01/2000", "10/02/2000", "", 10},
        {"10/01/2000", "10/03/2000",
         "<p align=\"center\"><b>Juros Moratórios de:  10/01/2000 a 10/03/2000 de 1% x "
         "2(meses) = 2,00</b></p><p align=\"center\"><b>Valor dos Juros: 1.000,00 x 2,00% = "
         "20,00</b></p>",
         20},
        {"  /  /    ", "10/03/2000", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " - " + c.to);
        // A new form per case, because the amount builds up over calls.
        ConfiguredFixture<ConfiguredSavingsWizard> f;
        EXPECT_EQ(f.form.jur(c.from, c.to, "1", "Juros Moratórios de: ", "1.000,00"), c.text);
        // Read after the call, which is what updates it.
        EXPECT_EQ(f.form.moratoryInterest(), c.added);
    }
}

TEST(ConfiguredJur, SeveralCallsAccumulate) {
    ConfiguredFixture<ConfiguredSavingsWizard> f;
    f.form.jur("10/01/2000", "10/03/2000", "1", "x", "1.000,00");
    f.form.jur("10/01/2000", "10/04/2000", "0,5", "x", "1.000,00");
    // 1% × 2 months is 20, and 0.5% × 3 months is 15. Periods that overlap are simply added.
    EXPECT_EQ(f.form.moratoryInterest(), 35);
}

// --- Reports --------------------------------------------------------------------------------

// A month table whose last row ends at V = 1.000,00: Junho/90 alone, balance 2.000,00, due 0,7
// and credited 0,2, ordinary yields zero, corrected to 05/1993 (before the 1993 change).
template <class W> void finishWithThousand(ConfiguredFixture<W>& f) {
    // Raises the due yield on the wizard's last purge row, whichever month that is. With the
    // table's credited 0,2 this makes 2000 × (0.7 − 0.2) = 1.000,00. Collor II credits by day
    // instead, so for day "01" it reaches 1.400,00 − 416,20 = 983,80.
    f.rows[ConfiguredCase<W>::purgeRows()[ConfiguredCase<W>::purgeRows().size() - 1]].factor =
        "0,7";
    std::vector<std::string> balances(f.form.months().size(), "0,00");
    balances.back() = "2.000,00";
    computeWith(f, balances, "15/05/1993");
    // A failed ASSERT leaves this helper only; the calling test carries on with its own checks.
    ASSERT_TRUE(f.form.SpeedButton3.enabled);
    f.form.SpeedButton3Click();
}

TEST(ConfiguredReport, PlainReportLines) {
    ConfiguredFixture<ConfiguredSavingsWizard> f;
    f.form.Enome.text = "Fulano";
    f.form.Ebanco.text = "Banco";
    f.form.Eagencia.text = "12";
    f.form.Econta.text = "34";
    finishWithThousand(f);
    const std::vector<std::string> lines = f.reportLines();
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "<html><head>");
    EXPECT_EQ(lines[1], "<title>Atualização</title>");
    EXPECT_EQ(lines[2], "</head>");
    EXPECT_EQ(lines[3], "<span align = center style=\"font-size:8.0pt;font-family:Arial\">");
    EXPECT_EQ(lines[4], "<p align=\"center\"><b>Nome: </b>Fulano</p>");
    EXPECT_EQ(lines[5], "<p align=\"center\"><b>Banco: </b>Banco - <b>Agencia: </b>12 - "
                        "<b>Conta: </b>34</p>");
    // No day was entered, so the report shows the form's initial "01".
    EXPECT_EQ(lines[6], "<p align=\"center\"><b>Dia de Aniversário da Conta: </b>01</p>");
    EXPECT_EQ(lines[7], "<p align=\"center\">&nbsp;</p>");
    EXPECT_EQ(lines[8], "<div align=\"center\">");
    EXPECT_EQ(lines[9], "<body>");
    EXPECT_EQ(lines[10], "<table border =1 span style=\"font-size:8.0pt;font-family:Arial\">");
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], "<tr>");
    // One heading per credit month of the wizard, after the label cell.
    EXPECT_EQ(lines[13], "<td><div align=Right><b>Extrato:</b></div></td><td><div "
                         "align=Right><b>Jul/87</b></div></td><td><div "
                         "align=Right><b>Fev/89</b></div></td><td><div "
                         "align=Right><b>Mai/90</b></div></td><td><div "
                         "align=Right><b>Jun/90</b></div></td>");
    EXPECT_EQ(lines[14], "</tr>");
    // Counted from the end, because the number of lines between heading and totals depends on the
    // rows of the grid.
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{
                  "</div>", "<span align = center style=\"font-size:8.0pt;font-family:Arial\">",
                  "<p align=\"center\"><b>Valor atualizado até: 15/05/1993 = R$ "
                  "1.000,00</b></p>",
                  "<p align=\"center\"><b>VALOR CORRIGIDO  = 1.000,00</b></p>", "</body></html>"}));
    EXPECT_EQ(f.ui.navigations.back(), f.ws.dataPath("federal.html"));
}

TEST(ConfiguredReport, InterestAndFees) {
    struct Case {
        const char* what;
        // Applied before the computation, so the walk passes the pages these options add.
        std::function<void(ConfiguredWizard&)> set;
        std::vector<std::string> expected;
    };
    const std::string corrected =
        "<p align=\"center\"><b>VALOR CORRIGIDO + JUROS MORATÓRIOS  = 1.020,00</b></p>";
    const std::vector<Case> cases = {
        {"moratory interest and a 10% fee",
         [](ConfiguredWizard& w) {
             // The interest has a period of its own, unrelated to the update date in 1993: two
             // whole months at 1% on 1.000,00 make 20,00.
             w.Cjm.checked = true;
             w.Datejurmorinicial.text = "10/01/2000";
             w.Datejurmorfinal.text = "10/03/2000";
             w.Ejurmor.text = "1";
             w.Chonorarios.checked = true;
             // The percentage is taken on the total including interest: 10% of 1.020,00 is 102,00.
             w.Ehonvalor.text = "10";
         },
         {"<p align=\"center\"><b>Juros Moratórios de:  10/01/2000 a 10/03/2000 de 1% x "
          "2(meses) = 2,00</b></p><p align=\"center\"><b>Valor dos Juros: 1.000,00 x 2,00% = "
          "20,00</b></p>",
          corrected, "<p align=\"center\"><b>Valor dos Honorários de 10% =102,00</b></p>",
          "</body></html>"}},
        {"a fixed fee",
         [](ConfiguredWizard& w) {
             w.Chonorarios.checked = true;
             w.selectRadio(w.Rhonvalor);
             // Typed as bare digits; the change handler turns them into an amount whose last two
             // digits are cents, 500,00. Assigning the text does not run the handler, so it is
             // called explicitly.
             w.Ehonvalor.text = "50000";
             w.EhonvalorChange();
         },
         {"<p align=\"center\"><b>VALOR CORRIGIDO  = 1.000,00</b></p>",
          "<p align=\"center\"><b>Valor dos Honorários = 500,00</b></p>", "</body></html>"}},
        {"moratory interest without dates adds an empty line",
         [](ConfiguredWizard& w) { w.Cjm.checked = true; },
         {"", "<p align=\"center\"><b>VALOR CORRIGIDO + JUROS MORATÓRIOS  = 1.000,00</b></p>",
          "</body></html>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfiguredFixture<ConfiguredSavingsWizard> f;
        c.set(f.form);
        finishWithThousand(f);
        const std::vector<std::string> lines = f.reportLines();
        ASSERT_GE(lines.size(), c.expected.size());
        // Only the end of the report is compared. In the case without dates the interest text is
        // empty but still takes a line, and the total keeps its longer title with the amount
        // unchanged.
        EXPECT_EQ(std::vector<std::string>(lines.end() - c.expected.size(), lines.end()),
                  c.expected);
    }
}

TEST(ConfiguredReport, FeeWithTwoCommasFailsOnlyInTheFirstWizard) {
    ConfiguredFixture<ConfiguredSavingsWizard> a;
    a.form.Chonorarios.checked = true;
    a.form.Ehonvalor.text = "10,5,0";
    // The exception has to get out through the helper, which drives the whole walk and
    // "Finalizar".
    EXPECT_THROW(finishWithThousand(a), ConversionError);

    ConfiguredFixture<ConfiguredCollorWizard> b;
    b.form.Chonorarios.checked = true;
    b.form.Ehonvalor.text = "10,5,0";
    finishWithThousand(b);
    // Here the text is read as 10.5, giving 105,00 on 1.000,00, while the report repeats it
    // exactly as typed.
    EXPECT_EQ(b.reportLines()[b.reportLines().size() - 2],
              "<p align=\"center\"><b>Valor dos Honorários de 10,5,0% =105,00</b></p>");
}

TEST(ConfiguredReport, RemuneratoryInterestColumns) {
    ConfiguredFixture<ConfiguredSavingsWizard> f;
    // A yield that contains the half percent, so the extra columns have something to split.
    f.rows[f.rowOf("JUL/90")].factor = "0,186106";
    f.form.Cjc.checked = true;
    finishWithThousand(f);
    const std::string report = f.report();
    EXPECT_NE(report.find("<td><div align=Right><b>Índice Correto</b></div></td><td><div "
                          "align=Right><b>Juros Remuneratórios</b></div></td><td><div "
                          "align=Right><b>Índice+Juros</b></div></td><td><div "
                          "align=Right><b>Índice Aplicado</b></div></td>"),
              std::string::npos);
    // The correct index is worked back from the applied one: (18.6106 − 0.5) / 1.005 = 18.020498.
    // The applied yield itself stays in the last of the four columns as the table has it.
    EXPECT_NE(report.find("<td><div align=Right>JUL/90</div></td><td><div "
                          "align=Right>18,020498</div></td><td><div "
                          "align=Right>0,5%</div></td><td><div "
                          "align=Right>18,610600</div></td><td><div "
                          "align=Right>0,186106</div></td>"),
              std::string::npos);
    // The result is read from the accumulated column, moved from 6 to 9.
    EXPECT_NE(report.find("<p align=\"center\"><b>Valor atualizado até: 15/05/1993 = R$ "),
              std::string::npos);
}

TEST(ConfiguredReport, EachWizardWritesItsFileAndSnapshot) {
    // Each fixture has its own data folder, so a file found in one cannot come from another
    // wizard.
    ConfiguredFixture<ConfiguredSavingsWizard> a;
    ConfiguredFixture<ConfiguredCollorWizard> b;
    ConfiguredFixture<ConfiguredCollorIIWizard> c;
    finishWithThousand(a);
    finishWithThousand(b);
    finishWithThousand(c);
    EXPECT_NE(a.report().find("VALOR CORRIGIDO  = 1.000,00"), std::string::npos);
    EXPECT_NE(b.report().find("<b>Mar/91</b>"), std::string::npos);
    EXPECT_NE(c.report().find("<b>Fev/91</b>"), std::string::npos);
    EXPECT_TRUE(fileExists(c.ws.dataPath("federal2.html")));
    EXPECT_FALSE(fileExists(c.ws.dataPath("federal.html")));
    // rfind with position 0 yields 0 only if the text begins with this prefix. The Opcao value
    // names the window the snapshot belongs to and differs for each wizard.
    EXPECT_EQ(a.ws.window<SnapshotHolder>().Rgrava.rfind("[opcaoini]\r\nOpcao=Form7\r\n", 0), 0u);
    EXPECT_EQ(
        b.ws.window<SnapshotHolder>().Rgrava.rfind("[opcaoini]\r\nOpcao=Form_conftodos\r\n", 0),
        0u);
    EXPECT_EQ(
        c.ws.window<SnapshotHolder>().Rgrava.rfind("[opcaoini]\r\nOpcao=Form_conftodosII\r\n", 0),
        0u);
    // The line breaks on both sides make this match a whole entry and not part of a longer one.
    EXPECT_NE(c.ws.window<SnapshotHolder>().Rgrava.find("\r\nESAfev91=2.000,00\r\n"),
              std::string::npos);
    EXPECT_EQ(c.ui.hiddenWindows.back(), "Form_conftodosII");
}

} // namespace
} // namespace quorvel::test
