/*
 * Turns a small JSON file into the switch that lets the console open in a release build. Parse
 * reports bad input by throwing; Load catches that, logs a warning and falls back to the defaults,
 * so a bad file cannot stop the caller.
 */
#include "platform/console/DebugConsoleSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/Log.h"

namespace platform {

DebugConsoleSettings DebugConsoleSettings::Parse(std::string_view text) {
    DebugConsoleSettings settings;
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the settings are not a JSON object");
        // A missing key keeps the default of false, and other keys are ignored.
        if (const auto allow = root.find("allowInReleaseBuilds"); allow != root.end()) {
            if (!allow->is_boolean())
                throw std::runtime_error("\"allowInReleaseBuilds\" is not true or false");
            settings.allowInReleaseBuilds = allow->get<bool>();
        }
    } catch (const nlohmann::json::exception& error) {
        // Rethrown as the one type that Load catches.
        throw std::runtime_error(std::string("the settings are malformed: ") + error.what());
    }
    return settings;
}

DebugConsoleSettings DebugConsoleSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    try {
        // Thrown inside the try so that an unreadable file takes the same fallback as a malformed
        // one.
        if (!in) throw std::runtime_error("the file cannot be read");
        return Parse(text.str());
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("The debug console settings " + file.string() + " are not used (" +
                             error.what() + "); the console opens in debug builds only.");
        return {};
    }
}

bool DebugConsoleSettings::IsAllowed() const {
#ifdef NDEBUG
    return IsAllowed(true);
#else
    return IsAllowed(false);
#endif
}

}  // namespace platform
