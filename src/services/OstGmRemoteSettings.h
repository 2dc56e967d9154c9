#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "services/OstGm.h"
#include "services/OstGmGameSettings.h"
#include "services/OstRemoteSettingsProvider.h"

// The remote settings of the game-manager login answer, cached as raw text under "settings" for
// offline starts. Bad settings text never replaces a good cache and never leaves the provider
// waiting: it falls back to the cached copy.
class OstGmRemoteSettings final : public OstRemoteSettingsProvider {
public:
    static constexpr const char* kRemoteSettingsKey = "settings";

    OstGmRemoteSettings();

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    nlohmann::json GetObject(std::string_view key, const nlohmann::json& defaultValue) const override;

    // Takes the settings of a login answer.
    void KorGmOnInitialized(const nlohmann::json& parameters, const OstGmGameSettings& gameSettings);
    // Loads the cached copy the first time the login waits for connectivity or fails.
    void KorGmOnStatusChanged(OstGm::InitializationStatus status);
    void InitializeInOfflineMode();

protected:
    std::optional<nlohmann::json> GetArrayValue(std::string_view key) const override;

private:
    // The value under key, null when missing (a JSON null counts as missing); logs the error when
    // no settings were received yet.
    const nlohmann::json* Find(std::string_view key) const;
    // The object that text holds, nullopt when it holds anything else.
    static std::optional<nlohmann::json> ParseSettings(std::string_view text);

    static inline nlohmann::json _settings = nlohmann::json::object();
    bool _hasLoaded = false;
    engine::Subscription _initializedSubscription;
    engine::Subscription _statusChangedSubscription;
};
