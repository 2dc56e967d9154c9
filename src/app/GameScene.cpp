#include "app/GameScene.h"

#include "engine/Engine.h"

void GameScene::Load(engine::Engine& engine) {
    engine.LoadScene(&GameScene::Build);
}

void GameScene::Build(engine::Scene& scene) {
    scene.CreateObject("GameScene");
}
