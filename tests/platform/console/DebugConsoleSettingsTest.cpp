/*
 * Checks how the console settings combine the kind of build with one flag from JSON, read from
 * text by Parse and from disk by Load.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/console/DebugConsoleSettings.h"
#include "support/LogCapture.h"

namespace {

using platform::DebugConsoleSettings;

TEST(DebugConsoleSettings, ADebugBuildAlwaysAllowsTheConsoleAReleaseBuildOnlyWhenTheFileSays) {
    struct Case {
        const char* text;
        bool inRelease;
    };
    for (const Case& c : {Case{R"({"allowInReleaseBuilds": true})", true},
                          Case{R"({"allowInReleaseBuilds": false})", false}, Case{"{}", false}}) {
        const DebugConsoleSettings settings = DebugConsoleSettings::Parse(c.text);
        // The argument says whether this is a release build. Only then does the flag matter, and a
        // missing flag counts as false.
        EXPECT_EQ(settings.IsAllowed(true), c.inRelease) << c.text;
        EXPECT_TRUE(settings.IsAllowed(false)) << c.text;
    }
}

TEST(DebugConsoleSettings, ABadOrMissingFileIsLoggedAndAllowsNothingInARelease) {
    test::TempFolder folder;
    // Each temporary stream closes at the end of its statement, so the text is on disk before Load
    // reads it. The third name, missing.json, is deliberately never written.
    std::ofstream(folder / "wrong.json") << R"({"allowInReleaseBuilds": "yes"})";
    std::ofstream(folder / "broken.json") << R"({"allowInReleaseBuilds": tr)";
    for (const char* file : {"wrong.json", "broken.json", "missing.json"}) {
        test::LogCapture log;
        EXPECT_FALSE(DebugConsoleSettings::Load(folder / file).IsAllowed(true)) << file;
        EXPECT_TRUE(log.Contains(file)) << file;
    }
}

}  // namespace
