// The backup and calculation files of the configured wizards: written at the final page, read
// back by "Abrir Backup" and "Abrir", copied by the save button; damaged files refused whole.
#include "common/errors.h"
#include "configured/configured_wizard.h"
#include "core/configured/configured_fixture.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// Builds the bytes of a calculation file: CRLF after each line, the last included, and the whole
// text turned from UTF-8 into Windows-1252. Tests use it to write files whose lines they have
// altered.
std::string fileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return utf8ToCp1252(text);
}

// Every field of the window as the snapshot walk sees it.
std::vector<std::string> controlTexts(ConfiguredWizard& w) {
    std::vector<std::string> texts;
    // The walk hands over controls of different types, so the generic lambda picks its branch at
    // compile time, and a type outside these branches adds nothing. The name in front of the value
    // makes a mismatch between two lists readable.
    w.forEachControl([&](const char* name, auto& control) {
        using T = std::decay_t<decltype(control)>;
        if constexpr (std::is_same_v<T, Edit> || std::is_same_v<T, MaskEdit>)
            texts.push_back(std::string(name) + "=" + control.text);
        else if constexpr (std::is_same_v<T, MoneyEdit>)
            texts.push_back(std::string(name) + "=" + control.text());
        else if constexpr (std::is_same_v<T, CheckBox> || std::is_same_v<T, RadioButton>)
            texts.push_back(std::string(name) + "=" + (control.checked ? "true" : "false"));
    });
    return texts;
}

// Fills in a complete calculation and walks to the end without clicking the report button, which
// is left to the caller. The backup already exists at that point, as checkBackupRoundTrip asserts
// before it clicks.
template <class W> void typeACalculation(ConfiguredFixture<W>& f) {
    f.show();
    f.form.Enome.text = "Beltrana de Tal";
    f.form.Ebanco.text = "Banco Fictício";
    f.form.Edia.text = "05";
    f.form.Dateate.text = "15/12/1994";
    f.form.selectRadio(f.form.Rsaldoant);
    f.form.Cjm.checked = true;
    f.form.Chonorarios.checked = true;
    f.form.Cjc.checked = true;
    // Goes over the months the variant itself lists, so one helper fits wizards with different
    // months. The digits 123456 stand for 1.234,56.
    for (const CreditMonth& m : f.form.months()) {
        m.before->setText("123456");
        f.form.monthFieldExit(*m.before);
    }
    f.form.Datejurmorinicial.text = "10/01/1994";
    f.form.Datejurmorfinal.text = "10/12/1994";
    f.form.Ejurmor.text = "0,5";
    f.form.selectRadio(f.form.Rhonvalor);
    f.form.Ehonvalor.text = "25000";
    f.form.EhonvalorChange();
    f.walkToEnd();
    ASSERT_TRUE(f.form.SpeedButton3.enabled);
}

// Takes one calculation through two ways back: from the backup into the same form, and from a
// saved file into a second workspace. The first must restore the fields, the second the fields and
// the report.
template <class W> void checkBackupRoundTrip(const char* backup, std::size_t lines) {
    ConfiguredFixture<W> f;
    typeACalculation(f);
    ASSERT_TRUE(fileExists(f.ws.dataPath(backup)));
    EXPECT_EQ(splitLines(readFileBytes(f.ws.dataPath(backup))).size(), lines);
    const std::vector<std::string> before = controlTexts(f.form);
    f.form.SpeedButton3Click();
    const std::string report = f.report();

    // The form is changed on purpose, and EXPECT_NE confirms it, so the restore that follows
    // cannot pass by finding the old values still in place.
    f.form.ToolbarButton971Click();
    f.form.selectRadio(f.form.Rjsi);
    f.form.Cjm.checked = false;
    EXPECT_NE(controlTexts(f.form), before);
    f.form.SpeedButton18Click();
    EXPECT_EQ(controlTexts(f.form), before);

    // Saved as a calculation file and opened in a fresh workspace on the same tables: the same
    // report.
    const std::string saved = f.desk.dataDir().path() + "/calculo." + f.form.variant().extension;
    f.form.saveCalculation(saved);
    ASSERT_TRUE(fileExists(saved));
    const std::string bytes = readFileBytes(saved);
    ConfiguredFixture<W> g;
    g.show();
    // With the same table on both sides, a difference between the reports can come only from what
    // the file carried over.
    test::copyTree(f.ws.dataPath(ConfiguredCase<W>::table()),
                   g.ws.dataPath(ConfiguredCase<W>::table()));
    g.form.abrirarq(saved);
    EXPECT_EQ(readFileBytes(saved), bytes) << "opening never writes the file";
    EXPECT_EQ(controlTexts(g.form), before);
    // Opening the file fills the fields; g's report comes from this walk.
    ASSERT_EQ(g.form.walkToEndAndFinish(), std::nullopt);
    EXPECT_EQ(g.report(), report);
}

