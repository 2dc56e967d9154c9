/*
 * Maps a session record to and from JSON; at() makes a missing key throw.
 */
#include "services/SentSessionData.h"

nlohmann::ordered_json SentSessionData::ToJson() const {
    return {{"k", Key}, {"d", Duration}, {"i", ImpressionData}};
}

SentSessionData SentSessionData::FromJson(const nlohmann::json& json) {
    return {json.at("k").get<std::string>(), json.at("d").get<int>(), json.at("i").get<std::string>()};
}
