#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "leaderboards/CountryFlagsDictionary.h"

// Flag sprites by lower-case country code, with a default flag.
class CountryFlagsContainer {
public:
    CountryFlagsContainer() = default;
    CountryFlagsContainer(std::shared_ptr<engine::Sprite> defaultFlag, CountryFlagsDictionary flags)
        : _defaultFlag(std::move(defaultFlag)), _flags(std::move(flags)) {}

    const CountryFlagsDictionary& Flags() const { return _flags; }

    // The flag of the lower-cased code, else the default flag; an empty code warns and reads as "NaN".
    std::shared_ptr<engine::Sprite> GetFlag(const std::string& countryCode) const;
    // A random code of the map; empty when the map is.
    std::string GetRandomCountryCode() const;

private:
    std::shared_ptr<engine::Sprite> _defaultFlag;
    CountryFlagsDictionary _flags;
};
