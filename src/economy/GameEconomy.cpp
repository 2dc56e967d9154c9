/*
 * Answers gameplay's economy requests by looking up the controllers at the moment of the call and
 * forwarding to them, keeping no state of its own. A controller that does not exist turns its step
 * into a no-op or gives the answer that lets play go on: the level may start, and no special offer
 * takes the interstitial's place.
 */
#include "economy/GameEconomy.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/OstAdController.h"
#include "economy/energy/EnergyController.h"
#include "economy/rewards/KorRewardsController.h"
#include "economy/shop/BuyPowerUpPopupParams.h"
#include "economy/shop/CoinPackOffer.h"
#include "economy/shop/ShopController.h"
#include "engine/Log.h"
#include "gamedata/GameConfig.h"
#include "gamedata/LeaderboardConfig.h"
#include "gamedata/PlayerData.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

namespace {

void RegisterPopup(std::shared_ptr<PopupParams> params) {
    if (PopupManager* popups = Nav::Popup()) popups->Register(std::move(params));
}

}  // namespace

void GameEconomy::OnGameDataLoaded() {
    if (LeaderboardConfig::Instance().LeaderboardEnabled.Value()) KorRewardsController::NotifyRewards();
    if (EnergyController* energy = EnergyController::Instance()) energy->Initialization();
}

bool GameEconomy::CanStartLevel() {
    EnergyController* energy = EnergyController::Instance();
    return !energy || energy->CheckForSufficientEnergy();
}

bool GameEconomy::OpenSpecialOfferInsteadOfInterstitial() {
    const GameConfig& config = GameConfig::Instance();
    ShopController* shop = config.ShopEnabled ? ShopController::Instance() : nullptr;
    const OstAdController* ads = OstAdController::Instance();
    const int period = config.SpecialOfferPeriod.Value();
    // The order matters: the null tests guard the later calls, and the zero test keeps the modulo
    // from dividing by zero. With a period of 3, interstitial counts 0, 3 and 6 open the offer,
    // while 1 and 2 return false.
    if (!shop || !config.SpecialOfferEnabled.Value() || PlayerData::SpecialOfferBought() || !ads ||
        !ads->IsForcedAdsActive() || shop->TimerState() != TimerState::Running || period == 0 ||
        PlayerData::InterstitialCount % period != 0)
        return false;
    shop->OpenSpecialOfferPopup();
    return true;
}

void GameEconomy::OpenBuyPowerUpPopup(const ItemSale& sale) {
    RegisterPopup(std::make_shared<BuyPowerUpPopupParams>(sale));
}

void GameEconomy::OpenBuyCoinPopup() {
    const ShopController* shop = ShopController::Instance();
    const std::vector<const PurchaseItem*> packs =
        shop ? CoinPackOffer::ByPrice(shop->PurchaseItems) : std::vector<const PurchaseItem*>{};
    // A missing shop also ends here, since its list is empty, so front() below has an element.
    if (packs.empty()) {
        engine::Log::Warning("No coin pack to offer for a power-up");
        return;
    }
    CoinPackOffer::Open(*packs.front());
}
