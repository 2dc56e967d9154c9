/*
 * Totals the five kinds of recorded request; reading the facts does not count.
 */
#include "platform/RecordingHaptics.h"

namespace platform {

size_t RecordingHaptics::RequestCount() const {
    return feedbacks.size() + static_cast<size_t>(defaultVibrations) + oneShots.size() + waveforms.size() +
           static_cast<size_t>(cancels);
}

}  // namespace platform
