#pragma once

#include <string_view>

// What a built-in level is about; the level list goes through the themes in this order.
enum class LevelTheme { FirstSteps, Colours, Ice, Locks, Specials, Mixed, HardRings };

// The short name the generator prints, such as "ice".
std::string_view LevelThemeName(LevelTheme theme);