// The two Collor variants write ten more lines than the first wizard, at indexes 43 to 52, for
// months it does not have.
TEST(ConfiguredFiles, BackupRoundTripGivesTheSameReport) {
    checkBackupRoundTrip<ConfiguredSavingsWizard>("temp3.back", 43);
    checkBackupRoundTrip<ConfiguredCollorWizard>("temp_4.back", 53);
    checkBackupRoundTrip<ConfiguredCollorIIWizard>("temp_5.back", 53);
}

// Fixes the place of fields in the file, counted from 0. The amounts differ from one another, so
// swapped lines would show, and digits such as 101 are written as 1,01.
TEST(ConfiguredFiles, LineLayout) {
    ConfiguredFixture<ConfiguredCollorWizard> f;
    f.form.Enome.text = "N";
    f.form.Dateate.text = "01/02/1995";
    f.form.Ejsijurosjul87.setText("101");
    f.form.Ejsisegjun87.setText("102");
    f.form.ESAjun90.setText("130");
    f.form.Ehonvalor.text = "7";
    f.form.Ejsijurosabril90.setText("144");
    f.form.ESPmarco91.setText("153");
    const std::vector<std::string> lines = f.form.fileLines();
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(lines[0], "Vers federal");
    EXPECT_EQ(lines[1], "N");
    EXPECT_EQ(lines[5], "01");
    EXPECT_EQ(lines[6], "01/02/1995");
    EXPECT_EQ(lines[7], "true");
    EXPECT_EQ(lines[8], "false");
    EXPECT_EQ(lines[14], "1,01");
    EXPECT_EQ(lines[15], "1,02");
    EXPECT_EQ(lines[29], "1,30");
    EXPECT_EQ(lines[34], kEmptyDateMask);
    EXPECT_EQ(lines[36], "0,00");
    EXPECT_EQ(lines[40], "true");
    EXPECT_EQ(lines[42], "7");
    // Values that were not set are still written, here as the empty mask and below as 0,00, so
    // later fields keep their places.
    EXPECT_EQ(lines[43], "1,44");
    EXPECT_EQ(lines[52], "1,53");
}

TEST(ConfiguredFiles, FilesOfTheOtherWizards) {
    // A Collor file in the first wizard fills its 43 fields; a first-wizard file (43 lines) in a
    // Collor variant lacks the Abril/90 and 1991 months it computes, blank lines in their place
    // included: refused, nothing changed.
    ConfiguredFixture<ConfiguredCollorWizard> collor;
    collor.form.ESAjun87.setText("100000");
    collor.form.ESAfev91.setText("50000");
    const std::string collorFile = collor.desk.dataDir().path() + "/c.ex20";
    writeFileAtomic(collorFile, fileText(collor.form.fileLines()));
    ConfiguredFixture<ConfiguredSavingsWizard> first;
    // The ten extra lines of a Collor file do not stop the first wizard, while a stray x after its
    // last field is refused in DamagedFilesAreRefusedWhole.
    first.form.readFile(collorFile);
    EXPECT_EQ(first.form.ESAjun87.text(), "1.000,00");

    std::vector<std::string> firstLines = first.form.fileLines();
    ASSERT_EQ(firstLines.size(), 43u);
    const std::string firstFile = collor.desk.dataDir().path() + "/f.e20";
    writeFileAtomic(firstFile, fileText(firstLines));
    // Pads the file with empty lines to the Collor length, so the line count is right and the
    // refusal has to come from the missing amounts.
    firstLines.resize(53);
    const std::string paddedFile = collor.desk.dataDir().path() + "/p.ex20";
    writeFileAtomic(paddedFile, fileText(firstLines));
    for (const std::string& path : {firstFile, paddedFile}) {
        SCOPED_TRACE(path);
        const std::vector<std::string> before = controlTexts(collor.form);
        EXPECT_THROW(collor.form.readFile(path), FileError);
        EXPECT_EQ(controlTexts(collor.form), before);
        // February 1991 is one of the months the first wizard's file lacks; its amount would be
        // the one lost if the fields were filled before the check.
        EXPECT_EQ(collor.form.ESAfev91.text(), "500,00");
    }
}

