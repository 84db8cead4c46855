/*
 * Checks which folder the data directory is placed in, depending on the environment. Elsewhere
 * than on Windows QUORVEL_APPDATA wins over XDG_DATA_HOME, and that over HOME with .local/share
 * added; on Windows QUORVEL_APPDATA wins over APPDATA. Each test sets its variables through
 * ScopedVariable objects, which must exist before the function under test is called. When no
 * variable gives a folder, a FileError is expected.
 */
#include "common/app_folders.h"

#include "common/errors.h"
#include "core/support/environment.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvel {
namespace {

using test::ScopedVariable;

#ifndef _WIN32
TEST(AppFolders, DataDirectoryFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> quorvel, xdg, home;
        std::string expected;
    };
    const std::nullopt_t unset = std::nullopt;
    // In the second and fifth cases an empty variable counts as unset and the next one is tried.
    // "/xdg/" shows that a trailing slash is not doubled.
    const Case cases[] = {
        {"/tmp/portable", "/xdg", "/home/ana", "/tmp/portable/Quorvel/viduvida"},
        {"", "/xdg", "/home/ana", "/xdg/Quorvel/viduvida"},
        {unset, "/xdg/", "/home/ana", "/xdg/Quorvel/viduvida"},
        {unset, "", "/home/ana", "/home/ana/.local/share/Quorvel/viduvida"},
        {unset, unset, "/home/ana", "/home/ana/.local/share/Quorvel/viduvida"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so the variables of one case are gone before the next case
        // sets its own.
        ScopedVariable quorvel("QUORVEL_APPDATA", c.quorvel);
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(dataDirectory(), c.expected);
    }
}

TEST(AppFolders, NoFolderAtAllIsAFileError) {
    ScopedVariable quorvel("QUORVEL_APPDATA", std::nullopt);
    ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
    ScopedVariable home("HOME", std::nullopt);
    EXPECT_THROW(applicationDataFolder(), FileError);
}
#else
// On Windows the data directory is below the per-user roaming folder %APPDATA%, read from the
// wide environment so that a user name with accents survives, joined with backslashes.
TEST(AppFolders, DataDirectoryFollowsAppData) {
    struct Case {
        std::optional<std::string> quorvel, appData;
        std::string expected;
    };
    const std::nullopt_t unset = std::nullopt;
    // Only separators that are added are backslashes: "F:/dados/" already ends in one, so
    // "Quorvel" follows directly, and the first backslash stands before "viduvida".
    const Case cases[] = {
        {unset, "C:\\Users\\João\\AppData\\Roaming",
         "C:\\Users\\João\\AppData\\Roaming\\Quorvel\\viduvida"},
        {unset, "D:\\Perfis\\Conceição\\", "D:\\Perfis\\Conceição\\Quorvel\\viduvida"},
        {"E:\\Portátil", "C:\\Users\\ana\\AppData\\Roaming", "E:\\Portátil\\Quorvel\\viduvida"},
        {"", "C:\\Users\\ana\\AppData\\Roaming",
         "C:\\Users\\ana\\AppData\\Roaming\\Quorvel\\viduvida"},
        {"F:/dados/", "C:\\Users\\ana", "F:/dados/Quorvel\\viduvida"},
    };
    for (const Case& c : cases) {
        ScopedVariable quorvel("QUORVEL_APPDATA", c.quorvel);
        ScopedVariable appData("APPDATA", c.appData);
        EXPECT_EQ(dataDirectory(), c.expected);
    }
}

// With both variables unset there is no folder to fall back on.
TEST(AppFolders, NoAppDataIsAFileError) {
    ScopedVariable quorvel("QUORVEL_APPDATA", std::nullopt);
    ScopedVariable appData("APPDATA", std::nullopt);
    EXPECT_THROW(applicationDataFolder(), FileError);
}
#endif

} // namespace
} // namespace quorvel
