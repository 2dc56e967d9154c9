#pragma once

#include <string>
#include <utility>

#include "engine/Color.h"

// A debug shape's colour and the key it is registered under.
struct DebugPack {
    DebugPack() = default;
    DebugPack(const engine::Color& color, std::string key) : Key(std::move(key)), Color(color) {}

    std::string Key;
    engine::Color Color;
};
