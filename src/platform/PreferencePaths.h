#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Where the preferences file lives.
class PreferencePaths {
public:
    static constexpr const char* kEnvironmentVariable = "RINGBALLS_PREFS";

    // $XDG_DATA_HOME/ringballs/preferences.db, else ~/.local/share/ringballs/preferences.db; the folder is
    // created when missing.
    static std::filesystem::path DefaultPath();
    // The explicit path (from --prefs) when given, else $RINGBALLS_PREFS when set, else DefaultPath().
    static std::filesystem::path Resolve(std::string_view explicitPath = {});
};

}  // namespace platform