TEST(ConfiguredFiles, TrailingBlankLinesAndOptionTextsAreReadAsWritten) {
    // Blank lines after the last field are spacing; an option line other than "true" (such as
    // "True") leaves its option unticked.
    ConfiguredFixture<ConfiguredCollorIIWizard> f;
    f.form.ESAjun87.setText("100000");
    f.form.Cjm.checked = true;
    f.form.Chonorarios.checked = true;
    std::vector<std::string> lines = f.form.fileLines();
    // Confirms that the line about to be altered holds a ticked option. Chonorarios keeps its
    // "true" and shows that the exact spelling still ticks.
    ASSERT_EQ(lines[12], "true");
    lines[12] = "True";
    lines.insert(lines.end(), {"", "  ", ""});
    const std::string path = f.desk.dataDir().path() + "/espacado.ex21";
    writeFileAtomic(path, fileText(lines));
    ConfiguredFixture<ConfiguredCollorIIWizard> g;
    // Ticked beforehand, so the unticked result has to come from reading the file and not from the
    // default of a new form.
    g.form.Cjm.checked = true;
    ASSERT_NO_THROW(g.form.readFile(path));
    EXPECT_EQ(g.form.ESAjun87.text(), "1.000,00");
    EXPECT_FALSE(g.form.Cjm.checked);
    EXPECT_TRUE(g.form.Chonorarios.checked);
}

TEST(ConfiguredFiles, OptionsAllFalseAndEmptyDates) {
    ConfiguredFixture<ConfiguredSavingsWizard> f;
    std::vector<std::string> lines = f.form.fileLines();
    for (int i = 7; i <= 10; ++i)
        lines[i] = "false";
    lines[37] = "";
    const std::string path = f.desk.dataDir().path() + "/x.e20";
    writeFileAtomic(path, fileText(lines));
    f.form.Datejurmorinicial.text = "01/01/1990";
    f.form.readFile(path);
    EXPECT_FALSE(f.form.Rjsi.checked || f.form.Rjcm.checked || f.form.Rsaldoant.checked ||
                 f.form.Rsaldopost.checked);
    EXPECT_EQ(f.form.Datejurmorinicial.text, kEmptyDateMask);
    f.show();
    f.form.Dateate.text = "15/12/1994";
    // Two steps forward reach the last page even with none of the four options chosen.
    f.form.SpeedButton2Click();
    f.form.SpeedButton2Click();
    EXPECT_EQ(f.form.pageIndex, ConfiguredWizard::kLastPage);
}

