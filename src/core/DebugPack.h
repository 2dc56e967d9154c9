#pragma once

#include <string>
#include <utility>

#include "core/Color.h"

// A debug shape's colour and the key it is registered under.
struct DebugPack {
    DebugPack() = default;
    DebugPack(const ::Color& color, std::string key) : Key(std::move(key)), Color(color) {}

    std::string Key;
    ::Color Color;
};
