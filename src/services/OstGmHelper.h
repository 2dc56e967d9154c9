#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "core/OstLog.h"

// Reads the game-manager server's JSON answers.
class OstGmHelper {
public:
    static const OstLog& Log();

    // True when the response is a JSON object whose "ServerReturnCode" reads as 0. result holds the
    // parsed object (also on a non-zero code), or nothing when the response is not a JSON object.
    static bool GetServerResult(std::string_view response, std::optional<nlohmann::json>& result);
    // The rule of the reports judged by their HTTP status alone.
    static bool IsStatusSuccess(long status) { return status == 200; }
    // The rule of reports delivered unless refused: false when the response is not a JSON object or its
    // "ServerReturnCode" reads as -1.
    static bool IsNotRejected(std::string_view response);
};
