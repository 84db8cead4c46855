#include "common/file_io.h"

#include "common/errors.h"
#include "common/recomputable_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvel {
namespace {

TEST(FileIo, SplitLinesEndsLinesAtCrLfLfAndLoneCr) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r\r\n", {"a", "b", ""}},
        {"\n\n", {"", ""}},
        {"", {}},
        {std::string("a\0b", 3), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

// Both replacing writes (forced to the disk or not) replace the whole file through a temporary
// and leave nothing beside it.
TEST(FileIo, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    using Writer = void (*)(const std::string&, std::string_view);
    for (const Writer write : {Writer{writeFileAtomic}, Writer{writeRecomputableFile}}) {
        const auto folder = std::filesystem::path(testing::TempDir()) / "file_io_test";
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(forceDirectories((folder / "a" / "b").string()));
        const std::string path = joinPath((folder / "a" / "b").string(), "x.tab");
        write(path, "first");
        write(path, std::string("se\0cond", 7));
        EXPECT_EQ(readFileBytes(path), std::string("se\0cond", 7));
        EXPECT_TRUE(fileExists(path));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "a" / "b"),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_THROW(write((folder / "missing" / "x").string(), "x"), FileError);
        EXPECT_THROW(readFileBytes((folder / "missing.tab").string()), FileError);
        // A folder in the file's place is neither replaced nor moved away.
        const auto taken = folder / "taken.html";
        std::filesystem::create_directories(taken / "inside");
        EXPECT_THROW(write(taken.string(), "x"), FileError);
        EXPECT_TRUE(std::filesystem::is_directory(taken / "inside"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  2);
        std::filesystem::remove_all(folder);
    }
}

TEST(FileIo, JoinPathAddsOneSeparator) {
    // The separator added is the platform's: a backslash on Windows, where a folder may also
    // end in either separator or be a drive's root.
#ifdef _WIN32
    const std::string sep = "\\";
#else
    const std::string sep = "/";
#endif
    const struct {
        std::string folder, name, expected;
    } cases[] = {
        {"", "x", "x"},
        {"/d/", "x", "/d/x"},
        {"/d", "x", "/d" + sep + "x"},
#ifdef _WIN32
        {"C:\\", "x.tab", "C:\\x.tab"},
        {"C:\\Dados\\viduvida", "planos.ini", "C:\\Dados\\viduvida\\planos.ini"},
        {"D:/Dados/", "planos.ini", "D:/Dados/planos.ini"},
        {"\\\\servidor\\cálculos", "a.exp30", "\\\\servidor\\cálculos\\a.exp30"},
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
}

} // namespace
} // namespace quorvel
