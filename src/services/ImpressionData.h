#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Ad shows of one network and format merged for a session; JSON keys "g", "n", "f", "c", "r".
struct ImpressionData {
    std::string AdGroupType;
    std::string AdNetwork;
    std::string AdUnitFormat;
    int WatchCount = 0;
    double AdRevenue = 0.0;

    nlohmann::ordered_json ToJson() const;
    // Throws nlohmann::json::exception when the value is not such a record.
    static ImpressionData FromJson(const nlohmann::json& json);
};
