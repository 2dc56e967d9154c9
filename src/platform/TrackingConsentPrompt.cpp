/*
 * Holds the current prompt in a function-local static, built on first use and never left null by
 * Install.
 */
#include "platform/TrackingConsentPrompt.h"

#include "platform/DesktopTrackingConsentPrompt.h"

namespace platform {
namespace {

std::unique_ptr<TrackingConsentPrompt>& Installed() {
    static std::unique_ptr<TrackingConsentPrompt> prompt = std::make_unique<DesktopTrackingConsentPrompt>();
    return prompt;
}

}  // namespace

void TrackingConsentPrompt::Install(std::unique_ptr<TrackingConsentPrompt> prompt) {
    // Assigning destroys the replaced prompt, so references from an earlier Current call dangle.
    Installed() = prompt ? std::move(prompt) : std::make_unique<DesktopTrackingConsentPrompt>();
}

TrackingConsentPrompt& TrackingConsentPrompt::Current() {
    return *Installed();
}

}  // namespace platform
