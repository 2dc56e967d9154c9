/*
 * Fills a reward from its JSON object; other keys are ignored.
 */
#include "economy/chests/Reward.h"

void from_json(const nlohmann::json& json, Reward& reward) {
    reward.type = json.value("type", 0);
    reward.subType = json.value("subType", 0);
    reward.amount = json.value("amount", 0);
}
