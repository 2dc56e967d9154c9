#include "economy/GameEconomy.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/OstAdController.h"
#include "core/NumberText.h"
#include "economy/energy/EnergyController.h"
#include "economy/rewards/KorRewardsController.h"
#include "economy/shop/BuyCoinPopupParams.h"
#include "economy/shop/BuyPowerUpPopupParams.h"
#include "economy/shop/ShopController.h"
#include "engine/Log.h"
#include "gamedata/GameConfig.h"
#include "gamedata/LeaderboardConfig.h"
#include "gamedata/PlayerData.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

namespace {

bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// The amount of a store price text such as "$10.99", "4,99 €" or "1.234,56 zł": the last separator
// followed by fewer than three digits is the decimal point, the others group thousands.
std::optional<double> PriceValue(const std::string& text) {
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || (IsSeparator(c) && !kept.empty())) kept += c;
    while (!kept.empty() && IsSeparator(kept.back())) kept.pop_back();
    if (kept.empty()) return std::nullopt;
    const size_t last = kept.find_last_of(".,");
    const bool hasDecimals = last != std::string::npos && kept.size() - last - 1 < 3;
    std::string number;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!IsSeparator(kept[i]))
            number += kept[i];
        else if (hasDecimals && i == last)
            number += '.';
    }
    return std::stod(number);
}

// The coin pack with the lowest price; packs whose price cannot be read come last.
const PurchaseItem* CheapestCoinPack(const std::vector<PurchaseItem>& items) {
    const PurchaseItem* cheapest = nullptr;
    std::optional<double> cheapestPrice;
    for (const PurchaseItem& item : items) {
        if (!item.isCoinPack()) continue;
        const std::optional<double> price = PriceValue(item.Price());
        if (!cheapest || (price && (!cheapestPrice || *price < *cheapestPrice))) {
            cheapest = &item;
            cheapestPrice = price;
        }
    }
    return cheapest;
}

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
    const PurchaseItem* pack = shop ? CheapestCoinPack(shop->PurchaseItems) : nullptr;
    if (!pack) {
        engine::Log::Warning("No coin pack to offer for a power-up");
        return;
    }
    const float coins = static_cast<float>(PurchaseItem::CoinsOf(pack->ContentValue(ShopItemType::Coin)));
    RegisterPopup(std::make_shared<BuyCoinPopupParams>(pack->Id, pack->Price(), NumberText::General(coins)));
}
