#include <optional>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

using engine::Engine;
using engine::HeadlessApp;

// Each engine owns its systems: whatever one engine left in them is gone with it, even when the next
// engine is made at the same address.
TEST(Engine, ANewEngineStartsWithFreshSystemsOfItsOwn) {
    std::optional<HeadlessApp> first(std::in_place);
    first->GetEngine().Render().SetScreenSize({300, 500});
    float tweened = 0.0f;
    engine::Tweens::To<float>([&] { return tweened; }, [&](float v) { tweened = v; }, 1.0f, 1.0f);
    engine::Input::InjectKeyDown(engine::Key::Space);
    engine::Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Engine::Current(), &first->GetEngine());
    first.reset();
    EXPECT_EQ(Engine::Current(), nullptr);

    HeadlessApp second;
    EXPECT_EQ(Engine::Current(), &second.GetEngine());
    EXPECT_EQ(second.GetEngine().Render().ScreenSize(), engine::RenderSystem::kDefaultScreenSize);
    second.Step(60);
    EXPECT_EQ(tweened, 0.0f) << "the first engine's tween went with it";
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::Space)) << "and so did its input";
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
}
