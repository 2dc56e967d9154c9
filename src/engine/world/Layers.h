#pragma once

#include <string_view>

namespace engine {

// Layers by name. Layers below kFirstNamedLayer are the game's numbered ones; each new name takes
// the next free layer from kFirstNamedLayer up.
class Layers {
public:
    static constexpr int kFirstNamedLayer = 16;
    static constexpr int kCount = 32;

    // The name's layer, given on its first use; -1 once every named layer is taken.
    static int NameToLayer(std::string_view name);
    // The mask bit (1 << layer) of the name's layer; 0 for -1.
    static int MaskOf(std::string_view name);
};

}  // namespace engine
