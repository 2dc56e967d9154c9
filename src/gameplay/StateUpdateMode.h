#pragma once

#include <cstdint>

// What a state change asks of its listeners: rebuild from the state, or refresh what is built.
enum class StateUpdateMode : std::int32_t { Initialize = 0, CacheAndForward = 1 };
