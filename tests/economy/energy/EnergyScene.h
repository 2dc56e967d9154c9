#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/DateTimeText.h"
#include "economy/energy/EnergyController.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "gamedata/PlayerData.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"
#include "services/OstRemoteSettingsProvider.h"

namespace energy {

// A headless engine of one-second frames, so every time stays a whole second as the stored dates
// are, whose remote settings come up offline (with the given cached settings text); and the energy
// controller's events as they were raised.
class EnergyScene {
public:
    explicit EnergyScene(const std::string& cachedSettings = "{}") {
        platform::Preferences::SetString("settings", cachedSettings);
        OstGm::RemoteSettings();
        OstGm::StatusChanged.Raise(OstGm::InitializationStatus::WaitingToConnectInternet);
        app.RunUntil([] { return OstGm::RemoteSettings().IsInitialized(); }, 5.0);
    }

    EnergyController& Create() {
        return app.GetScene().CreateObject("Energy").AddComponent<EnergyController>();
    }
    // The player left with this energy and the energy full this many seconds from now (no date without).
    static void Store(int energy, std::optional<int> secondsToFull) {
        PlayerData::EnergyAmount();
        PlayerData::SetEnergyAmount(energy);
        PlayerData::SetFullEnergyDate(secondsToFull ? DateText(*secondsToFull) : "");
    }
    static std::string DateText(double secondsFromNow) {
        return DateTimeText::ToInvariantString(OstGm::ServerTimeNow().AddSeconds(secondsFromNow));
    }
    std::string LastTime() const { return times.empty() ? "" : times.back(); }
    std::string LastEnergy() const { return energies.empty() ? "" : energies.back(); }

    engine::HeadlessApp app{1.0};
    std::vector<std::string> times, energies;
    engine::Subscription timeUpdated{EnergyController::TimeUpdated,
                                     [this](const std::string& text) { times.push_back(text); }};
    engine::Subscription energyUpdated{EnergyController::EnergyUpdated,
                                       [this](const std::string& text) { energies.push_back(text); }};
};

}  // namespace energy
