/*
 * Judges server answers by their return code. GetServerResult accepts a code of 0 and hands back
 * the parsed object, while IsNotRejected builds on that object and applies a looser rule.
 */
#include "services/OstGmHelper.h"

#include <stdexcept>
#include <string>

#include "core/IntegerText.h"
#include "platform/HttpResponse.h"

namespace {

constexpr const char* ReturnCodeKey = "ServerReturnCode";

// The value as the server's text: strings as they stand, everything else as its JSON text.
std::string TextForm(const nlohmann::json& value) {
    // The exception sends a null return code into GetServerResult's catch, which logs the body and
    // empties the result.
    if (value.is_null()) throw std::invalid_argument("null value");
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

const OstLog& OstGmHelper::Log() {
    static const OstLog log("OstGmHelper", DebugLevels::Info);
    return log;
}

bool OstGmHelper::GetServerResult(std::string_view response, std::optional<nlohmann::json>& result) {
    try {
        nlohmann::json parsed = nlohmann::json::parse(response, nullptr, false);
        result.reset();
        if (parsed.is_object()) result = std::move(parsed);

        // Stays -1 in the log when the answer is no object or has no code; a code that is no
        // integer is logged as 0, followed by its raw text.
        int code = -1;
        const bool hasCode = result && result->contains(ReturnCodeKey);
        if (hasCode) {
            const std::optional<std::int32_t> returned = ParseInt32(TextForm((*result)[ReturnCodeKey]));
            if (returned == 0) return true;
            code = returned.value_or(0);
        }
        std::string error = "Server Error! ServerReturnCode: " + std::to_string(code);
        if (hasCode) error += " result[\"ServerReturnCode\"] = " + TextForm((*result)[ReturnCodeKey]);
        Log().Error(error);
        return false;
    } catch (const std::exception&) {
        Log().Warning("Response CAN NOT be parsed: " + platform::BodyForLog(response));
        result.reset();
        return false;
    }
}

bool OstGmHelper::IsNotRejected(std::string_view response) {
    std::optional<nlohmann::json> result;
    // The returned flag is ignored because an object without a code fails there but counts as
    // delivered here.
    GetServerResult(response, result);
    if (!result) return false;
    if (!result->contains(ReturnCodeKey) || (*result)[ReturnCodeKey].is_null()) return true;
    return ParseInt32(TextForm((*result)[ReturnCodeKey])) != -1;
}
