#pragma once

namespace platform {

// What a debug console option is: a number field, a yes/no box or a button.
enum class DebugOptionKind { Int, Float, YesNo, Action };

}  // namespace platform
