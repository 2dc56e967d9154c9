#pragma once

#include <vector>

#include "platform/TrackingConsentPrompt.h"

namespace platform {

// A tracking prompt for tests: it keeps each request's callback, unanswered.
class RecordingTrackingConsentPrompt final : public TrackingConsentPrompt {
public:
    std::vector<Answered> requests;

    void Request(Answered answered) override { requests.push_back(std::move(answered)); }
};

}  // namespace platform
