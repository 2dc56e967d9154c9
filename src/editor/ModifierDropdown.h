/*
 * Binds the shared value dropdown to ball modifiers by naming the option field that holds each
 * modifier.
 */
#pragma once

#include "editor/ValueDropdown.h"
#include "gameplay/BallModifier.h"
#include "navigation/DropdownOptions.h"

struct ModifierDropdownOption : DropdownOption {
    BallModifier Modifier = {};
};

// Chooses a ball modifier.
class ModifierDropdown
    : public ValueDropdown<ModifierDropdownOption, BallModifier, &ModifierDropdownOption::Modifier> {};
