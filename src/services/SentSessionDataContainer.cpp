/*
 * Turns the queue into JSON text and back, leaving the format of a single record to
 * SentSessionData.
 */
#include "services/SentSessionDataContainer.h"

std::string SentSessionDataContainer::ToJsonText() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SentSessionData& data : SentImpressionDataList) list.push_back(data.ToJson());
    return nlohmann::ordered_json{{"impressionDataList", list}}.dump();
}

SentSessionDataContainer SentSessionDataContainer::FromJsonText(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    SentSessionDataContainer container;
    // Without this check an array or a number would pass as an empty queue, because contains()
    // answers false for it.
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &json);
    if (!json.contains("impressionDataList")) return container;
    for (const auto& item : json.at("impressionDataList"))
        container.SentImpressionDataList.push_back(SentSessionData::FromJson(item));
    return container;
}
