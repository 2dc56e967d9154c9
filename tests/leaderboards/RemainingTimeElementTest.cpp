/*
 * Checks the countdown text, first as a plain conversion from a time span and then on an element
 * that refreshes it from the clock as frames pass. The element needs its text and prefix choice
 * before it is given a deadline.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "leaderboards/RemainingTimeElement.h"

namespace {

using namespace std::chrono_literals;

TEST(RemainingTimeElement, TellsTheTimeLeftInDaysAndHoursThenAsAClock) {
    // From one day up the text gives days and hours, from one hour up hours, minutes and seconds,
    // and below that minutes and seconds. Fractions are cut, so 27:59:59 still reads 3 hours, and
    // negative spans read as zero.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {24h + 3h, "1 DAYS 3 HOURS"},
        {24h + 3h + 59min + 59s, "1 DAYS 3 HOURS"},
        {9 * 24h, "9 DAYS 0 HOURS"},
        {2h + 5min + 9s, "02:05:09"},
        {23h + 59min + 59s, "23:59:59"},
        {1h, "01:00:00"},
        {59min + 30s, "59:30"},
        {59s, "00:59"},
        {std::chrono::milliseconds(400), "00:00"},
        {TimeSpan::zero(), "00:00"},
        {-3h, "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemainingTimeElement::RemainingText(c.span), c.text) << c.span.count();
}

TEST(RemainingTimeElement, CountsDownOnTheClockAfterThePrefixWhileShown) {
    engine::HeadlessApp app;
    engine::GameObject& object = app.GetScene().CreateObject("Countdown");
    // Starts inactive, so the check below proves that Initialize switches the object on.
    object.SetActive(false);
    auto& text = object.AddComponent<engine::ui::Text>();
    auto& element = object.AddComponent<RemainingTimeElement>();
    element.SetSceneValues(&text, true);
    element.Initialize(DateTime::UtcNow().AddSeconds(61));
    EXPECT_TRUE(object.ActiveSelf());
    // Whole seconds left, cut down: one frame in, 60.98 seconds read a minute.
    app.Step();
    EXPECT_EQ(text.GetText(), "Remaining: 01:00");
    app.RunFor(2.0);
    EXPECT_EQ(text.GetText(), "Remaining: 00:58");
    // Runs past the deadline; the text stops at zero.
    app.RunFor(60.0);
    EXPECT_EQ(text.GetText(), "Remaining: 00:00");

    element.SetSceneValues(&text, false);
    object.SetActive(false);
    object.SetActive(true);
    element.Initialize(DateTime::UtcNow().AddHours(30));
    app.Step();
    // One frame after the start slightly less than 30 hours are left, so 29 whole hours read as 1
    // day and 5 hours.
    EXPECT_EQ(text.GetText(), "1 DAYS 5 HOURS");
}

}  // namespace
