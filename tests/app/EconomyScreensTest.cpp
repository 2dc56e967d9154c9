/*
 * Runs the game's own screens with a plain in-game panel and checks energy, coins and notices
 * through texts, stored player data and navigation events. Start stores the energy and settings,
 * builds the scene, brings up the main menu and then records what the panel, popup and overlay
 * managers open and close. Tests click or press a button, wait for the matching event to be the
 * newest one, and then read the result. The start-up is made to look offline, which decides how
 * videos and settings behave.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ContentRegistry.h"
#include "app/GameScene.h"
#include "app/NavigationSceneBuilder.h"
#include "economy/energy/EnergyController.h"
#include "economy/notices/InformationPopupParams.h"
#include "economy/shop/ShopController.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/panels/InGamePanel.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/OverlayManager.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "services/OstGm.h"
#include "services/OstRemoteSettingsProvider.h"

namespace {

// The game's screens with a plain in-game panel, on the main menu after start-up.
class EconomyScreensTest : public ::testing::Test {
protected:
    // The player's energy as stored when the game starts.
    void Start(int energy = 5) {
        PlayerData::EnergyAmount();
        PlayerData::SetEnergyAmount(energy);
        // Empty settings are stored before the remote settings are first asked for here, so the
        // test does not depend on values left in the preferences.
        platform::Preferences::SetString("settings", "{}");
        OstGm::RemoteSettings();
        // Puts the plain InGamePanel component behind that content type. It has to be registered
        // before the scene is built from the registry.
        registry.Register(
            ContentKind::Panel, ContentTypes::InGamePanel,
            [](engine::GameObject& object) -> ContentBase& { return object.AddComponent<InGamePanel>(); });
        app.GetEngine().LoadScene(
            [this](engine::Scene& scene) { NavigationSceneBuilder::Build(scene, registry); });
        // Added just when the built scene has no shop controller, so there are not two of them.
        if (!app.GetScene().FindObjectOfType<ShopController>())
            app.GetScene().CreateObject("Shop").AddComponent<ShopController>();
        // Tells listeners that the services are still waiting for a connection, so the start goes
        // on without one.
        OstGm::StatusChanged.Raise(OstGm::InitializationStatus::WaitingToConnectInternet);
        GameController::IsInitialized = true;
        Nav::Panel()->ChangePanel(ContentTypes::MainMenuPanel);
        // The casts give the three managers one common type, which the braced list needs.
        // Listening begins after the panel change was asked for, and the second that follows lets
        // the menu finish opening.
        for (ContentManagerBase* manager :
             {static_cast<ContentManagerBase*>(Nav::Panel()), static_cast<ContentManagerBase*>(Nav::Popup()),
              static_cast<ContentManagerBase*>(Nav::Overlay())}) {
            subscriptions.emplace_back(manager->Opened,
                                       [this](const std::string& t) { opened.push_back(t); });
            subscriptions.emplace_back(manager->Closed,
                                       [this](const std::string& t) { closed.push_back(t); });
        }
        app.RunFor(1.0);
    }
    // The hook is global, and a test's lambda refers to that test's local list, so it must not
    // stay set after the test.
    void TearDown() override { platform::UrlOpener::SetHook({}); }

    // A function that returns a value cannot use ASSERT, so a missing object is reported by EXPECT
    // together with its name. Callers must ask for objects that the scene shows.
    engine::GameObject& Find(const std::string& name) {
        engine::GameObject* found = app.GetScene().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string TextOf(const std::string& name) {
        return Find(name).GetComponentInChildren<engine::ui::Text>()->GetText();
    }
    // Goes through the real pointer input, so something lying over the button would catch the
    // click. Press and release take one frame each.
    void Click(const std::string& buttonName) {
        const auto bounds = Find(buttonName).GetComponent<engine::ui::RectTransform>()->ScreenBounds();
        const glm::vec2 centre = bounds.Center();
        engine::Input::InjectPointerDown(centre);
        app.Step();
        engine::Input::InjectPointerUp(centre);
        app.Step();
    }
    // Popup buttons are pressed through the button: the popup touch blocker lies over open popups.
    void Press(const std::string& buttonName) {
        Find(buttonName).GetComponent<engine::ui::Button>()->Click();
        app.Step();
    }
    // Looks at the newest entry alone and gives up after three seconds. The empty check must come
    // first, because back() needs an element.
    bool RunUntilLast(const std::vector<std::string>& events, const std::string& type) {
        return app.RunUntil([&] { return !events.empty() && events.back() == type; }, 3.0);
    }
    static std::string ActivePanel() { return Nav::Panel()->ActivePanelView()->ContentType; }
    // Relies on the scene's Find passing over hidden objects: the button counts as shown when it
    // can be found by name.
    bool EnergyButtonShown() { return app.GetScene().Find("Energy Popup Button") != nullptr; }

    // A member and not a local, because the scene builder refers to it through the fixture.
    ContentRegistry registry = GameScene::Content();
    engine::HeadlessApp app;
    std::vector<std::string> opened, closed;
    // Must stay the last member: members are destroyed in reverse order, so the handlers are
    // disconnected before the lists they write to and before the app goes away.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(EconomyScreensTest, PlayWithoutEnergyOpensTheBuyEnergyPopupAndStaysOnTheMenu) {
    Start(0);
    Click("Play Button");
    ASSERT_TRUE(RunUntilLast(opened, ContentTypes::BuyEnergyPopup));
    EXPECT_EQ(ActivePanel(), ContentTypes::MainMenuPanel);
    EXPECT_EQ(TextOf("Purchase Amount"), "+5");
    EXPECT_EQ(TextOf("Price"), "250");
    EXPECT_EQ(TextOf("Ad Amount"), "+1");
    EXPECT_EQ(TextOf("Current Energy"), "0");
    // The text is compared with the controller's own value before and after two seconds, which
    // shows both that it moves and that it stays in step.
    const std::string countdown = TextOf("Countdown");
    EXPECT_EQ(countdown, EnergyController::Instance()->GetRemainingValue());
    app.RunFor(2.0);
    EXPECT_NE(TextOf("Countdown"), countdown) << "the countdown runs while the popup is open";
    EXPECT_EQ(TextOf("Countdown"), EnergyController::Instance()->GetRemainingValue());
}

TEST_F(EconomyScreensTest, PlayWithEnergyShowsTheInGamePanelWhereTheEnergyButtonStaysHidden) {
    Start();
    EXPECT_EQ(TextOf("Number"), "1");
    EXPECT_FALSE(EnergyButtonShown()) << "full energy";
    Click("Play Button");
    ASSERT_TRUE(RunUntilLast(opened, ContentTypes::InGamePanel));
    // Entering a level takes nothing yet. The unit goes when the level is lost: 5 becomes 4, and
    // the menu then shows the energy button with a running timer.
    EXPECT_EQ(PlayerData::EnergyAmount(), 5);

    LevelBehaviour::GameOver.Raise(false);
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    Nav::Panel()->ChangePanel(ContentTypes::MainMenuPanel);
    ASSERT_TRUE(RunUntilLast(opened, ContentTypes::MainMenuPanel));
    EXPECT_TRUE(EnergyButtonShown());
    EXPECT_NE(TextOf("Timer"), "FULL");
}

TEST_F(EconomyScreensTest, QuittingDuringALevelCostsOneUnitThatIsStillThereNextTime) {
    Start();
    Click("Play Button");
    ASSERT_TRUE(RunUntilLast(opened, ContentTypes::InGamePanel));
    // Shutting down in the middle of a level counts as a loss. The date on which energy is full
    // must be stored too, so that refilling can go on at the next start.
    app.GetEngine().Shutdown();
    EXPECT_EQ(PlayerData::EnergyAmount(), 4);
    EXPECT_FALSE(PlayerData::FullEnergyDate().empty());
}

TEST_F(EconomyScreensTest, TheCoinBuyNeedsTheFullPriceAndClosesThePopupEitherWay) {
    Start(0);
    // One coin short of the price of 250. Coins and energy stay as they were, yet the popup closes
    // and the menu slides to the shop page.
    PlayerData::SetCoinAmount(249);
    Click("Energy Popup Button");
    ASSERT_TRUE(RunUntilLast(opened, ContentTypes::BuyEnergyPopup));
    Press("Purchase Button");
    ASSERT_TRUE(RunUntilLast(closed, ContentTypes::BuyEnergyPopup));
    EXPECT_EQ(PlayerData::CoinAmount(), 249);
    EXPECT_EQ(PlayerData::EnergyAmount(), 0);
    auto* slider = app.GetScene().FindObjectOfType<NewCarouselSlider>();
    app.RunFor(1.0);
    EXPECT_TRUE(slider->IsActivePage(slider->ShopPage()));

    // Exactly the price is enough: 250 coins become 0, and energy goes from 0 to 5, which is full.
    PlayerData::SetCoinAmount(250);
    EnergyController::Instance()->OpenBuyEnergyPopup();
    ASSERT_TRUE(RunUntilLast(opened, ContentTypes::BuyEnergyPopup));
    Press("Purchase Button");
    ASSERT_TRUE(RunUntilLast(closed, ContentTypes::BuyEnergyPopup));
    EXPECT_EQ(PlayerData::CoinAmount(), 0);
    EXPECT_EQ(PlayerData::EnergyAmount(), 5);
    EXPECT_EQ(TextOf("Timer"), "FULL");
}

TEST_F(EconomyScreensTest, AVideoAskedForOfflineShowsTheNoInternetOverlayAndLeavesThePopupUsable) {
    Start(0);
    EnergyController::Instance()->OpenBuyEnergyPopup();
    ASSERT_TRUE(RunUntilLast(opened, ContentTypes::BuyEnergyPopup));
    Press("Watch Ad Button");
    ASSERT_TRUE(RunUntilLast(opened, ContentTypes::NoInternetOverlay));
    EXPECT_EQ(PlayerData::EnergyAmount(), 0);
    // The overlay opens above the popup without replacing it, and both buttons must be usable
    // again after the failed request.
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType(ContentTypes::BuyEnergyPopup));
    EXPECT_TRUE(Find("Watch Ad Button").GetComponent<engine::ui::Button>()->Interactable());
    EXPECT_TRUE(Find("Purchase Button").GetComponent<engine::ui::Button>()->Interactable());
}

TEST_F(EconomyScreensTest, TheUpdateRequiredPopupCannotBeDismissedAndOpensTheStorePage) {
    Start();
    std::vector<std::string> urls;
    // Notes the address and reports success, so the test can compare what the button asked to
    // open.
    platform::UrlOpener::SetHook([&urls](const std::string& url) {
        urls.push_back(url);
        return true;
    });
    Nav::Popup()->Register(ContentTypes::UpdateRequiredPopup, NavigationType::Stack);
    ASSERT_TRUE(RunUntilLast(opened, ContentTypes::UpdateRequiredPopup));
    Press("Update Button");
    app.RunFor(1.0);
    EXPECT_EQ(urls, std::vector<std::string>{OstGm::StorePageUrl()});
    // The press and a second of running time must not close the popup, unlike the purchase button
    // of the energy popup.
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(Nav::Popup()->CompareActiveContentType(ContentTypes::UpdateRequiredPopup));
}

TEST_F(EconomyScreensTest, TheInformationPopupShowsTheMessageOfItsType) {
    Start();
    Nav::Popup()->Register(std::make_shared<InformationPopupParams>(InformationType::NoConnection, true));
    ASSERT_TRUE(RunUntilLast(opened, InformationPopupParams::DefaultContentType));
    EXPECT_EQ(TextOf("Message"), "No internet connection.\nPlease check your connection.");
    EXPECT_EQ(Find("Picture").GetComponent<engine::ui::Image>()->GetSprite(), nullptr)
        << "no picture configured";
}

TEST_F(EconomyScreensTest, EachNoticeOverlayReportsItsOpeningAndClosingOnce) {
    Start();
    for (const std::string& type : {ContentTypes::NoInternetOverlay, ContentTypes::AdsNotReadyOverlay}) {
        SCOPED_TRACE(type);
        // Both lists are cleared for each type, so comparing with a one-element list fails on a
        // missing event as well as on a doubled one.
        opened.clear();
        closed.clear();
        Nav::Overlay()->Open(type);
        app.RunFor(1.0);
        EXPECT_EQ(opened, std::vector<std::string>{type});
        Nav::Overlay()->Close();
        app.RunFor(1.0);
        EXPECT_EQ(closed, std::vector<std::string>{type});
        EXPECT_EQ(Nav::Overlay()->ActiveView(), nullptr);
    }
}

}  // namespace
