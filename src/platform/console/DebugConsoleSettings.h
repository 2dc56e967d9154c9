#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Whether the debug console may open: always in a debug build; in a release build only when the
// settings file ({"allowInReleaseBuilds": true}) allows it.
class DebugConsoleSettings {
public:
    static constexpr const char* kFileName = "config/debug-console.json";

    // Throws std::runtime_error naming what is wrong.
    static DebugConsoleSettings Parse(std::string_view text);
    // A missing or malformed file is logged and allows nothing in a release build.
    static DebugConsoleSettings Load(const std::filesystem::path& file);

    bool IsAllowed(bool releaseBuild) const { return !releaseBuild || allowInReleaseBuilds; }
    // For the build this program is: a release build is one made without assertions.
    bool IsAllowed() const;

    bool allowInReleaseBuilds = false;
};

}  // namespace platform
