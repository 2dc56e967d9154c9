/*
 * Exercises the settings and new-account popups against a profile store kept in memory. The
 * fixture builds both views, wires their buttons, images and fields, installs the store and opens
 * the main menu; the tests then open a popup through the ProfileController, click or type, and
 * close it. Opening and closing take frames, so the helpers run the app until the popup is active
 * or gone. What was saved is read from the store and PlayerData, and what is displayed from the
 * sprites and fields.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/profile/IProfileStore.h"
#include "economy/profile/NewPlayerAccountPopup.h"
#include "economy/profile/ProfileController.h"
#include "economy/profile/SettingsPopup.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "navigation/ScreenScene.h"
#include "platform/UrlOpener.h"
#include "services/OstGm.h"
#include "services/OstGmGameSettings.h"

namespace {

// Valid picture indices run from 0 to 11, which the wrapping cases rely on.
constexpr int kAvatars = 12;

// The leaderboards' side of the profile, in memory.
class MemoryProfileStore : public IProfileStore {
public:
    std::string PlayerName() const override { return name; }
    void SetPlayerName(const std::string& value) override {
        // An empty name is dropped here, so the stored one survives whatever a popup passes on.
        if (!value.empty()) name = value;
    }
    int ProfilePicture() const override { return picture; }
    void SetProfilePicture(int index) override { picture = index; }
    std::vector<std::shared_ptr<engine::Sprite>> Avatars() const override { return avatars; }

    std::string name = "Stored Name";
    int picture = 3;
    std::vector<std::shared_ptr<engine::Sprite>> avatars;
};

// Each call makes a separate sprite, so comparing pointers is enough to tell which picture is
// shown.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Sprite::FromImage(name, std::make_shared<engine::Image>(4, 4));
}

// Both profile popups built as the scene builds them, over a store in memory, on the main menu.
class ProfilePopupsTest : public screens::ScreenScene {
protected:
    // The views already exist at this point, created by the member initialisers below. The store
    // and all scene values have to be in place before StartScene, so that the popups start with
    // them.
    ProfilePopupsTest() {
        auto owned = std::make_unique<MemoryProfileStore>();
        // IProfileStore takes ownership; this pointer lets the tests change and inspect the data
        // until the destructor installs null.
        store = owned.get();
        for (int i = 0; i < kAvatars; ++i) store->avatars.push_back(Picture("Avatar" + std::to_string(i)));
        IProfileStore::Install(std::move(owned));
        OstGm::RemoteSettings();
        GameController::IsInitialized = true;

        // Profile assigns the button list afresh, so it has to come before the push_back calls.
        // The order that results is previous, next, vibration toggle, privacy, and tests pick
        // buttons by these positions.
        settings.SetProfileValues(Profile(settings, settingsButtons));
        engine::ui::Button& toggle = Button(settings, "Vibration Toggle");
        toggle.gameObject().AddComponent<engine::ui::Image>();
        switchImage = &Child(toggle.gameObject(), "Switch").AddComponent<engine::ui::Image>();
        privacy = &Child(settings.gameObject(), "Privacy");
        settingsButtons.push_back(&toggle);
        settingsButtons.push_back(&Button(*privacy, "Privacy Button"));
        settings.SetSceneValues({.vibrationToggle = &toggle,
                                 .vibrationImages = {vibrationOff, vibrationOn},
                                 .privacyContainer = privacy,
                                 .privacyButton = settingsButtons.back()});

        // The list for this popup is previous, next, confirm, so the confirm button is the last
        // entry.
        account.SetProfileValues(Profile(account, accountButtons));
        accountButtons.push_back(&Button(account, "Confirm"));
        account.SetSceneValues({.confirmButton = accountButtons.back(),
                                .refreshLeaderboardPage = [this] { ++leaderboardRefreshes; }});

        controller = &Object("Profile").AddComponent<ProfileController>();
        controller->SetPolicyUrl("https://ringballs.example/privacy");
        AddView<screens::TestPanel<0>>(panels, ContentTypes::MainMenuPanel);
        StartScene();
        OpenPanel(ContentTypes::MainMenuPanel);
        app.Step(2);
    }
    ~ProfilePopupsTest() override {
        IProfileStore::Install(nullptr);
        // A test's hook may hold a reference to a local vector, which is gone by now; leaving the
        // hook set would let a later opening write to it.
        platform::UrlOpener::SetHook({});
    }

    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return app.GetScene().CreateObject(name, &parent.transform());
    }
    engine::ui::Button& Button(engine::Component& parent, const std::string& name) {
        return Button(parent.gameObject(), name);
    }
    engine::ui::Button& Button(engine::GameObject& parent, const std::string& name) {
        return Child(parent, name).AddComponent<engine::ui::Button>();
    }
    // The avatar's two buttons come first in the list of listened buttons.
    ProfilePopupView::ProfileValues Profile(PopupView& view, std::vector<engine::ui::Button*>& buttons) {
        // The names "Profile" and "Avatar" are also the path that Shown looks up, so they have to
        // change together.
        engine::GameObject& block = Child(view.gameObject(), "Profile");
        ProfilePopupView::ProfileValues values;
        values.profileDataParent = &block;
        values.profileImage = &Child(block, "Avatar").AddComponent<engine::ui::Image>();
        values.decrementButton = &Button(block, "Previous");
        values.incrementButton = &Button(block, "Next");
        values.nameInputField = &Child(block, "Name").AddComponent<engine::ui::InputField>();
        buttons = {values.decrementButton, values.incrementButton};
        return values;
    }
    static engine::ui::InputField& NameField(ProfilePopupView& view) {
        return *view.gameObject().GetComponentInChildren<engine::ui::InputField>(true);
    }
    // Returns the bare pointer of the sprite on display, to be compared with an entry of the
    // store's avatars.
    const engine::Sprite* Shown(ProfilePopupView& view) {
        return view.gameObject()
            .transform()
            .Find("Profile/Avatar")
            ->gameObject()
            .GetComponent<engine::ui::Image>()
            ->GetSprite()
            .get();
    }

    // Goes through the controller as the game does; any content type but the settings one opens
    // the new-account popup. A failed ASSERT only leaves this helper, and the calling test carries
    // on.
    void Show(const std::string& contentType) {
        if (contentType == ContentTypes::SettingsPopup)
            controller->OpenSettingsPopup();
        else
            controller->OpenNewPlayerAccountPopup();
        ASSERT_TRUE(app.RunUntil([&] { return popups.CompareActiveContentType(contentType); }, 2.0))
            << contentType;
    }
    // Uses the ordinary close, which saves the profile, and waits until no popup is active so that
    // the next Show starts from nothing.
    void CloseActive() {
        popups.Close();
        ASSERT_TRUE(app.RunUntil([&] { return !popups.ActivePopupView(); }, 2.0));
    }
    // Plays a complete edit: activate, type, deactivate. Ending the edit is what saves the name at
    // once, whereas a test that only calls SetText leaves the saving to the close.
    static void EndNameEdit(ProfilePopupView& view, const std::string& name) {
        engine::ui::InputField& field = NameField(view);
        field.ActivateInputField();
        field.SetText(name);
        field.DeactivateInputField();
    }
    static void ReceiveSettings(const nlohmann::json& remote) {
        // The settings travel as JSON text inside the outer JSON object, hence the dump.
        OstGm::Initialized.Raise(nlohmann::json{{"settings", remote.dump()}}, OstGmGameSettings());
    }

    MemoryProfileStore* store = nullptr;
    SettingsPopup& settings = AddView<SettingsPopup>(popups, ContentTypes::SettingsPopup);
    NewPlayerAccountPopup& account =
        AddView<NewPlayerAccountPopup>(popups, ContentTypes::NewPlayerAccountPopup);
    ProfileController* controller = nullptr;
    std::vector<engine::ui::Button*> settingsButtons;
    std::vector<engine::ui::Button*> accountButtons;
    engine::ui::Image* switchImage = nullptr;
    engine::GameObject* privacy = nullptr;
    std::shared_ptr<engine::Sprite> vibrationOff = Picture("Off");
    std::shared_ptr<engine::Sprite> vibrationOn = Picture("On");
    int leaderboardRefreshes = 0;
};

struct CyclingCase {
    int start;
    // The sign gives the direction: positive presses the next button, negative the previous one.
    int presses;
    int expected;
};

TEST_F(ProfilePopupsTest, TheAvatarButtonsCycleWrappingAtBothEndsAndSaveOnlyOnClosing) {
    // The result is the start plus the presses, modulo 12. From 10, three presses go 11, 0, 1;
    // from 1, two presses back go 0, 11.
    const std::vector<CyclingCase> cases{{11, 1, 0}, {0, -1, 11}, {5, 2, 7}, {1, -2, 11}, {10, 3, 1}};
    for (const CyclingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " pressed " << c.presses);
        // Set before opening, because the popup takes its starting picture from the store and then
        // counts on its own index until it closes.
        store->picture = c.start;
        Show(ContentTypes::SettingsPopup);
        EXPECT_EQ(Shown(settings), store->avatars[static_cast<std::size_t>(c.start)].get());
        engine::ui::Button* button = settingsButtons[c.presses > 0 ? 1 : 0];
        for (int i = 0; i < std::abs(c.presses); ++i) button->Click();
        EXPECT_EQ(settings.CurrentProfileSpriteIndex(), c.expected);
        EXPECT_EQ(Shown(settings), store->avatars[static_cast<std::size_t>(c.expected)].get());
        EXPECT_EQ(store->picture, c.start) << "nothing is saved before the popup closes";
        CloseActive();
        EXPECT_EQ(store->picture, c.expected);
    }
}

struct ClosingCase {
    // Null leaves the field untouched, while an empty string clears it.
    const char* typed;
    const char* stored;
};

TEST_F(ProfilePopupsTest, ClosingSavesTheNameFieldAndAnEmptyOneKeepsTheStoredName) {
    const std::vector<ClosingCase> cases{
        {nullptr, "Stored Name"}, {"", "Stored Name"}, {"Ring Master", "Ring Master"}};
    for (const std::string& contentType :
         {ContentTypes::SettingsPopup, ContentTypes::NewPlayerAccountPopup}) {
        for (const ClosingCase& c : cases) {
            SCOPED_TRACE(contentType + " typed " + (c.typed ? c.typed : "nothing"));
            // The last case of the previous popup leaves "Ring Master" behind, so the name is
            // reset each time.
            store->name = "Stored Name";
            Show(contentType);
            // Both content types in this loop have views derived from ProfilePopupView, which
            // makes the cast valid.
            ProfilePopupView& view = *static_cast<ProfilePopupView*>(popups.ActivePopupView());
            EXPECT_EQ(NameField(view).GetText(), "Stored Name");
            if (c.typed) NameField(view).SetText(c.typed);
            CloseActive();
            EXPECT_EQ(store->name, c.stored);
            EXPECT_EQ(store->picture, 3);
            EXPECT_FALSE(PlayerData::ChangedProfileNameOnce()) << "closing is no choice of a name";
        }
    }
    // Six closes happened, three per popup; the settings popup adds nothing to the count.
    EXPECT_EQ(leaderboardRefreshes, 3) << "each close of the new-account popup redraws the leaderboard";
}

TEST_F(ProfilePopupsTest, AFinishedNameEditIsAChosenNameInTheSettingsAndConfirmingIsOneInTheNewAccountPopup) {
    Show(ContentTypes::NewPlayerAccountPopup);
    // The same edit is treated differently by the two popups: here it saves the name but does not
    // mark it as chosen, while in the settings it does both.
    EndNameEdit(account, "First Try");
    EXPECT_EQ(store->name, "First Try") << "an edit saves at once";
    EXPECT_FALSE(PlayerData::ChangedProfileNameOnce());
    CloseActive();
    EXPECT_FALSE(PlayerData::ChangedProfileNameOnce());

    Show(ContentTypes::SettingsPopup);
    EndNameEdit(settings, "Second Try");
    EXPECT_EQ(store->name, "Second Try");
    EXPECT_TRUE(PlayerData::ChangedProfileNameOnce());
    CloseActive();

    // The settings edit has set the flag, so without this reset the check after confirming would
    // pass even if confirming did nothing.
    PlayerData::SetChangedProfileNameOnce(false);
    Show(ContentTypes::NewPlayerAccountPopup);
    accountButtons.back()->Click();
    EXPECT_TRUE(PlayerData::ChangedProfileNameOnce());
    EXPECT_TRUE(app.RunUntil([&] { return !popups.ActivePopupView(); }, 2.0)) << "confirming closes";
}

TEST_F(ProfilePopupsTest, ReopeningLeavesOneListenerPerButtonAndAConfirmClosesOnce) {
    for (int round = 0; round < 3; ++round) {
        Show(ContentTypes::SettingsPopup);
        for (engine::ui::Button* button : settingsButtons) EXPECT_EQ(button->OnClick.SubscriberCount(), 1u);
        EXPECT_EQ(NameField(settings).OnEndEdit.SubscriberCount(), 1u);
        // The immediate close skips the popup's own close; the next opening still adds one each.
        if (round == 1)
            settings.ClosePopupNow();
        else
            CloseActive();
        // Gives the immediate close the same chance to settle before the popup is opened again.
        app.Step(2);
    }
    // The last round used the ordinary close, which takes every listener off again.
    for (engine::ui::Button* button : settingsButtons) EXPECT_EQ(button->OnClick.SubscriberCount(), 0u);

    int closed = 0;
    engine::Subscription closes(account.Closed, [&closed](bool) { ++closed; });
    for (int round = 0; round < 3; ++round) {
        Show(ContentTypes::NewPlayerAccountPopup);
        // The third opening stays up, so that the confirm button can be clicked on a popup that
        // has been reopened twice.
        if (round < 2) CloseActive();
    }
    for (engine::ui::Button* button : accountButtons) EXPECT_EQ(button->OnClick.SubscriberCount(), 1u);
    // The second click comes while the popup is already closing. Two ordinary closes and one
    // confirmed make 3; a double close would give 4.
    accountButtons.back()->Click();
    accountButtons.back()->Click();
    app.RunFor(1.0);
    EXPECT_EQ(closed, 3);
    EXPECT_FALSE(popups.ActivePopupView());
}

TEST_F(ProfilePopupsTest, TheVibrationSwitchFlipsTheSettingAndItsPictureAndThePrivacyLinkOpens) {
    std::vector<std::string> opened;
    platform::UrlOpener::SetHook([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Show(ContentTypes::SettingsPopup);
    ASSERT_TRUE(PlayerData::Instance().Vibration());
    EXPECT_EQ(switchImage->GetSprite(), vibrationOn);
    // Positions 2 and 3 in the list are the toggle and the privacy button, as pushed by the
    // constructor.
    engine::ui::Button& toggle = *settingsButtons[2];
    toggle.Click();
    EXPECT_FALSE(PlayerData::Instance().Vibration());
    EXPECT_EQ(switchImage->GetSprite(), vibrationOff);
    toggle.Click();
    EXPECT_TRUE(PlayerData::Instance().Vibration());
    EXPECT_EQ(switchImage->GetSprite(), vibrationOn);

    ASSERT_TRUE(privacy->ActiveSelf()) << "the shop is on";
    settingsButtons[3]->Click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://ringballs.example/privacy"});
    CloseActive();

    // Reopened with vibration off, the switch shows off.
    PlayerData::Instance().SetVibration(false);
    Show(ContentTypes::SettingsPopup);
    EXPECT_EQ(switchImage->GetSprite(), vibrationOff);
}

TEST_F(ProfilePopupsTest, WithLeaderboardsAndTheShopOffTheBlocksHideAndClosingKeepsTheValues) {
    GameConfig::Instance().ShopEnabled = false;
    // Both switches are thrown before the popup opens: the leaderboard setting governs the profile
    // block, the shop the privacy block.
    ReceiveSettings({{"leaderboardEnabled", false}});
    Show(ContentTypes::SettingsPopup);
    EXPECT_FALSE(settings.gameObject().transform().Find("Profile")->gameObject().ActiveSelf());
    EXPECT_FALSE(privacy->ActiveSelf());
    // Closing normally saves the profile fields; with the block hidden that must not replace the
    // stored name or picture.
    CloseActive();
    EXPECT_EQ(store->name, "Stored Name");
    EXPECT_EQ(store->picture, 3);
}

}  // namespace
