/*
 * Builds a reward's id and converts the record to and from JSON. Both to_json overloads share one
 * template and differ only in key order: nlohmann::json sorts its keys, while ordered_json keeps
 * the order in which they are written.
 */
#include "economy/rewards/RewardDTO.h"

#include <fmt/format.h>

RewardDTO::RewardDTO(std::int32_t sourceType, std::int32_t sourceId, std::string reward)
    : sourceType(sourceType), sourceId(sourceId), reward(std::move(reward)) {}

std::string RewardDTO::IdOf(std::int32_t sourceType, std::int32_t sourceId) {
    return fmt::format("{}:{}", sourceType, sourceId);
}

std::string RewardDTO::ToString() const {
    // The ordered type puts sourceType first, as in {"sourceType":1,"sourceId":7,"reward":"{}"}.
    return nlohmann::ordered_json(*this).dump();
}

namespace {
template <typename Json>
void WriteRecord(Json& json, const RewardDTO& dto) {
    json = Json::object();
    json["sourceType"] = dto.sourceType;
    json["sourceId"] = dto.sourceId;
    json["reward"] = dto.reward;
}
}  // namespace

void to_json(nlohmann::json& json, const RewardDTO& dto) {
    WriteRecord(json, dto);
}

void to_json(nlohmann::ordered_json& json, const RewardDTO& dto) {
    WriteRecord(json, dto);
}

void from_json(const nlohmann::json& json, RewardDTO& dto) {
    const RewardDTO defaults;
    // value() supplies the default for a missing key but throws when json itself is not an object.
    dto.sourceType = json.value("sourceType", defaults.sourceType);
    dto.sourceId = json.value("sourceId", defaults.sourceId);
    dto.reward = json.value("reward", defaults.reward);
}