TEST(ConfiguredFiles, DamagedFilesAreRefusedWhole) {
    struct Case {
        const char* what;
        // Gets the good lines by value, so a case can alter them freely, and returns bytes because
        // a cut need not fall at the end of a line.
        std::function<std::string(std::vector<std::string>)> damage;
    };
    const std::vector<Case> cases = {
        {"cut in the middle of a line",
         [](std::vector<std::string> l) {
             // Five bytes are more than the closing CRLF, so the cut reaches past it.
             const std::string t = fileText(l);
             return t.substr(0, t.size() - 5);
         }},
        {"cut after 30 lines",
         [](std::vector<std::string> l) {
             l.resize(30);
             return fileText(l);
         }},
        {"a letter in an amount",
         [](std::vector<std::string> l) {
             l[26] = "1.0x0,00";
             return fileText(l);
         }},
        {"an impossible date",
         [](std::vector<std::string> l) {
             l[6] = "31/02/1995";
             return fileText(l);
         }},
        {"an empty amount",
         [](std::vector<std::string> l) {
             l[26] = "";
             return fileText(l);
         }},
        {"a line of text after the last field",
         [](std::vector<std::string> l) {
             // The wizard writes 43 lines, so this is a 44th, and it is not blank.
             l.push_back("x");
             return fileText(l);
         }},
        {"a binary byte",
         [](std::vector<std::string> l) {
             // The explicit length keeps the NUL; without it the string would be just "a".
             l[1] = std::string("a\0b", 3);
             return fileText(l);
         }},
        {"an empty file", [](std::vector<std::string>) { return std::string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfiguredFixture<ConfiguredSavingsWizard> f;
        f.form.ESAjun87.setText("100000");
        const std::vector<std::string> good = f.form.fileLines();
        // The form now holds 7,77 where the file has 1.000,00, so a read that failed after setting
        // some fields would show in the comparison.
        f.form.ESAjun87.setText("777");
        const std::vector<std::string> fields = controlTexts(f.form);
        const std::string path = f.desk.dataDir().path() + "/dano.e20";
        const std::string bytes = c.damage(good);
        writeFileAtomic(path, bytes);
        EXPECT_THROW(f.form.abrirarq(path), FileError);
        EXPECT_EQ(controlTexts(f.form), fields) << "nothing half-restored";
        EXPECT_EQ(readFileBytes(path), bytes);
    }
}

TEST(ConfiguredFiles, SaveButtonCopiesTheBackupOrDoesNothing) {
    ConfiguredFixture<ConfiguredCollorIIWizard> f;
    const std::string target = f.desk.dataDir().path() + "/salvo.ex21";
    // Without a backup the button writes nothing and does not throw.
    f.form.SpeedButton6Click(target);
    EXPECT_FALSE(fileExists(target)) << "no backup yet";
    f.show();
    f.form.Dateate.text = "15/12/1994";
    f.walkToEnd();
    f.form.Enome.text = "changed after the computation";
    f.form.SpeedButton6Click(target);
    EXPECT_EQ(readFileBytes(target), readFileBytes(f.ws.dataPath("temp_5.back")));
    EXPECT_EQ(f.form.fileLines()[1], "changed after the computation");
    EXPECT_EQ(splitLines(readFileBytes(target))[1], "");
}

// The extension alone decides, in capitals or small letters, and the folder does not matter. The
// snapshot extension names no configured window.
TEST(ConfiguredFiles, ExtensionsNameTheirWindows) {
    EXPECT_EQ(configuredWindowOfFile("/a/b.e20"), "Form7");
    EXPECT_EQ(configuredWindowOfFile("/a/b.EX20"), "Form_conftodos");
    EXPECT_EQ(configuredWindowOfFile("b.Ex21"), "Form_conftodosII");
    EXPECT_EQ(configuredWindowOfFile("b.exp30"), std::nullopt);
}

} // namespace
} // namespace quorvel::test

namespace quorvel::test {
namespace {

// A calculation saved as a snapshot (".exp30") and reopened in a fresh workspace on the same
// data folder gives the very same report when the registry's finish runs it again.
template <class W> void checkSnapshotRoundTrip() {
    ConfiguredFixture<W> f;
    typeACalculation(f);
    f.form.SpeedButton3Click();
    const std::string report = f.report();
    const std::string snapshot = f.desk.dataDir().path() + "/calculo.exp30";
    SsalvarClick(f.ws, snapshot);
    ASSERT_TRUE(fileExists(snapshot));

    TempWorkspace<RecordingUi> again(f.desk.dataDir());
    // The first report lies in the shared folder. Left there, it could be read by the last
    // comparison, which would then pass without a new calculation.
    removeFile(again.ws.dataPath(f.form.variant().reportFile));
    abrir30(again.ws, snapshot);
    const std::string name(savedNameOf<W>());
    // Opening the snapshot sets opx to the saved window's name, which is also the key for
    // findWindowEntry and findWindow.
    ASSERT_EQ(again.ws.opx, name);
    const WindowEntry* entry = findWindowEntry(name);
    ASSERT_TRUE(entry && entry->finish);
    ASSERT_EQ(entry->finish(*again.ws.findWindow(name)), std::nullopt);
    // The report is stored in Windows-1252, so its bytes are converted to UTF-8 before they are
    // compared with the text kept from the first run.
    EXPECT_EQ(cp1252ToUtf8(readFileBytes(again.ws.dataPath(f.form.variant().reportFile))), report);
}

TEST(ConfiguredFiles, SnapshotRoundTripGivesTheSameReport) {
    checkSnapshotRoundTrip<ConfiguredSavingsWizard>();
    checkSnapshotRoundTrip<ConfiguredCollorWizard>();
    checkSnapshotRoundTrip<ConfiguredCollorIIWizard>();
}

} // namespace
} // namespace quorvel::test
