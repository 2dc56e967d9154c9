/*
 * Looks up flags by lower-cased code and falls back to the default flag, so the result is null
 * only when the default flag itself is null.
 */
#include "leaderboards/CountryFlagsContainer.h"

#include <algorithm>
#include <cctype>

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
    // Null both for an unknown code and for a picture that could not be read; the two cases share
    // the default flag.
    const std::shared_ptr<engine::Sprite> flag = _flags.Find(code);
    return flag ? flag : _defaultFlag;
}

std::string CountryFlagsContainer::GetRandomCountryCode() const {
    return ListExtensions::GetRandomElement(_flags.Codes()).value_or("");
}
