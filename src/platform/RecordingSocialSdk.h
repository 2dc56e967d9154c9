#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/SocialSdk.h"

namespace platform {

// A social SDK that records every call, for tests. Init keeps its callbacks until the test
// completes it or hides the game.
class RecordingSocialSdk final : public SocialSdk {
public:
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        std::optional<Parameters> parameters;
        bool operator==(const AppEvent&) const = default;
    };

    bool initialized = false;
    int inits = 0;
    // Every call that changes something, by name, in call order.
    std::vector<std::string> calls;
    std::vector<bool> advertiserTrackingFlags;
    int activations = 0;
    std::vector<AppEvent> events;

    bool IsInitialized() const override { return initialized; }
    void Init(InitCompleted onInitComplete, HideCallback onHide) override {
        calls.push_back("Init");
        ++inits;
        _onInitComplete = std::move(onInitComplete);
        _onHide = std::move(onHide);
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        calls.push_back("SetAdvertiserTrackingEnabled");
        advertiserTrackingFlags.push_back(enabled);
    }
    void ActivateApp() override {
        calls.push_back("ActivateApp");
        ++activations;
    }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<Parameters>& parameters) override {
        calls.push_back("LogAppEvent");
        events.push_back({name, valueToSum, parameters});
    }

    // Ends the pending Init as the SDK would: initialised or not, then the init-complete callback.
    void CompleteInit(bool success) {
        initialized = success;
        if (_onInitComplete) _onInitComplete();
    }
    void HideGame(bool isGameShown) {
        if (_onHide) _onHide(isGameShown);
    }

private:
    InitCompleted _onInitComplete;
    HideCallback _onHide;
};

}  // namespace platform
