#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/DebugOption.h"

namespace platform {

class DebugOptionContainer;

// The options of one category, in the order the console shows them.
struct DebugCategory {
    std::string name;
    std::vector<DebugOption> options;
};

// The debug console's option registry. Each container is added once; the console lists the options
// of all of them grouped by category, the categories in the order their first option came, and
// each category's options by ascending sort priority, equal ones in the order they came.
class DebugConsole {
public:
    // A container added before is not listed twice. It must outlive the listing.
    static void AddOptionContainer(DebugOptionContainer& container);
    static bool HasOptionContainer(const DebugOptionContainer& container);
    static const std::vector<DebugCategory>& Listing();
    // The first listed option of that display name; none when there is none.
    static std::optional<DebugOption> Find(std::string_view displayName);
};

}  // namespace platform
