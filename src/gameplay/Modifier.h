#pragma once

#include <nlohmann/json.hpp>

#include "gameplay/BallModifier.h"

// One modifier of a ball. Play switches a removed modifier off rather than dropping it.
struct Modifier {
    BallModifier Id = BallModifier::None;
    bool Active = true;

    bool operator==(const Modifier&) const = default;
};

void to_json(nlohmann::json& json, const Modifier& value);
void to_json(nlohmann::ordered_json& json, const Modifier& value);
void from_json(const nlohmann::json& json, Modifier& value);
