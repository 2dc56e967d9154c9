#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// The social-network SDK. Until one is installed the desktop one (which logs) is used.
class SocialSdk {
public:
    using Parameters = std::map<std::string, std::variant<bool, int, double, std::string>>;
    using InitCompleted = std::function<void()>;
    // Told whether the game is shown again (true) or hidden behind the SDK's own screens (false).
    using HideCallback = std::function<void(bool isGameShown)>;

    virtual ~SocialSdk() = default;

    // Makes an SDK current; null puts back the desktop one.
    static void Install(std::unique_ptr<SocialSdk> sdk);
    static SocialSdk& Current();

    virtual bool IsInitialized() const = 0;
    virtual void Init(InitCompleted onInitComplete, HideCallback onHide) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::optional<Parameters>& parameters) = 0;
};

}  // namespace platform
