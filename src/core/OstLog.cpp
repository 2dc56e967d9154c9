/*
 * Builds a line from component name, prefix and text and sends it to an engine log channel chosen
 * by level. The public methods compare their own level with the DebugLevel threshold and pass what
 * remains to ShowLog. There IsDebugModeOn is a second gate that holds back every level, errors
 * included.
 */
#include "core/OstLog.h"

#include <fmt/format.h>

#include "engine/Log.h"

OstLog::OstLog(std::string componentName, DebugLevels debugLevel)
    : DebugLevel(debugLevel), _componentName(std::move(componentName)) {}

std::string OstLog::ComponentName() const {
    return _componentName.empty() ? std::string() : fmt::format("[{}] ", _componentName);
}

void OstLog::Debug(std::string_view log, std::string_view prefix) const {
    // A message passes when the threshold is equal or lower, so the filter depends on the order of
    // the DebugLevels values.
    if (DebugLevel <= DebugLevels::Debug) ShowLog(log, DebugLevels::Debug, prefix);
}

void OstLog::Info(std::string_view log, std::string_view prefix) const {
    if (DebugLevel <= DebugLevels::Info) ShowLog(log, DebugLevels::Info, prefix);
}

void OstLog::Warning(std::string_view log, std::string_view prefix) const {
    if (DebugLevel <= DebugLevels::Warning) ShowLog(log, DebugLevels::Warning, prefix);
}

void OstLog::Error(std::string_view log, std::string_view prefix) const {
    if (DebugLevel <= DebugLevels::Error) ShowLog(log, DebugLevels::Error, prefix);
}

void OstLog::ShowLog(std::string_view log, DebugLevels level, std::string_view prefix) const {
    const std::string bracketedPrefix = prefix.empty() ? std::string() : fmt::format("[{}]", prefix);
    // The component part brings its own trailing space: "Ads", "Init" and "ok" give "[Ads] [Init]:
    // ok", while an empty name and prefix leave ": ok".
    const std::string line = fmt::format("{}{}: {}", ComponentName(), bracketedPrefix, log);
    if (!IsDebugModeOn) return;
    switch (level) {
        case DebugLevels::Debug:
            // Debug text goes out as an engine warning, so the tag is what tells it apart.
            engine::Log::Warning("[DEBUG] " + line);
            break;
        case DebugLevels::Info:
            engine::Log::Info(line);
            break;
        case DebugLevels::Warning:
            engine::Log::Warning(line);
            break;
        case DebugLevels::Exception:
            engine::Log::Exception(line);
            break;
        case DebugLevels::Error:
        case DebugLevels::Special:
            engine::Log::Error(line);
            break;
        default:
            break;
    }
}
