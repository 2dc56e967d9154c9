#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// A server reward as the server sends it and as it is stored; JSON keys are the field names.
class RewardDTO {
public:
    RewardDTO() = default;
    RewardDTO(std::int32_t sourceType, std::int32_t sourceId, std::string reward);

    // Source type and source id joined by ":", such as "1:4711".
    static std::string IdOf(std::int32_t sourceType, std::int32_t sourceId);
    std::string GetId() const { return IdOf(sourceType, sourceId); }
    // Compact JSON text, keys in field order.
    std::string ToString() const;

    friend bool operator==(const RewardDTO&, const RewardDTO&) = default;

    std::int32_t sourceType = 0;
    std::int32_t sourceId = 0;
    // The JSON text of the reward's content.
    std::string reward;
};

void to_json(nlohmann::json& json, const RewardDTO& dto);
void to_json(nlohmann::ordered_json& json, const RewardDTO& dto);
// Missing keys keep their defaults; a value of the wrong kind throws nlohmann::json::exception.
void from_json(const nlohmann::json& json, RewardDTO& dto);
