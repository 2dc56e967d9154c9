/*
 * A rising text under its own type, with no added behaviour.
 */
#pragma once

#include "gameplay/score/RisingFloatingText.h"

class ShufflingFloatingText : public RisingFloatingText {};
