#include "services/OstGmHelper.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* ReturnCodeKey = "ServerReturnCode";

// The value as the server's text: strings as they stand, everything else as its JSON text.
std::string TextForm(const nlohmann::json& value) {
    if (value.is_null()) throw std::invalid_argument("null value");
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A 32-bit integer with optional blanks around and an optional sign; false when the text is not one.
bool TryParseInt32(std::string_view text, int& value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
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

        int code = -1;
        const bool hasCode = result && result->contains(ReturnCodeKey);
        if (hasCode) {
            const std::string text = TextForm((*result)[ReturnCodeKey]);
            if (!TryParseInt32(text, code))
                code = 0;
            else if (code == 0)
                return true;
        }
        std::string error = "Server Error! ServerReturnCode: " + std::to_string(code);
        if (hasCode) error += " result[\"ServerReturnCode\"] = " + TextForm((*result)[ReturnCodeKey]);
        Log().Error(error);
        return false;
    } catch (const std::exception&) {
        Log().Warning("Response CAN NOT be parsed: " + std::string(response));
        result.reset();
        return false;
    }
}

bool OstGmHelper::IsNotRejected(std::string_view response) {
    std::optional<nlohmann::json> result;
    GetServerResult(response, result);
    if (!result) return false;
    if (!result->contains(ReturnCodeKey) || (*result)[ReturnCodeKey].is_null()) return true;
    int code = 0;
    return !(TryParseInt32(TextForm((*result)[ReturnCodeKey]), code) && code == -1);
}
