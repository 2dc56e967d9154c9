/*
 * Opens any popup or overlay on request, with parameters good enough for a picture. Open is the
 * entry: overlays go to the overlay manager, while popups are looked up in a table of openers and
 * fall back to plain parameters when they have no entry. Some openers call the game's own
 * controllers, others register parameters made up here, such as a sample league. Where a manager
 * or controller is absent the request does nothing and reports nothing, so a caller cannot tell
 * from Open whether a screen came up.
 */
#include "app/TourScreenRequests.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "economy/chests/ChestPopupParam.h"
#include "economy/chests/RewardController.h"
#include "economy/energy/EnergyController.h"
#include "economy/notices/InformationPopupParams.h"
#include "economy/profile/ProfileController.h"
#include "economy/rewards/KorRewardsController.h"
#include "economy/rewards/RewardSourceType.h"
#include "economy/shop/BuyPowerUpPopupParams.h"
#include "economy/shop/PurchaseItemOverlayParams.h"
#include "economy/shop/ShopController.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "gamedata/GameConfig.h"
#include "gamedata/ItemSale.h"
#include "gameplay/UndoElement.h"
#include "gameplay/level/ContinueOfferPopupParams.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardEntryModelOmbra.h"
#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/LeaderboardPopupParamsOmbra.h"
#include "leaderboards/LeaderboardProgressPopupParams.h"
#include "leaderboards/LeagueReward.h"
#include "leaderboards/LeagueRewardPopupParams.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"
#include "services/OstGm.h"

