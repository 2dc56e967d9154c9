#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

// The avatar sprites; an avatar index travels to the server, so the list's order and size are fixed.
class PlayerIconContainer {
public:
    // The number of avatars the game ships.
    static constexpr int kAvatarCount = 12;

    std::vector<std::shared_ptr<engine::Sprite>> Icons;

    const std::shared_ptr<engine::Sprite>& operator[](std::size_t index) const { return Icons.at(index); }
    int Count() const { return static_cast<int>(Icons.size()); }
    // A repeatable index in [0, Count) for the seed.
    int GetRandomIcon(int seed) const;
};
