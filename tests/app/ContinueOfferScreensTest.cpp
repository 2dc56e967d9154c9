/*
 * Builds the navigation scene with the continue-offer popup and works it by pointer, from showing
 * the offer to refusing it. The fixture registers the screens, loads the scene and finds parts
 * under the popup's card by name. The test then follows the popup's Closed event: a failed video
 * must leave the offer open, and the close button must answer false.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ContentRegistry.h"
#include "app/ContinueOfferScreens.h"
#include "app/NavigationSceneBuilder.h"
#include "core/OstLog.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/level/ContinueOfferPopup.h"
#include "gameplay/level/ContinueOfferPopupParams.h"
#include "gameplay/level/OutOfMovesClaimButtonElement.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "support/LogCapture.h"

namespace {

// The continue-offer popup as the game scene builds it, worked with the pointer.
class ContinueOfferScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This flag is static and outlives the test, so TearDown switches it off again for the
        // tests that follow.
        OstLog::IsDebugModeOn = true;
        ContentRegistry registry;
        NavigationSceneBuilder::RegisterOwnContent(registry);
        ContinueOfferScreens::RegisterScreens(registry);
        // The lambda refers to the local registry, so the scene has to be built before SetUp
        // returns.
        app.GetEngine().LoadScene(
            [&](engine::Scene& scene) { NavigationSceneBuilder::Build(scene, registry); });
        app.Step();
    }
    ContinueOfferPopup* View() const {
        return dynamic_cast<ContinueOfferPopup*>(
            Nav::Popup()->GetPopupView(ContentTypes::ContinueOfferPopup));
    }
    // The first T on or under the card's part of that name.
    template <typename T>
    T& Part(const std::string& name) const {
        // Inactive objects count too, so a hidden part is found. A missing one throws with its
        // name, which tells more than a null pointer would.
        engine::Transform* part = View()->transform().Find("Card/" + name);
        T* found = part ? part->gameObject().GetComponentInChildren<T>(true) : nullptr;
        if (!found) throw std::logic_error(name);
        return *found;
    }
    std::string TextOf(const std::string& name) const { return Part<engine::ui::Text>(name).GetText(); }
    void Tap(const std::string& button) {
        const auto bounds = Part<engine::ui::Button>(button)
                                .gameObject()
                                .GetComponent<engine::ui::RectTransform>()
                                ->ScreenBounds();
        const glm::vec2 at = bounds.Center();
        // Press and release go into separate frames, so the input code sees a button held down and
        // then let go.
        engine::Input::InjectPointerDown(at);
        app.Step();
        engine::Input::InjectPointerUp(at);
        app.Step();
    }

    void TearDown() override { OstLog::IsDebugModeOn = false; }

    // Declared before the app, so the capture covers the app's whole life, its construction and
    // destruction included.
    test::LogCapture log;
    engine::HeadlessApp app;
};

TEST_F(ContinueOfferScreensTest, ShowsTheOfferAndItsCloseButtonRefusesIt) {
    std::vector<bool> answers;
    // The subscription is a local declared after the list, so it ends before the list it writes
    // to.
    engine::Subscription closed(View()->Closed, [&](bool accepted) { answers.push_back(accepted); });
    Nav::Popup()->Register(std::make_shared<ContinueOfferPopupParams>(15, ContinueOfferType::Time));
    app.RunFor(1.0);
    ASSERT_EQ(Nav::Popup()->ActiveView(), View());
    EXPECT_EQ(TextOf("Header"), "OUT OF TIME!");
    EXPECT_EQ(TextOf("Plus Number"), "+15");
    EXPECT_EQ(TextOf("Offer"), "ADD 15 SECONDS TO CONTINUE");

    Tap("Claim Button");  // no ad network: the video fails and the offer stays
    app.RunFor(1.0);
    EXPECT_TRUE(log.Contains("Trigger called for ContinueOffer"));
    // No answer yet means the popup has not closed, and the claim button must have stopped waiting
    // so that it can be used again.
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(Part<OutOfMovesClaimButtonElement>("Claim Button").IsWaitingForAd());

    Tap("Close Button");
    app.RunFor(1.0);
    // Asserted first because front() on an empty vector is undefined.
    ASSERT_FALSE(answers.empty());
    EXPECT_FALSE(answers.front());
    EXPECT_EQ(Nav::Popup()->ActiveView(), nullptr);
}

}  // namespace
