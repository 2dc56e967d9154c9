#pragma once

#include <map>

#include "ads/AdUnit.h"

// The keys of one application for each platform and environment.
struct PlatformSettings {
    using Platforms = std::map<AdEnvironment, AdUnit>;

    Platforms IOS;
    Platforms Android;
    // The desktop build.
    Platforms Desktop;
};