namespace {

// The in-game panel's undo button, built with the scene and waiting inactive, with its pack priced.
UndoElement* PricedUndoButton() {
    UndoElement* undo = engine::FindObjectOfType<UndoElement>(true);
    // Has to come before Sale or OpenBuyCoinPopup is used, as both callers rely on the button's
    // pack being set here.
    if (undo) undo->SetItemInfo();
    return undo;
}

// The undo pack as the in-game panel sells it.
ItemSale UndoSale() {
    UndoElement* undo = PricedUndoButton();
    // Without an undo button the popup and the overlay still open, but with a default ItemSale.
    return undo ? undo->Sale() : ItemSale{};
}

// Takes ownership of the parameters; with no popup manager they are simply dropped.
void RegisterPopup(std::shared_ptr<PopupParams> params) {
    if (PopupManager* popups = Nav::Popup()) popups->Register(std::move(params));
}

// The coin pack a power-up button short of coins offers.
void OpenBuyCoinPopup() {
    if (UndoElement* undo = PricedUndoButton()) undo->OpenBuyCoinPopup();
}

// The level chest's next entry, as its open button shows it.
void OpenChestRewardPopup() {
    const RewardController* rewards = RewardController::Instance();
    // An empty level chest opens nothing: the next reward is asked for only after HasNextReward
    // has confirmed there is one.
    if (rewards && rewards->HasNextReward(RewardChestType::Level))
        RegisterPopup(std::make_shared<ChestPopupParam>(rewards->GetNextReward(RewardChestType::Level),
                                                        RewardChestType::Level));
}

// A finished league's coins, as the server grants them.
RewardModel LeagueCoins() {
    // Built afresh on each call and shared by two openers: the league reward popup gets the whole
    // model, the server reward popup only its CustomReward.
    RewardModel reward;
    reward.SourceType = RewardSourceType::Leaderboard;
    reward.SourceId = 1;
    reward.CustomReward =
        std::make_shared<LeagueReward>(static_cast<int>(LeaderboardMode::League), 3, 250.0f);
    return reward;
}

// A league of ten in its new order, the player just climbed from seventh to fourth past the
// promotion zone's edge, ending in two days.
LeaderboardParams ClimbedLeague() {
    // PlayerIndex counts from 0 and the ranks from 1, so index 3 is rank 4. With a previous rank
    // of 7 and a promotion rank of 5, the player has crossed that edge. Changing one of these
    // numbers means checking the others, or the picture tells a different story.
    LeaderboardParams league;
    league.LeagueLevel = 2;
    league.RankingState = RankingState::Updated;
    league.Mode = static_cast<int>(LeaderboardMode::League);
    // Relative to now, so the league is still running whenever the tour is made.
    league.ExpireDateTime = DateTime::Now().AddDays(2);
    constexpr int kRows = 10;
    constexpr int kPlayerIndex = 3;
    const LeaderboardControllerOmbra* controller = LeaderboardControllerOmbra::Instance();
    // With no controller the list is empty and the rows go without flags and avatars; the league
    // is still complete otherwise.
    const std::vector<std::shared_ptr<engine::Sprite>> avatars =
        controller ? controller->CharacterIcons().Icons : std::vector<std::shared_ptr<engine::Sprite>>{};
    for (int i = 0; i < kRows; ++i) {
        auto row = std::make_shared<LeaderboardEntryModelOmbra>();
        row->PlayerId = i == kPlayerIndex ? OstGm::PlayerId() : 9000 + i;
        row->PlayerName = i == kPlayerIndex ? "You" : "Rival " + std::to_string(i + 1);
        row->PlayerRank = static_cast<std::uint32_t>(i + 1);
        // Scores fall by 120 a row, in step with the ranks: 1200 for the first, 840 for the player
        // at index 3, 120 for the last. The rewards on the next line are 300, 200 and 100 for the
        // top three and 0 below, so the player has none.
        row->PlayerScore = static_cast<float>((kRows - i) * 120);
        row->RankReward = i < 3 ? 300 - 100 * i : 0;
        if (controller) row->FlagSprite = controller->CountryFlags().GetFlag(i % 2 ? "GB" : "DE");
        // Avatars repeat when there are fewer than ten. The test for an empty list also keeps the
        // remainder from dividing by zero.
        if (!avatars.empty()) row->ProfilePicture = avatars[static_cast<std::size_t>(i) % avatars.size()];
        league.LeaderboardEntryData.push_back(std::move(row));
    }
    league.PlayerIndex = kPlayerIndex;
    league.PlayerPreviousRank = 7;
    league.PromotionRank = 5;
    league.RelegationRank = 8;
    return league;
}

// The profile popups as the main menu opens them.
std::function<void()> ProfilePopup(void (ProfileController::*open)()) {
    // Only the member pointer is captured. The controller is searched for when the opener runs,
    // because the table holding it is built once and may outlast any one controller.
    return [open] {
        if (ProfileController* profile = engine::FindObjectOfType<ProfileController>(true))
            (profile->*open)();
    };
}

// Maps a content type to the action that opens it. The table is built on the first call and kept,
// so entries must look up controllers and build parameters inside their function, not while the
// table is being made. A popup needs an entry only if plain PopupParams are not enough for it.
const std::map<std::string, std::function<void()>>& PopupOpeners() {
    static const std::map<std::string, std::function<void()>> openers{
        {ContentTypes::BuyEnergyPopup,
         [] {
             if (EnergyController* energy = EnergyController::Instance()) energy->OpenBuyEnergyPopup();
         }},
        {ContentTypes::SpecialOffer,
         [] {
             if (ShopController* shop = ShopController::Instance()) shop->OpenSpecialOfferPopup();
         }},
        {ContentTypes::BuyCoinPopup, &OpenBuyCoinPopup},
        {ContentTypes::ChestRewardPopup, &OpenChestRewardPopup},
        {ContentTypes::BuyPowerUpPopup,
         [] { RegisterPopup(std::make_shared<BuyPowerUpPopupParams>(UndoSale())); }},
        // A reward that is not stored, as the server's rewards are shown.
        {ContentTypes::KorRewardPopup,
         [] {
             KorRewardsController::QuickReward(RewardSourceType::Leaderboard, LeagueCoins().CustomReward);
         }},
        {ContentTypes::LeaderboardPopup,
         [] { RegisterPopup(std::make_shared<LeaderboardPopupParamsOmbra>()); }},
        // The loss pictured the moves offer; this is the offer of a countdown level.
        {ContentTypes::ContinueOfferPopup,
         [] {
             // The amount is read from the configuration when the popup is opened, so the picture
             // shows the configured value.
             RegisterPopup(std::make_shared<ContinueOfferPopupParams>(
                 GameConfig::Instance().ContinueTimeAmount.Value(), ContinueOfferType::Time));
         }},
        {ContentTypes::LeaderboardProgressPopup,
         [] { RegisterPopup(std::make_shared<LeaderboardProgressPopupParams>(ClimbedLeague())); }},
        {ContentTypes::LeagueRewardPopup,
         [] { RegisterPopup(std::make_shared<LeagueRewardPopupParams>(LeagueCoins())); }},
        {ContentTypes::SettingsPopup, ProfilePopup(&ProfileController::OpenSettingsPopup)},
        {ContentTypes::NewPlayerAccountPopup, ProfilePopup(&ProfileController::OpenNewPlayerAccountPopup)},
        {InformationPopupParams::DefaultContentType,
         [] {
             RegisterPopup(std::make_shared<InformationPopupParams>(InformationType::NoConnection, true));
         }},
    };
    return openers;
}

// The purchase overlay needs a sale to show and gets the undo pack; other overlays are described
// by their content type alone.
std::shared_ptr<OverlayParams> OverlayParamsOf(const std::string& contentType) {
    if (contentType == ContentTypes::PurchaseItemOverlay)
        return std::make_shared<PurchaseItemOverlayParams>(UndoSale());
    return std::make_shared<OverlayParams>(contentType);
}

}  // namespace

// Any kind other than Overlay is treated as a popup, so callers must not pass a page here.
void TourScreenRequests::Open(ContentKind kind, const std::string& contentType) {
    if (kind == ContentKind::Overlay) {
        if (OverlayManager* overlays = Nav::Overlay()) overlays->Open(OverlayParamsOf(contentType));
        return;
    }
    const auto opener = PopupOpeners().find(contentType);
    if (opener != PopupOpeners().end())
        opener->second();
    else
        RegisterPopup(std::make_shared<PopupParams>(contentType));
}

std::optional<TourScreenRequests::SecondLook> TourScreenRequests::SecondLookAt(
    const std::string& contentType) {
    // Only the chest popup has a second picture, taken after its button is tapped. The button is
    // named by text, so renaming it in the popup means changing it here too.
    if (contentType == ContentTypes::ChestRewardPopup) return SecondLook{"Open Chest Button", "open"};
    return std::nullopt;
}
