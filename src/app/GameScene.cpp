/*
 * Assembles the game's scene from the parts that the screen classes supply. Load registers the
 * start-up hooks and hands Build to the engine as the function that fills the scene. Build links
 * the subsystems, creates the service objects, then lets each builder add its own, with the
 * registry from Content going to the navigation builder.
 */
#include "app/GameScene.h"

#include "ads/AdEventRelay.h"
#include "app/AdScreens.h"
#include "app/ChestScreens.h"
#include "app/ContentRegistry.h"
#include "app/ContinueOfferScreens.h"
#include "app/DebugTools.h"
#include "app/EconomyScreens.h"
#include "app/EditorScreens.h"
#include "app/GameLinks.h"
#include "app/LeaderboardObjects.h"
#include "app/LeaderboardScreens.h"
#include "app/LeaguePopupScreens.h"
#include "app/LevelFlowScreens.h"
#include "app/MainMenuScreens.h"
#include "app/NavigationSceneBuilder.h"
#include "app/ProfileScreens.h"
#include "app/RewardScreens.h"
#include "app/ShopScreens.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gameplay/tutorial/TutorialContent.h"
#include "services/GameSetup.h"
#include "services/OstGMAppsFlyerController.h"
#include "services/OstGmController.h"
#include "services/SdkLoadHooks.h"

void GameScene::Load(engine::Engine& engine, bool keepEditor) {
    // The hooks are registered before LoadScene so that they are in place when the scene loads.
    SdkLoadHooks::Register();
    AdScreens::RegisterLoadHooks();
    LevelFlowScreens::RegisterLoadHooks();
    DebugTools::RegisterLoadHooks();
    // The choice to keep the editor travels only through this hook: Build takes no such flag and
    // creates the editor either way.
    EditorScreens::RegisterLoadHooks(keepEditor);
    engine.LoadScene(&GameScene::Build);
}

// Makes a new registry on each call and returns it by value, so the caller owns its copy. A screen
// class with content to show has to register it here.
ContentRegistry GameScene::Content() {
    ContentRegistry registry;
    NavigationSceneBuilder::RegisterOwnContent(registry);
    MainMenuScreens::RegisterScreens(registry);
    EconomyScreens::RegisterScreens(registry);
    ShopScreens::RegisterScreens(registry);
    ChestScreens::RegisterScreens(registry);
    RewardScreens::RegisterScreens(registry);
    LeaguePopupScreens::RegisterScreens(registry);
    ProfileScreens::RegisterScreens(registry);
    AdScreens::RegisterScreens(registry);
    LevelFlowScreens::RegisterScreens(registry);
    ContinueOfferScreens::RegisterScreens(registry);
    LeaderboardScreens::RegisterScreens(registry);
    return registry;
}

void GameScene::Build(engine::Scene& scene) {
    // Runs before any object is created, so the links are already set when the components wake.
    GameLinks::Install();
    scene.CreateObject("GameScene");
    // Scene values are set before the components wake, at the end of this batch.
    const GameSetup setup = GameSetup::Load();
    scene.CreateObject("OstGmController").AddComponent<OstGmController>().SetSceneValues(setup);
    engine::GameObject& attribution = scene.CreateObject("OstGMAppsFlyerController");
    // Set straight after the component is added, while it has not yet woken.
    attribution.AddComponent<OstGMAppsFlyerController>().DevToken = setup.AttributionDevKey;
    attribution.AddComponent<AdEventRelay>();
    NavigationSceneBuilder::Build(scene, Content());
    LeaderboardObjects::Build(scene);
    ShopScreens::Build(scene);
    ChestScreens::Build(scene);
    AdScreens::Build(scene);
    DebugTools::Build(scene);
    LevelFlowScreens::Build(scene);
    TutorialContent::Build(scene);
    EditorScreens::Build(scene);
}
