/*
 * Gathers options from containers into one grouped and sorted listing, built up as each container
 * is added, so reading it needs no sorting. All functions share one registry, created on first
 * use. Listing hands out that live data, while Find returns a copy.
 */
#include "platform/console/DebugConsole.h"

#include <algorithm>

#include "platform/console/DebugOptionContainer.h"

namespace platform {
namespace {

// The container addresses serve only to recognise one added before; the options themselves live in
// the listing.
struct Registry {
    std::vector<const DebugOptionContainer*> containers;
    std::vector<DebugCategory> listing;
};

Registry& Current() {
    static Registry registry;
    return registry;
}

// Appends an empty category when the name is new. The returned reference holds only until the next
// append, which may move the categories.
DebugCategory& CategoryNamed(std::vector<DebugCategory>& listing, const std::string& name) {
    const auto found = std::find_if(listing.begin(), listing.end(),
                                    [&name](const DebugCategory& category) { return category.name == name; });
    if (found != listing.end()) return *found;
    return listing.emplace_back(DebugCategory{name, {}});
}

}  // namespace

void DebugConsole::AddOptionContainer(DebugOptionContainer& container) {
    Registry& registry = Current();
    if (HasOptionContainer(container)) return;
    registry.containers.push_back(&container);
    for (DebugOption& option : container.Options()) {
        std::vector<DebugOption>& options = CategoryNamed(registry.listing, option.Category()).options;
        // The upper bound lies past equal priorities, which keeps arrival order: adding a 5 to 1,
        // 5, 5, 9 puts it just before the 9.
        const auto after = std::upper_bound(
            options.begin(), options.end(), option.SortPriority(),
            [](int priority, const DebugOption& listed) { return priority < listed.SortPriority(); });
        options.insert(after, std::move(option));
    }
}

bool DebugConsole::HasOptionContainer(const DebugOptionContainer& container) {
    const std::vector<const DebugOptionContainer*>& containers = Current().containers;
    return std::find(containers.begin(), containers.end(), &container) != containers.end();
}

const std::vector<DebugCategory>& DebugConsole::Listing() {
    return Current().listing;
}

std::optional<DebugOption> DebugConsole::Find(std::string_view displayName) {
    for (const DebugCategory& category : Current().listing)
        for (const DebugOption& option : category.options)
            if (option.DisplayName() == displayName) return option;
    return std::nullopt;
}

}  // namespace platform
