#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "platform/PreferencePaths.h"

namespace {

namespace fs = std::filesystem;
using platform::PreferencePaths;

TEST(PreferencePaths, DefaultPathFollowsXdgDataHome) {
    test::TempFolder folder;
    test::ScopedEnvironment xdg("XDG_DATA_HOME", (folder / "data").c_str());
    test::ScopedEnvironment home("HOME", (folder / "home").c_str());

    const fs::path path = PreferencePaths::DefaultPath();
    EXPECT_EQ(path, folder / "data" / "ringballs" / "preferences.db");
    EXPECT_TRUE(fs::is_directory(path.parent_path()));
}

TEST(PreferencePaths, DefaultPathFallsBackToHomeWithoutAUsableXdgDataHome) {
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        SCOPED_TRACE(xdgValue ? xdgValue : "(unset)");
        test::TempFolder folder;
        test::ScopedEnvironment xdg("XDG_DATA_HOME", xdgValue);
        test::ScopedEnvironment home("HOME", folder.Path().c_str());

        const fs::path path = PreferencePaths::DefaultPath();
        EXPECT_EQ(path, folder / ".local" / "share" / "ringballs" / "preferences.db");
        EXPECT_TRUE(fs::is_directory(path.parent_path()));
    }
}

TEST(PreferencePaths, ResolvePrefersTheExplicitPathThenTheEnvironment) {
    test::TempFolder folder;
    test::ScopedEnvironment xdg("XDG_DATA_HOME", folder.Path().c_str());
    const fs::path fallback = folder / "ringballs" / "preferences.db";
    struct Case {
        std::string explicitPath;
        const char* environment;
        fs::path expected;
    };
    const Case cases[] = {
        {"/tmp/flag.db", "/tmp/env.db", "/tmp/flag.db"},
        {"", "/tmp/env.db", "/tmp/env.db"},
        {"", "", fallback},
        {"", nullptr, fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.explicitPath + " / " + (c.environment ? c.environment : "(unset)"));
        test::ScopedEnvironment variable(PreferencePaths::kEnvironmentVariable, c.environment);
        EXPECT_EQ(PreferencePaths::Resolve(c.explicitPath), c.expected);
    }
}

}  // namespace
