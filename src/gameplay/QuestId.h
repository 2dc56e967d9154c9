#pragma once

#include <cstdint>

// The quest kinds of a level.
enum class QuestId : std::int32_t {
    MergeBalls = 0,
    MergeBallsOfType = 1,
    MergeBallWithModifier = 2,
    DestroySpecial = 3
};
