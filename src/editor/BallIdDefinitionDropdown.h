/*
 * Pairs an option with a BallIdDefinition and passes that field to ValueDropdown as the value that
 * the option stands for.
 */
#pragma once

#include "editor/ValueDropdown.h"
#include "gameplay/BallIdDefinition.h"
#include "navigation/DropdownOptions.h"

struct BallIdDefinitionDropdownOption : DropdownOption {
    // Empty braces give the enumerator of value zero until the option is filled in.
    BallIdDefinition IdDefinition = {};
};

// Chooses how a ball's kind is chosen.
class BallIdDefinitionDropdown : public ValueDropdown<BallIdDefinitionDropdownOption, BallIdDefinition,
                                                      &BallIdDefinitionDropdownOption::IdDefinition> {};
