#pragma once

#include "gameplay/score/RisingFloatingText.h"

// "  3X COMBO" from the second match of a chain.
class ComboFloatingText : public RisingFloatingText {};
