#pragma once

// "True" or "False", as the game's log lines and reports write a flag.
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}
