#pragma once

#include <cstdint>

// The values a level record may hold: what the game can build, play to an end and show.
namespace LevelRecordLimits {

// The ring's capacity: its radius stops growing at this many balls, and a ring grown past the
// remote maximum (at most this) is lost.
inline constexpr std::int32_t RingCapacity = 20;
inline constexpr std::int32_t MaxMoves = 200;
inline constexpr std::int32_t MaxSeconds = 600;
// The in-game panel shows this many quests side by side.
inline constexpr std::int32_t MinQuests = 0;
inline constexpr std::int32_t MaxQuests = 3;
inline constexpr std::int32_t MaxQuestCount = 999;
inline constexpr std::int32_t MaxLevelId = 1000000;
// Far below the integer's end, so counting a throw never overflows.
inline constexpr std::int32_t MaxThrownBalls = 1000000;

}  // namespace LevelRecordLimits
