#pragma once

#include <nlohmann/json.hpp>
#include <string>

// One queued session record; JSON keys "k", "d", "i".
struct SentSessionData {
    // Player id and server-corrected Unix seconds joined with "_".
    std::string Key;
    int Duration = 0;
    // The stored impression text when the record was made.
    std::string ImpressionData;

    nlohmann::ordered_json ToJson() const;
    // Throws nlohmann::json::exception when the value is not such a record.
    static SentSessionData FromJson(const nlohmann::json& json);
};
