#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "WindowSession.h"
#include "economy/shop/SpecialOfferElement.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace {

// A new player's main menu left alone in the window: of all it shows, only the special offer's
// countdown moves, once a second, so only its changes are drawn and shown.
TEST(StillScreen, TheMainMenuPresentsAFrameOnlyWhenItsCountdownChanges) {
    WindowSession session;
    std::string error;
    ASSERT_TRUE(session.StartGame("{}", error)) << error;
    const SpecialOfferElement* offer = session.GetEngine().GetScene().FindObjectOfType<SpecialOfferElement>();
    ASSERT_NE(offer, nullptr);
    const engine::ui::Text* countdown = offer->_timerText.Get();
    ASSERT_NE(countdown, nullptr);
    ASSERT_TRUE(countdown->gameObject().ActiveInHierarchy()) << "the special offer counts down on the menu";

    const std::uint64_t presented = session.PresentedFrames();
    std::string shown = countdown->GetText();
    std::uint64_t changes = 0;
    for (int frame = 0; frame < engine::Time::FramesFor(1.0, engine::Time::kFixedStepSeconds); ++frame) {
        session.Step();
        if (countdown->GetText() == shown) continue;
        shown = countdown->GetText();
        ++changes;
    }
    EXPECT_GE(changes, 1u) << "the countdown stood still for a second";
    EXPECT_EQ(session.PresentedFrames() - presented, changes);
}

}  // namespace
