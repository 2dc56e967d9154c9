#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/chests/RewardController.h"
#include "economy/energy/EnergyController.h"
#include "economy/skins/SkinsController.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "gameplay/GameController.h"
#include "navigation/ScreenScene.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstRemoteSettingsProvider.h"

namespace chests {

// The reward controller with the catalogue and the energy it grants through, beside the screen
// managers, in a headless scene whose game data counts as loaded; the remote settings come up
// offline from the cached copy.
class ChestScene : public screens::ScreenScene {
protected:
    static nlohmann::json RewardsOn() { return {{"rewardEnabled", true}}; }

    // The first run after installation, or a later one.
    static void SetFirstSession(bool firstSession) {
        auto config = std::make_unique<OstGmConfig>(77, "s3cret");
        config->IsFirstSession = firstSession;
        OstGm::SetConfig(std::move(config));
    }

    void UseCachedSettings(const nlohmann::json& settings) {
        platform::Preferences::SetString("settings", settings.dump());
        OstGm::RemoteSettings();
        OstGm::StatusChanged.Raise(OstGm::InitializationStatus::WaitingToConnectInternet);
        ASSERT_TRUE(app.RunUntil([] { return OstGm::RemoteSettings().IsInitialized(); }, 1.0));
    }

    // The controllers as the scene has them, started; the first load of the tables has run.
    void Start(const nlohmann::json& settings = RewardsOn()) {
        CreateControllers(settings);
        StartScene();
        app.Step(2);
    }
    // The same, not yet stepped.
    void CreateControllers(const nlohmann::json& settings = RewardsOn()) {
        UseCachedSettings(settings);
        GameController::IsInitialized = true;
        rewards = &Create<RewardController>("Rewards");
        skins = &Create<SkinsController>("Skins");
        energy = &Create<EnergyController>("Energy");
        loads = engine::Subscription(rewards->DataLoaded,
                                     [this](bool fromServer) { dataLoaded.push_back(fromServer); });
    }

    template <typename T>
    T& Create(const std::string& name) {
        return app.GetScene().CreateObject(name).AddComponent<T>();
    }

    RewardController* rewards = nullptr;
    SkinsController* skins = nullptr;
    EnergyController* energy = nullptr;
    // The flag of each DataLoaded.
    std::vector<bool> dataLoaded;
    engine::Subscription loads;
};

}  // namespace chests
