#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/console/DebugOption.h"

namespace platform {

// Something whose options the debug console lists: its fields and its actions.
class DebugOptionContainer {
public:
    virtual ~DebugOptionContainer() = default;

    virtual std::vector<DebugOption> Options() = 0;

    // Raised with a member's name when a value changed elsewhere than in the console. The console
    // reads every value again each frame it draws, so it needs no handler of its own.
    engine::Event<const std::string&> OptionChanged;
};

}  // namespace platform
