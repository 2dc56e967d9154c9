/*
 * Maps each theme to a string literal, so the returned view stays valid for the whole run.
 */
#include "gameplay/levelgen/LevelTheme.h"

std::string_view LevelThemeName(LevelTheme theme) {
    switch (theme) {
        case LevelTheme::FirstSteps:
            return "first steps";
        case LevelTheme::Colours:
            return "colours";
        case LevelTheme::Ice:
            return "ice";
        case LevelTheme::Locks:
            return "locks";
        case LevelTheme::Specials:
            return "specials";
        case LevelTheme::Mixed:
            return "mixed";
        case LevelTheme::HardRings:
            return "hard rings";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}
