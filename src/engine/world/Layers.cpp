/*
 * Hands out layer numbers in order of first use, so a name's number depends on which names were
 * asked for before it and holds for this run only.
 */
#include "engine/world/Layers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {

int Layers::NameToLayer(std::string_view name) {
    static std::vector<std::string> names;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return kFirstNamedLayer + static_cast<int>(found - names.begin());
    // The first name gets 16 and the sixteenth 31; a seventeenth fails here and is not stored.
    if (kFirstNamedLayer + static_cast<int>(names.size()) >= kCount) {
        Log::Error("Every named layer is taken; no layer for " + std::string(name));
        return -1;
    }
    names.emplace_back(name);
    return kFirstNamedLayer + static_cast<int>(names.size()) - 1;
}

int Layers::MaskOf(std::string_view name) {
    const int layer = NameToLayer(name);
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

}  // namespace engine
