#include "app/GameScene.h"

#include "app/ContentRegistry.h"
#include "app/NavigationDemo.h"
#include "app/NavigationSceneBuilder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gameplay/BallContent.h"
#include "services/GameSetup.h"
#include "services/OstGMAppsFlyerController.h"
#include "services/OstGmController.h"
#include "services/SdkLoadHooks.h"

void GameScene::Load(engine::Engine& engine) {
    SdkLoadHooks::Register();
    BallContent::Register();
    engine.LoadScene(&GameScene::Build);
}

ContentRegistry GameScene::Content() {
    ContentRegistry registry;
    NavigationSceneBuilder::RegisterOwnContent(registry);
    NavigationDemo::RegisterScreens(registry);
    return registry;
}

void GameScene::Build(engine::Scene& scene) {
    scene.CreateObject("GameScene");
    // Scene values are set before the components wake, at the end of this batch.
    const GameSetup setup = GameSetup::Load();
    scene.CreateObject("OstGmController").AddComponent<OstGmController>().SetSceneValues(setup);
    scene.CreateObject("OstGMAppsFlyerController").AddComponent<OstGMAppsFlyerController>().DevToken =
        setup.AttributionDevKey;
    NavigationSceneBuilder::Build(scene, Content());
    scene.CreateObject("Navigation Demo").AddComponent<NavigationDemo>();
}
