#pragma once

#include <functional>
#include <memory>

namespace platform {

// The user's answer to the operating system's tracking prompt.
enum class TrackingConsentAnswer { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// The operating system's prompt asking permission to track the advertising id. Platforms that need
// no permission never show it. Until one is installed the desktop one (which logs) is used.
class TrackingConsentPrompt {
public:
    using Answered = std::function<void(TrackingConsentAnswer answer)>;

    virtual ~TrackingConsentPrompt() = default;

    // Makes a prompt current; null puts back the desktop one.
    static void Install(std::unique_ptr<TrackingConsentPrompt> prompt);
    static TrackingConsentPrompt& Current();

    virtual void Request(Answered answered) = 0;
};

}  // namespace platform
