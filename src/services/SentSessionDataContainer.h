#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/SentSessionData.h"

// The queue of session records as stored and sent: {"impressionDataList": [...]}.
struct SentSessionDataContainer {
    std::vector<SentSessionData> SentImpressionDataList;

    std::string ToJsonText() const;
    // "{}" reads as an empty queue. Throws nlohmann::json::exception for text that is not a queue.
    static SentSessionDataContainer FromJsonText(std::string_view text);
};
