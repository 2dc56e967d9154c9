#pragma once

#include <functional>
#include <vector>

#include "engine/Event.h"

namespace platform {

// Callbacks of an ad network delivered later, on a frame of the current engine after the given
// real time, never inside the call that asked for them.
class AdCallbackQueue {
public:
    void After(double seconds, std::function<void()> action);
    bool IsEmpty() const { return _pending.empty(); }

private:
    struct Pending {
        double due;
        std::function<void()> action;
    };

    void RunDue();

    std::vector<Pending> _pending;
    engine::Subscription _tick;
};

}  // namespace platform
