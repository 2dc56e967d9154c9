/*
 * Converts one impression record to and from its short-key JSON object.
 */
#include "services/ImpressionData.h"

nlohmann::ordered_json ImpressionData::ToJson() const {
    return {{"g", AdGroupType}, {"n", AdNetwork}, {"f", AdUnitFormat}, {"c", WatchCount}, {"r", AdRevenue}};
}

ImpressionData ImpressionData::FromJson(const nlohmann::json& json) {
    // Aggregate initialization: the order here must follow the struct's member declarations.
    return {json.at("g").get<std::string>(), json.at("n").get<std::string>(), json.at("f").get<std::string>(),
            json.at("c").get<int>(), json.at("r").get<double>()};
}
