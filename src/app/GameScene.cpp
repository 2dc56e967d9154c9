#include "app/GameScene.h"

#include "app/ContentRegistry.h"
#include "app/NavigationDemo.h"
#include "app/NavigationSceneBuilder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "services/GameSetup.h"
#include "services/OstGmController.h"

void GameScene::Load(engine::Engine& engine) {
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
    // The game-manager host takes its scene values before it wakes, at the end of this batch.
    scene.CreateObject("OstGmController").AddComponent<OstGmController>().SetSceneValues(GameSetup::Load());
    NavigationSceneBuilder::Build(scene, Content());
    scene.CreateObject("Navigation Demo").AddComponent<NavigationDemo>();
}
