/*
 * Answers before Request returns, so the callback must cope with running inside the caller's own
 * call.
 */
#include "platform/DesktopTrackingConsentPrompt.h"

#include "engine/Log.h"

namespace platform {

void DesktopTrackingConsentPrompt::Request(Answered answered) {
    engine::Log::Info("Tracking consent prompt: requested; the desktop shows none");
    if (answered) answered(TrackingConsentAnswer::NotDetermined);
}

}  // namespace platform
