#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/OstLog.h"
#include "engine/Event.h"

// Serves the remote settings by key. Received once settings arrived (or the offline copy was
// looked for), initialised one fixed time step later.
class OstRemoteSettingsProvider {
public:
    static constexpr const char* kInitializationKey = "gmRemoteSettingsInitialization";

    OstRemoteSettingsProvider();
    virtual ~OstRemoteSettingsProvider() = default;
    OstRemoteSettingsProvider(const OstRemoteSettingsProvider&) = delete;
    OstRemoteSettingsProvider& operator=(const OstRemoteSettingsProvider&) = delete;

    engine::Event<bool> Initialized;
    engine::Event<bool> RemoteSettingsReceived;

    const OstLog& Log() const { return _log; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsRemoteSettingsReceived() const { return _isRemoteSettingsReceived; }

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    // The object under key, else a copy of defaultValue.
    virtual nlohmann::json GetObject(std::string_view key, const nlohmann::json& defaultValue) const = 0;

    // The list under key with each element converted to T (elements that do not convert are
    // skipped); a copy of defaultValue when that leaves nothing or the key holds no list.
    template <typename T>
    std::vector<T> GetArray(std::string_view key, const std::vector<T>& defaultValue) const {
        std::vector<T> converted;
        if (const std::optional<nlohmann::json> list = GetArrayValue(key)) {
            for (const nlohmann::json& element : *list) {
                try {
                    converted.push_back(element.get<T>());
                } catch (const nlohmann::json::exception&) {
                }
            }
        }
        return converted.empty() ? defaultValue : converted;
    }

    // Runs the action at once when initialised, else once on the next Initialized, whatever its flag.
    void DoAfterInitialized(std::function<void()> action);

protected:
    // The list under key; nullopt when there is none.
    virtual std::optional<nlohmann::json> GetArrayValue(std::string_view key) const = 0;
    void SetRemoteSettingsReceived(bool isSuccess);

private:
    OstLog _log;
    bool _isInitialized = false;
    bool _isRemoteSettingsReceived = false;
};
