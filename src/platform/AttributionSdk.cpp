/*
 * Holds the one current SDK in a function-local static, created on first use. Install destroys the
 * previous SDK, so a reference from Current must not be kept across it.
 */
#include "platform/AttributionSdk.h"

#include "platform/DesktopAttributionSdk.h"

namespace platform {
namespace {

std::unique_ptr<AttributionSdk>& Installed() {
    static std::unique_ptr<AttributionSdk> sdk = std::make_unique<DesktopAttributionSdk>();
    return sdk;
}

}  // namespace

void AttributionSdk::Install(std::unique_ptr<AttributionSdk> sdk) {
    Installed() = sdk ? std::move(sdk) : std::make_unique<DesktopAttributionSdk>();
}

AttributionSdk& AttributionSdk::Current() {
    return *Installed();
}

}  // namespace platform
