/*
 * Plain records for the typed dropdowns: Text and Thumbnail fill the control's entry, Value is
 * what a choice reports.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

// An entry of a typed dropdown.
struct DropdownOption {
    std::string Text;
    std::shared_ptr<const engine::Sprite> Thumbnail;
};

struct IntegerOption : DropdownOption {
    int Value = 0;
};

struct FloatOption : DropdownOption {
    float Value = 0;
};
