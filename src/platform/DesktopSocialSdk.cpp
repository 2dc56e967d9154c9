/*
 * Turns each call into one log line with a shared prefix. Initialising is the one step with
 * lasting state: it sets the flag that IsInitialized reads. The other calls do not check that
 * flag.
 */
#include "platform/DesktopSocialSdk.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace platform {
namespace {

void Write(std::string_view text) {
    engine::Log::Info(fmt::format("Social SDK: {}", text));
}

// The generic lambda is built for each type the variant can hold, so a new one must be formattable
// by fmt.
std::string ValueText(const SocialSdk::Parameters::mapped_type& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

void DesktopSocialSdk::Init(InitCompleted onInitComplete, HideCallback) {
    // Set before the callback runs, so code in it already sees the SDK as initialised.
    _initialized = true;
    Write("initialised");
    if (onInitComplete) onInitComplete();
}

void DesktopSocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    Write(fmt::format("advertiser tracking {}", enabled ? "on" : "off"));
}

void DesktopSocialSdk::ActivateApp() {
    Write("app activated");
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   const std::optional<Parameters>& parameters) {
    std::string text = "event " + name;
    if (valueToSum) text += fmt::format(" value {}", *valueToSum);
    if (parameters) {
        for (const auto& [key, value] : *parameters) text += fmt::format(" {}={}", key, ValueText(value));
    }
    Write(text);
}

}  // namespace platform
