/*
 * Draws a repeatable avatar index within the current icon list.
 */
#include "leaderboards/PlayerIconContainer.h"

#include "leaderboards/SeededRandom.h"

int PlayerIconContainer::GetRandomIcon(int seed) const {
    SeededRandom random(seed);
    return random.Next(Count());
}
