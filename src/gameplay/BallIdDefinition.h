#pragma once

#include <cstdint>

// How the kind of a ball is chosen: as written, from the level's colour pool, or the ring's most (Easy) or
// least (Hard) frequent colour.
enum class BallIdDefinition : std::int32_t { Specified = 0, Random = 5, Easy = 10, Hard = 15 };
