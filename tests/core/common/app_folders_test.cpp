#include "common/app_folders.h"

#include "common/errors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace quorvel {
namespace {

#ifndef _WIN32
// Sets or unsets an environment variable for the test and puts the old value back after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        set(value);
    }
    ~ScopedVariable() { set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppFolders, DataDirectoryFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> quorvel, xdg, home;
        std::string expected;
    };
    const std::nullopt_t unset = std::nullopt;
    const Case cases[] = {
        {"/tmp/portable", "/xdg", "/home/ana", "/tmp/portable/Quorvel/viduvida"},
        {"", "/xdg", "/home/ana", "/xdg/Quorvel/viduvida"},
        {unset, "/xdg/", "/home/ana", "/xdg/Quorvel/viduvida"},
        {unset, "", "/home/ana", "/home/ana/.local/share/Quorvel/viduvida"},
        {unset, unset, "/home/ana", "/home/ana/.local/share/Quorvel/viduvida"},
    };
    for (const Case& c : cases) {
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
#endif

} // namespace
} // namespace quorvel
