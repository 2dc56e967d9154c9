#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gameplay/BallId.h"
#include "gameplay/BallIdDefinition.h"
#include "gameplay/BallSource.h"
#include "gameplay/BallSpecialty.h"
#include "gameplay/Modifier.h"

// One ball of a level. InstanceId keeps the ball's identity across copies and undo.
struct BallState {
    std::string InstanceId = NewInstanceId();
    ::BallId BallId = ::BallId::Empty;
    BallIdDefinition IdDefinition = BallIdDefinition::Random;
    BallSource Source = BallSource::Ring;
    std::vector<::Modifier> Modifiers;

    // The special behaviour of the ball's kind; None for Empty and the colours. Not stored.
    BallSpecialty Specialty() const;

    // A random GUID as 36 characters of lower-case hexadecimal digits in groups of 8-4-4-4-12.
    static std::string NewInstanceId();

    bool operator==(const BallState&) const = default;
};

void to_json(nlohmann::json& json, const BallState& value);
void to_json(nlohmann::ordered_json& json, const BallState& value);
void from_json(const nlohmann::json& json, BallState& value);
