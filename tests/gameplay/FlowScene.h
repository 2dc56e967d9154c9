#pragma once

#include <string>
#include <utility>
#include <vector>

#include "FlowLevels.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/score/ScoreController.h"
#include "platform/Preferences.h"
#include "services/GameSetup.h"
#include "services/OstGmController.h"
#include "support/LogCapture.h"

namespace flow {

// The game controller over the given level list, with the level's scene objects and an offline
// game-manager host; start-up runs once the host is ready.
class FlowScene {
public:
    explicit FlowScene(std::vector<GameInfo> levels, const std::string& remoteSettings = "{}") {
        platform::Preferences::SetString("settings", remoteSettings);
        engine::Scene& scene = app.GetScene();
        scene.CreateObject("Score").AddComponent<ScoreController>();
        GameController::SceneValues values;
        for (GameInfo& level : levels) values.levelDatas.Add(std::move(level));
        game = &scene.CreateObject("GameController").AddComponent<GameController>();
        game->SetSceneValues(std::move(values));
        // Not GameSetup{}: g++ 12 at -O2 takes a string of its settings for uninitialised there.
        scene.CreateObject("Host").AddComponent<OstGmController>().SetSceneValues(GameSetup());
        _gameOver = engine::Subscription(LevelBehaviour::GameOver,
                                         [this](bool success) { gameOvers.push_back(success); });
        _played = engine::Subscription(GameController::PlayLevel,
                                       [this](const GameInfo& info) { played.push_back(info.levelId); });
    }

    bool StartUp() {
        return app.RunUntil([] { return GameController::IsInitialized; }, 5.0);
    }
    LevelBehaviour* Level() const { return GameController::CurrentLevel.Get(); }

    test::LogCapture log;
    engine::HeadlessApp app;
    // The ball catalogue, the state controller and the wiring; plays through the player's input.
    LevelDriver driver{app};
    GameController* game = nullptr;
    std::vector<bool> gameOvers;
    std::vector<int> played;

private:
    engine::Subscription _gameOver;
    engine::Subscription _played;
};

}  // namespace flow
