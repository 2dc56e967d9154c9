/*
 * Chooses the path of the preferences file: an explicit argument first, then an environment
 * variable, then a per-user data folder. Only that last choice creates folders; the first two come
 * back exactly as given, with no check that they exist.
 */
#include "platform/PreferencePaths.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "engine/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path HomeFolder() {
    if (std::string home = Environment("HOME"); !home.empty()) return home;
    // Without HOME the user database supplies the folder. getpwuid gives null when it has no
    // entry, and then the working directory is used.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    std::error_code ec;
    return fs::current_path(ec);
}

fs::path DataFolder() {
    // Relative values are invalid by the XDG rules and are ignored.
    if (fs::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data;
    return HomeFolder() / ".local" / "share";
}

}  // namespace

fs::path PreferencePaths::DefaultPath() {
    const fs::path folder = DataFolder() / "ringballs";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A failure is only logged; the path is returned all the same, so the caller meets the problem
    // when it opens the file.
    if (ec) engine::Log::Warning("Cannot create the folder '" + folder.string() + "': " + ec.message());
    return folder / "preferences.db";
}

fs::path PreferencePaths::Resolve(std::string_view explicitPath) {
    if (!explicitPath.empty()) return fs::path(explicitPath);
    if (std::string fromEnvironment = Environment(kEnvironmentVariable); !fromEnvironment.empty()) {
        return fromEnvironment;
    }
    return DefaultPath();
}

}  // namespace platform
