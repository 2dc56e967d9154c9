#pragma once

#include <string>
#include <string_view>

enum class DebugLevels {
    None = 0,
    Debug = 5,
    Info = 10,
    Warning = 20,
    Exception = 30,
    Error = 40,
    Special = 50
};

// A component's own logger: lines read "[Component] [prefix]: text", filtered by the logger's
// threshold, and written only while the global switch is on.
class OstLog {
public:
    OstLog(std::string componentName, DebugLevels debugLevel);

    static inline bool IsDebugModeOn = false;
    DebugLevels DebugLevel;

    // "[name] ", or empty for an empty name.
    std::string ComponentName() const;
    void SetComponentName(std::string name) { _componentName = std::move(name); }

    void Debug(std::string_view log, std::string_view prefix = "") const;
    void Info(std::string_view log, std::string_view prefix = "") const;
    void Warning(std::string_view log, std::string_view prefix = "") const;
    void Error(std::string_view log, std::string_view prefix = "") const;

private:
    void ShowLog(std::string_view log, DebugLevels level, std::string_view prefix) const;

    std::string _componentName;
};
