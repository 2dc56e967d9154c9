/*
 * Binds the shared value dropdown to special ball kinds by naming the option field from which each
 * choice takes its value.
 */
#pragma once

#include "editor/ValueDropdown.h"
#include "gameplay/BallSpecialty.h"
#include "navigation/DropdownOptions.h"

struct SpecialTypeDropdownOption : DropdownOption {
    BallSpecialty SpecialityId = {};
};

// Chooses a special ball kind.
class SpecialTypeDropdown : public ValueDropdown<SpecialTypeDropdownOption, BallSpecialty,
                                                 &SpecialTypeDropdownOption::SpecialityId> {};
