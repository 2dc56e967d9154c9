#pragma once

#include <string>
#include <string_view>

#include "gamedata/BallSetID.h"
#include "gameplay/BallId.h"
#include "gameplay/BallModifier.h"
#include "gameplay/BallSpecialty.h"
#include "gameplay/QuestId.h"

// The fixed name tables that turn enumeration values into resource path parts and back.
// A value outside its table fails with std::out_of_range, so no unchecked value reaches a path.
class BallNames {
public:
    static std::string_view Name(BallId id);
    static std::string_view Name(BallSpecialty specialty);
    static std::string_view Name(BallModifier modifier);
    static std::string_view Name(QuestId quest);
    static std::string_view Name(BallSetID set);

    // Member names, ignoring case; false when the text names no member.
    static bool TryParse(std::string_view text, BallId& id);
    static bool TryParse(std::string_view text, BallModifier& modifier);
    static bool TryParse(std::string_view text, QuestId& quest);
};
