/*
 * Checks where the update server's address comes from and which URLs are made of it. The
 * [servidor] section of the settings replaces the default set at build time, and the address is
 * handed on as written, with or without a scheme. The URL functions then supply a missing scheme
 * and append the root slash or the package path. The last test reads the settings from a real
 * folder; the others work on strings alone.
 */
#include "updater/update_server.h"

#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvel {
namespace {

TEST(UpdateServer, SchemeIsAddedOnlyWhenMissing) {
    struct Case {
        std::string url;
        std::string expected;
    };
    const Case cases[] = {
        {"www.quorvel.com.br", "http://www.quorvel.com.br"},
        {"http://www.quorvel.com.br", "http://www.quorvel.com.br"},
        {"HTTP://WWW.QUORVEL.COM.BR", "HTTP://WWW.QUORVEL.COM.BR"},
        // https was turned into "http://https://..." by the old lower-case "http://" test.
        {"https://www.quorvel.com.br", "https://www.quorvel.com.br"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"www.quorvel.com.br/?volta=http://x", "http://www.quorvel.com.br/?volta=http://x"},
        {"://x", "http://://x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withScheme(c.url), c.expected) << c.url;
}

TEST(UpdateServer, RootAndPackageAddresses) {
    struct Case {
        std::string server;
        std::string root;
        std::string package;
    };
    // With or without a trailing slash on the server, exactly one slash separates it from the
    // path.
    const Case cases[] = {
        {"http://www.quorvel.com.br", "http://www.quorvel.com.br/",
         "http://www.quorvel.com.br/indicesviduvida/indicesviduvida/package.pk"},
        {"https://www.quorvel.com.br/", "https://www.quorvel.com.br/",
         "https://www.quorvel.com.br/indicesviduvida/indicesviduvida/package.pk"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080/",
         "http://127.0.0.1:8080/indicesviduvida/indicesviduvida/package.pk"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reachabilityUrl(c.server), c.root);
        EXPECT_EQ(packageUrl(c.server), c.package);
    }
}

TEST(UpdateServer, SettingsFileOverridesTheBuildDefault) {
    struct Case {
        const char* what;
        std::string ini;
        std::string expected;
    };
    // An empty value counts as no address, so the default applies, and the same key under another
    // section is ignored. Spaces around the key and the value are dropped.
    const Case cases[] = {
        {"address given", "[servidor]\r\nendereco=https://espelho.example\r\n",
         "https://espelho.example"},
        {"names are case-insensitive", "[Servidor]\r\nEndereco = 10.0.0.1:8080\r\n",
         "10.0.0.1:8080"},
        {"empty address", "[servidor]\r\nendereco=\r\n", QUORVEL_UPDATE_SERVER},
        {"other section", "[outro]\r\nendereco=x\r\n", QUORVEL_UPDATE_SERVER},
        {"empty file", "", QUORVEL_UPDATE_SERVER},
    };
    for (const Case& c : cases)
        EXPECT_EQ(updateServerFromSettings(c.ini), c.expected) << c.what;
}

TEST(UpdateServer, ReadsServidorIniInTheDataDirectory) {
    test::TempDir folder;
    EXPECT_EQ(updateServerAddress(folder.path()), defaultUpdateServer());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. The same folder gave the default a moment ago, so the answer must
    // not be remembered between calls.
    std::ofstream(folder.root() / "servidor.ini", std::ios::binary)
        << "; espelho interno\r\n[servidor]\r\nendereco=http://127.0.0.1:9\r\n";
    EXPECT_EQ(updateServerAddress(folder.path()), "http://127.0.0.1:9");
}

} // namespace
} // namespace quorvel
