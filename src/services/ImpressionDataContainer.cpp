/*
 * Wraps the impression records in a one-key JSON object and reads them back, leaving each record's
 * fields to ImpressionData.
 */
#include "services/ImpressionDataContainer.h"

std::string ImpressionDataContainer::ToJsonText() const {
    // Starting from array() makes an empty container dump as [] instead of null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ImpressionData& data : impressionDataList) list.push_back(data.ToJson());
    return nlohmann::ordered_json{{"impressionDataList", list}}.dump();
}

ImpressionDataContainer ImpressionDataContainer::FromJsonText(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    ImpressionDataContainer container;
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &json);
    // A missing list means no impressions, whereas a malformed item throws.
    if (!json.contains("impressionDataList")) return container;
    for (const auto& item : json.at("impressionDataList"))
        container.impressionDataList.push_back(ImpressionData::FromJson(item));
    return container;
}
