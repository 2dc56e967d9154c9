/*
 * Plain data: a list of locations and an automatic-consent flag, off by default.
 */
#pragma once

#include <string>
#include <vector>

struct ConsentSettings {
    std::vector<std::string> Locations;
    bool AutoConsent = false;
};
