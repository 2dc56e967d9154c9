#pragma once

#include <cstdint>

// What the continue offer gives: more moves or more seconds.
enum class ContinueOfferType : std::int32_t { Move = 0, Time = 1 };
