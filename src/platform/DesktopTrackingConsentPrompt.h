#pragma once

#include "platform/TrackingConsentPrompt.h"

namespace platform {

// The desktop asks nobody: a request is logged and answered NotDetermined at once.
class DesktopTrackingConsentPrompt final : public TrackingConsentPrompt {
public:
    void Request(Answered answered) override;
};

}  // namespace platform
