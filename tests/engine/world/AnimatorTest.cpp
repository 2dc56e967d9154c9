/*
 * Triggers an animator's scale punch and checks its peak, its end and its completion event, then
 * checks that an unknown trigger merely logs a warning. The punch advances with the running app,
 * so the test samples it half-way and again after its full length has passed.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/world/Animator.h"
#include "support/LogCapture.h"

TEST(Animator, CompletedPunchesTheScaleAndRestoresIt) {
    engine::HeadlessApp app;
    auto& object = app.GetScene().CreateObject("Indicator");
    // A start scale other than 1 shows that the punch multiplies the object's own scale and
    // returns to it.
    object.transform().SetLocalScale(glm::vec3(2));
    auto& animator = object.AddComponent<engine::Animator>();
    std::vector<std::string> completed;
    animator.AnimationCompleted.Add([&](const std::string& name) { completed.push_back(name); });

    animator.SetTrigger("Completed");
    EXPECT_TRUE(animator.IsPlaying());
    app.RunFor(engine::Animator::kPunchSeconds / 2);
    // The peak is at half time; the tolerance covers frames that do not land exactly on it.
    EXPECT_NEAR(object.transform().LocalScale().x, 2 * (1 + engine::Animator::kPunchScale), 0.02f);
    EXPECT_TRUE(completed.empty());
    app.RunFor(engine::Animator::kPunchSeconds);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(object.transform().LocalScale(), glm::vec3(2));
    EXPECT_EQ(completed, std::vector<std::string>{"Completed"});
}

TEST(Animator, AnUnknownTriggerWarnsAndPlaysNothing) {
    engine::HeadlessApp app;
    auto& animator = app.GetScene().CreateObject("Indicator").AddComponent<engine::Animator>();
    // Must exist before the trigger is set, so that it catches the warning.
    test::LogCapture log;
    animator.SetTrigger("Spin");
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "\"Spin\""));
}
