#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "engine/HeadlessApp.h"
#include "services/OstGm.h"
#include "services/OstGmControllerBase.h"

TEST(GameScene, StartsOfflineWithTheBuiltInSettings) {
    engine::HeadlessApp app;
    GameScene::Load(app.GetEngine());
    EXPECT_TRUE(app.RunUntil(
        [] { return OstGmControllerBase::Instance() && OstGmControllerBase::Instance()->IsInitialized(); },
        5.0));
    EXPECT_FALSE(OstGm::IsInitialized()) << "the committed setup has no server address";
}
