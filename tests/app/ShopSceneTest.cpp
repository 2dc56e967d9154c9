/*
 * Plays the shop page in the built game scene, without a window, through its real buttons and the
 * sandbox store sheet. SetUp brings the scene to rest with the start-up overlay closed, and the
 * tests then click objects found by name and step the app until overlays, popups or flying coins
 * appear. A purchase is followed from the card through the sheet to the stored balance and the
 * success overlay.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OstAdController.h"
#include "app/GameScene.h"
#include "app/SandboxStoreSheet.h"
#include "economy/shop/MovingCrystalAnimator.h"
#include "economy/shop/ShopItemElement.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"

namespace {

class ShopSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reachability and the quit request are process-wide, so both are set here: the shop must
        // not depend on the machine's network, nor on what an earlier test asked for.
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        engine::Application::ClearQuitRequest();
        // The special offer runs only while forced ads are on, which the ad controller tells.
        app.GetEngine().LoadScene([](engine::Scene& scene) {
            // Built first, so the search that follows can see whether the scene already has an ad
            // controller, inactive ones included, and add one just when it has none.
            GameScene::Build(scene);
            if (!scene.FindObjectOfType<OstAdController>(true))
                scene.CreateObject("OstAdController").AddComponent<OstAdController>();
        });
        app.RunFor(1.0);
        // The demo's start-up overlay.
        Nav::Overlay()->Close();
        // Gives the closing overlay time to go, so that ActiveOverlay later reports what the shop
        // itself opened.
        app.RunFor(0.5);
    }
    engine::GameObject& Find(const std::string& name) {
        engine::GameObject* object = app.GetScene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    void Click(const std::string& name) { Find(name).GetComponent<engine::ui::Button>()->Click(); }
    // Empty when no overlay is open, so a test can compare the result without a null check.
    std::string ActiveOverlay() const {
        const ContentBase* view = Nav::Overlay()->ActiveView();
        return view ? view->ContentType : "";
    }
    // The animator's list also holds crystals at rest; the active ones are those in flight.
    int FlyingCoins() {
        int flying = 0;
        for (const auto& crystal : MovingCrystalAnimator::Instance()->_crystals)
            flying += crystal->ActiveSelf();
        return flying;
    }

    engine::HeadlessApp app;
};

TEST_F(ShopSceneTest, ShopPageListsItsItemsWithStorePrices) {
    std::vector<std::string> listed;
    // Passing true takes in inactive elements, so the hidden no-ads item is still listed and the
    // expected order covers the whole catalogue.
    for (const ShopItemElement* element : app.GetScene().FindObjectsOfType<ShopItemElement>(true)) {
        listed.push_back(element->Id);
        // The no-ads item is hidden, without a price, while forced ads are off.
        if (element->gameObject().ActiveSelf()) {
            EXPECT_NE(element->_priceText->GetText(), "") << element->Id;
        }
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"ringballs.specialoffer", "ringballs.coins.small",
                                                "ringballs.coins.medium", "ringballs.coins.large",
                                                "ringballs.powerups", "ringballs.noads"}));
    EXPECT_EQ(Find("ringballs.coins.medium")
                  .transform()
                  .Find("Buy Button")
                  ->gameObject()
                  .GetComponentInChildren<engine::ui::Text>()
                  ->GetText(),
              "$4.99");
}

TEST_F(ShopSceneTest, SandboxPurchaseIsMarkedAsATestAndGrantsCoinsWithTheFlight) {
    const int before = PlayerData::CoinAmount();
    engine::GameObject& card = Find("ringballs.coins.small");
    card.transform().Find("Buy Button")->gameObject().GetComponent<engine::ui::Button>()->Click();
    // One frame is enough for the sheet to come up after the click.
    app.Step();
    engine::GameObject& sheet = Find("Sheet");
    EXPECT_TRUE(sheet.ActiveInHierarchy());
    EXPECT_EQ(
        sheet.transform().Find("Heading")->gameObject().GetComponentInChildren<engine::ui::Text>()->GetText(),
        SandboxStoreSheet::Heading);
    // The loading overlay stays up beneath the sheet until the purchase is answered.
    EXPECT_EQ(ActiveOverlay(), "LoadingOverlay");

    Click("Succeed Button");
    // No frame is stepped between the click and this check, so the 1000 coins must be credited
    // within the click itself and not when the flying coins land.
    EXPECT_EQ(PlayerData::CoinAmount(), before + 1000) << "credited at once";
    EXPECT_EQ(platform::Preferences::GetInt("CoinAmount"), before + 1000)
        << "and stored: a quit now loses nothing";
    EXPECT_FALSE(sheet.ActiveSelf());
    // RunUntil returns false when the time runs out first, so each wait is also a check that the
    // step comes soon enough.
    ASSERT_TRUE(app.RunUntil([&] { return FlyingCoins() > 0; }, 1.0))
        << "the fly starts as the loading overlay goes";
    ASSERT_TRUE(app.RunUntil([&] { return ActiveOverlay() == "PurchaseSuccessfulOverlay"; }, 1.0));
    EXPECT_TRUE(app.RunUntil([&] { return FlyingCoins() == 0; }, 3.0));
    // The balance is read again once the last coin has landed: the flight is for show and must not
    // add the amount a second time.
    EXPECT_EQ(PlayerData::CoinAmount(), before + 1000);
}

TEST_F(ShopSceneTest, SpecialOfferPopupOpensFromItsButton) {
    Click("Special Offer Button");
    // The popup takes some frames to become the active view, and until then the view may be null.
    EXPECT_TRUE(app.RunUntil(
        [] {
            const ContentBase* popup = Nav::Popup()->ActiveView();
            return popup && popup->ContentType == "SpecialOffer";
        },
        2.0));
    EXPECT_EQ(Find("Purchase Button").GetComponentInChildren<engine::ui::Text>()->GetText(), "$1.99");
}

}  // namespace
