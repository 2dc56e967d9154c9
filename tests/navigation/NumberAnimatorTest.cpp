/*
 * Checks number rolling on two levels: the bare animator, stepped by hand with fixed time slices,
 * and the money indicator, which writes the grouped amount into a text as the app's frames
 * advance.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "navigation/MoneyIndicator.h"
#include "navigation/NumberAnimator.h"

namespace {

TEST(NumberAnimatorTest, RollsAtAConstantRateAndStopsExactlyOnTheTarget) {
    struct Case {
        int from, to;
        float duration;
        float afterQuarterSecond;
    };
    // From 100 to 200 in 0.5 s is 200 per second, so five steps of 0.05 s add 50 and give 150. A
    // zero duration has to jump straight to the target, and equal ends have to stay put.
    for (const Case c : {Case{100, 200, 0.5f, 150}, Case{200, 100, 0.5f, 150}, Case{100, 200, 0, 200},
                         Case{100, 100, 0.5f, 100}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.duration);
        NumberAnimator animator;
        animator.InitializeValue(c.from);
        animator.UpdateValue(c.to, c.duration);
        for (int i = 0; i < 5; ++i) animator.Step(0.05f);
        EXPECT_NEAR(animator.CurrentValue(), c.afterQuarterSecond, 1e-3);
        // Brings the total to 0.75 s, past every duration, so an overshoot or a rounding residue
        // would fail the exact comparison.
        for (int i = 0; i < 10; ++i) animator.Step(0.05f);
        EXPECT_EQ(animator.CurrentValue(), static_cast<float>(c.to));
    }
}

class MoneyIndicatorTest : public ::testing::Test {
protected:
    MoneyIndicatorTest() {
        engine::GameObject& object = app.GetScene().CreateObject("Money");
        engine::ui::RectTransform::Ensure(object).SetSizeDelta({300, 80});
        text = &object.AddComponent<engine::ui::Text>();
        // Gives the text something to lose, so the first test can tell a cleared text from one
        // that was empty anyway.
        text->SetText("placeholder");
        indicator = &object.AddComponent<MoneyIndicator>();
        indicator->SetText(text);
    }
    engine::HeadlessApp app;
    engine::ui::Text* text = nullptr;
    MoneyIndicator* indicator = nullptr;
};

TEST_F(MoneyIndicatorTest, ShowsNothingUntilInitialised) {
    app.Step();
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(MoneyIndicatorTest, RollsToTheNewAmountInHalfASecondGroupedAndRounded) {
    indicator->InitializeValue(1000);
    EXPECT_EQ(text->GetText(), "1,000");
    app.Step();

    indicator->UpdateValue(2000);
    // 0.26 of 0.5 s is 52 % of the way: 1000 + 0.52 * 1000 = 1520.
    app.Step(13);  // 0.26 s of 0.5 s
    EXPECT_EQ(text->GetText(), "1,520");
    app.RunFor(1);
    EXPECT_EQ(text->GetText(), "2,000");
}

TEST_F(MoneyIndicatorTest, AnUpdateBeforeAnyAmountShowsItAtOnce) {
    // With no earlier amount there is nothing to roll from, so one frame must show the full
    // number.
    indicator->UpdateValue(1234567);
    app.Step();
    EXPECT_EQ(text->GetText(), "1,234,567");
}

}  // namespace
