#pragma once

#include "ads/OstImpressionData.h"
#include "engine/Event.h"

// The ad wrapper's static events.
class OstAd {
public:
    // Raised for every impression the mediation SDK reports, before session reporting gets it.
    static inline engine::Event<const OstImpressionData&> ImpressionTracked;
};
