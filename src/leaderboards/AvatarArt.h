#pragma once

#include <memory>

#include "engine/render/Image.h"

// Draws the avatar pictures: creature faces on round badges, each with its own badge colour, head,
// ears, eyes and mouth, so that two players' avatars differ at a glance even when small.
class AvatarArt {
public:
    static constexpr int kSize = 64;

    // index 0 to PlayerIconContainer::kAvatarCount - 1; others wrap round.
    static std::shared_ptr<engine::Image> Avatar(int index);
};
