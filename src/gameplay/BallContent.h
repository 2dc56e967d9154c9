#pragma once

#include <string>

#include "gamedata/BallSetID.h"
#include "gameplay/BallModifier.h"

// Registers the built-in ball content with the resources: per ball set the four colour balls, their
// icons, the modifier and quest icons and the shop icon; the four special balls; the modifier
// visuals and the explosion effect. Safe to call more than once.
class BallContent {
public:
    static constexpr const char* kExplosionPath = "Effects/BallExplosion";

    static void Register();
    // Where the visual template of a modifier lives.
    static std::string ModifierVisualPath(BallModifier modifier);
    // Where the set's shop icon lives; a value that names no set fails with std::out_of_range.
    static std::string ShopIconPath(BallSetID set);
};
