/*
 * Owns the installed ad network and formats impressions for reading. Install and Current share one
 * function-local static, which starts with a silent network and is never set to null, so Current
 * can dereference it without a check.
 */
#include "platform/ads/AdNetwork.h"

#include <fmt/format.h>

namespace platform {
namespace {

// Accepts every call and raises no events. Both readiness queries answer false, so a caller that
// asks first never goes on to show an ad.
class SilentNetwork final : public AdNetwork {
public:
    void Init(const std::string&, AdUnitType) override {}
    void SetConsent(bool) override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetAdaptersDebug(bool) override {}
    void OnApplicationPause(bool) override {}
    void LoadBanner(BannerPosition) override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override {}
};

std::unique_ptr<AdNetwork>& Installed() {
    static std::unique_ptr<AdNetwork> network = std::make_unique<SilentNetwork>();
    return network;
}

std::string TextOf(const std::optional<std::string>& value) {
    // The quotes tell a missing value from text: an absent country prints null, while the string
    // "null" prints 'null'.
    return value ? "'" + *value + "'" : "null";
}

}  // namespace

std::string AdImpression::ToString() const {
    return fmt::format(
        "adUnit: {}, adNetwork: {}, instanceName: {}, country: {}, placement: {}, revenue: {}, "
        "encryptedCPM: {}",
        TextOf(adUnit), TextOf(adNetwork), TextOf(instanceName), TextOf(country), TextOf(placement),
        revenue ? fmt::format("{}", *revenue) : "null", TextOf(encryptedCpm));
}

void AdNetwork::Install(std::unique_ptr<AdNetwork> network) {
    // The replaced network is destroyed here, so a reference kept from Current must not outlive
    // this call.
    Installed() = network ? std::move(network) : std::make_unique<SilentNetwork>();
}

AdNetwork& AdNetwork::Current() {
    return *Installed();
}

}  // namespace platform
