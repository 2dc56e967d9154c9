#pragma once

#include <string>

namespace platform {

// What the install-attribution SDK calls back with; the texts are the SDK's own (JSON for data).
class AttributionListener {
public:
    virtual ~AttributionListener() = default;

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace platform
