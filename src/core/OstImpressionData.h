#pragma once

#include <string>

// One ad impression as the mediation SDK reports it.
struct OstImpressionData {
    std::string AdUnit;
    std::string AdNetwork;
    // 0 when the SDK gives none.
    double Revenue = 0.0;
    std::string Currency = "USD";
    // Carries the SDK's instance name.
    std::string AdFormat;
    std::string Country;
    std::string Placement;
    std::string EcpmPayload;
};
