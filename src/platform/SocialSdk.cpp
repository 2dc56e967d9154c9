/*
 * Holds the one current social SDK, a desktop one from first use. Install destroys the previous
 * SDK, which ends any reference from Current().
 */
#include "platform/SocialSdk.h"

#include "platform/DesktopSocialSdk.h"

namespace platform {
namespace {

std::unique_ptr<SocialSdk>& Installed() {
    static std::unique_ptr<SocialSdk> sdk = std::make_unique<DesktopSocialSdk>();
    return sdk;
}

}  // namespace

void SocialSdk::Install(std::unique_ptr<SocialSdk> sdk) {
    Installed() = sdk ? std::move(sdk) : std::make_unique<DesktopSocialSdk>();
}

SocialSdk& SocialSdk::Current() {
    return *Installed();
}

}  // namespace platform
