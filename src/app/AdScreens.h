#pragma once

#include <filesystem>
#include <string>

#include "ads/OstAdSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"

class ContentRegistry;
namespace engine {
class Scene;
}

// The advertising part of the game scene: the ad object, the ad overlays, the banner background
// and the simulated network with its placeholder ads, set up from assets/config/ads.json.
class AdScreens {
public:
    static constexpr const char* kFileName = "config/ads.json";
    static constexpr int kSimulatedAdSortingOrder = 100;

    struct Setup {
        OstAdSettings Settings;
        platform::SimulatedAdNetwork::Settings Simulated;
        std::string IosPrivacyPolicyLink;
        std::string AndroidPrivacyPolicyLink;
    };

    // A missing or unusable file gives no ad keys (logged) and the default simulation.
    static Setup Load(const std::filesystem::path& file);
    static Setup Load();

    // Only the first call does anything.
    static void RegisterLoadHooks();
    static void RegisterScreens(ContentRegistry& registry);
    // Installs the simulated network and builds the ad objects.
    static void Build(engine::Scene& scene);
};
