#pragma once

#include "platform/SocialSdk.h"

namespace platform {

// The desktop has no social network: initialising succeeds at once, and every call is written to
// the log.
class DesktopSocialSdk final : public SocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(InitCompleted onInitComplete, HideCallback onHide) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<Parameters>& parameters) override;

private:
    bool _initialized = false;
};

}  // namespace platform
