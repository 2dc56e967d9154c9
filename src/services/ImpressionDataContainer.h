#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/ImpressionData.h"

// The stored and sent form of a session's impressions: {"impressionDataList": [...]}.
struct ImpressionDataContainer {
    std::vector<ImpressionData> impressionDataList;

    std::string ToJsonText() const;
    // Throws nlohmann::json::exception for text that is not such an object.
    static ImpressionDataContainer FromJsonText(std::string_view text);
};
