#include "leaderboards/CountryFlagsContainer.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/ListExtensions.h"
#include "engine/Log.h"

std::shared_ptr<engine::Sprite> CountryFlagsContainer::GetFlag(const std::string& countryCode) const {
    std::string code = countryCode;
    if (code.empty()) {
        engine::Log::Warning("Country Code is NULL or EMPTY!!!");
        code = "NaN";
    }
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = _flags.find(code);
    return found != _flags.end() ? found->second : _defaultFlag;
}

std::string CountryFlagsContainer::GetRandomCountryCode() const {
    std::vector<std::string> codes;
    for (const auto& entry : _flags) codes.push_back(entry.first);
    return ListExtensions::GetRandomElement(codes).value_or("");
}
