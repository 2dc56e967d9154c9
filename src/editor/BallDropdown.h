/*
 * Pairs an option with a BallId and gives ValueDropdown that field as the option's value.
 */
#pragma once

#include "editor/ValueDropdown.h"
#include "gameplay/BallId.h"
#include "navigation/DropdownOptions.h"

struct BallDropdownOption : DropdownOption {
    ::BallId BallId = {};
};

// Chooses a ball kind.
class BallDropdown : public ValueDropdown<BallDropdownOption, ::BallId, &BallDropdownOption::BallId> {};
