#pragma once

#include <cstdint>

// Where a ball came from; Match marks balls made during play.
enum class BallSource : std::int32_t { Ring = 0, Central = 1, Upcoming = 2, Match = 3 };
