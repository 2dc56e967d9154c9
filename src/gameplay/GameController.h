#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gamedata/BallSetID.h"
#include "gameplay/GameInfo.h"
#include "gameplay/LevelInfoContainer.h"

namespace engine {
struct ObjectTemplate;
}
class LevelBehaviour;
class NewCarouselSlider;

// The game flow from start-up to the end of each level.
class GameController : public SingletonBehaviour<GameController> {
public:
    // Values set with the scene; a null template means the registered level template.
    struct SceneValues {
        const engine::ObjectTemplate* levelPrefab = nullptr;
        engine::ObjectRef<engine::GameObject> loadingView;
        engine::ObjectRef<engine::GameObject> cursor;
        engine::ObjectRef<NewCarouselSlider> slider;
        LevelInfoContainer levelDatas;
    };

    // Raised once at the end of start-up.
    static inline engine::Event<> Initialized;
    // Raised by LoadLevel with the level record to play.
    static inline engine::Event<GameInfo> PlayLevel;

    // Start-up has finished; never reset.
    static inline bool IsInitialized = false;
    // The running level object, if any.
    static inline engine::ObjectRef<LevelBehaviour> CurrentLevel;

    void SetSceneValues(SceneValues values);

    // Runs the callback once start-up has finished: at its end, or on the next fixed step when it has
    // finished already (never inside this call). Nothing runs once the owner is gone.
    static void DoAfterDataLoaded(const engine::Object& owner, std::function<void()> callback);
    // Starts the level the player's progress asks for, when the energy allows it and no level runs.
    void LoadLevel();
    // Instantiates and initialises the level object from the state prepared for it, with the scene's
    // game controller's template when there is one.
    static void LoadGame();
    // Opens the victory panel; called by the level object on success.
    void FinishGame();
    // Changes to the panel "DefeatPanel"; called by the level object on failure.
    void FinishGameWithFailure();
    // Ends the level (one still running is lost, see LevelBehaviour::Abandon) and returns to the main
    // menu.
    void ToMainMenu();
    // One interstitial attempt; afterMerge after a ring refill, source "GameOver" at game over.
    void TryShowingInterstitial(bool afterMerge, std::optional<std::string> source);

    std::vector<GameInfo> GetLevelList() const;
    void ToggleLoadingView(bool visible);
    void ChangeActiveBallSet();
    void DecomposeLevelOrder();
    const std::vector<std::int32_t>& LevelOrder() const { return _levelOrder; }

    BallSetID ActiveBallSetID() const;
    void SetActiveBallSetID(BallSetID value);
    bool ActiveBallSetChanged() const { return _activeBallSetChanged; }

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CompleteStartUp();
    void OnGameOver(bool success);
    void OnUpdateRequired();
    void OpenVictoryPanel();
    // The scene's controller without the warning of Instance when there is none.
    static GameController* Find();
    void SwitchCarousel();
    // The record for the player level; empty when the list holds no repeatable level.
    std::optional<GameInfo> PickLevel() const;
    std::optional<GameInfo> RandomLevel() const;

    const engine::ObjectTemplate* _levelPrefab = nullptr;
    engine::ObjectRef<engine::GameObject> _loadingView;
    engine::ObjectRef<engine::GameObject> _cursor;
    engine::ObjectRef<NewCarouselSlider> _slider;
    LevelInfoContainer _levelDatas;
    std::vector<std::int32_t> _levelOrder;
    bool _activeBallSetChanged = false;
    std::vector<engine::Subscription> _subscriptions;
    // The one pending interstitial-started handler; a new attempt replaces it.
    engine::Subscription _adStarted;
    engine::Subscription _confettiEnd;
};
