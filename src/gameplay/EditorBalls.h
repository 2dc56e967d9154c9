#pragma once

// Whether a level record may carry the level editor's own modifier: only where the editor imports a
// level, never where a level is played.
enum class EditorBalls { Refused, Allowed };
