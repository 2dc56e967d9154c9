/*
 * Runs the shop once the game data is loaded: it fills the item views, turns store reports into
 * grants and cycles the special offer. PurchaseItem only asks the store to buy; the grant follows
 * in OnPurchaseFinished, which hands the contents to AddItem, the path coin sales take as well.
 * The offer alternates between two routines, a period with a stored end time and a cooldown
 * counted down in PlayerData, each leading to the other while the offer is available. _timerState
 * and _cooldownRunning tell where that cycle stands.
 */
#include "economy/shop/ShopController.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "ads/OstAdController.h"
#include "core/CoroutineController.h"
#include "core/DateTimeText.h"
#include "core/Extensions.h"
#include "core/NumberText.h"
#include "economy/energy/EnergyController.h"
#include "economy/shop/MovingCrystalAnimator.h"
#include "economy/shop/ShopContentElement.h"
#include "economy/shop/ShopItemElement.h"
#include "economy/shop/SpecialOfferElement.h"
#include "economy/shop/SpecialOfferPopupParams.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"
#include "platform/billing/BillingService.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"

namespace {

const std::string kNoInternetOverlay = "NoInternetOverlay";
// This and the next name equal the ContentType of PurchaseSuccessfulOverlay and
// PurchaseFailedOverlay and have to change together with them.
const std::string kPurchaseSuccessfulOverlay = "PurchaseSuccessfulOverlay";
const std::string kPurchaseFailedOverlay = "PurchaseFailedOverlay";
// Goes before the countdown in the text widget only; specialOfferTimeDiffAsString stays without
// it.
const std::string kTimerTag = "<mspace=11>";

// Accepts a text only when the whole of it is a number: "4.99" reads as 4.99, while "4.99 USD" and
// "4,99" give nothing because characters are left over.
std::optional<float> ReadPrice(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || text.empty()) return std::nullopt;
    return value;
}

// A missing ads controller counts as no forced ads, which hides the no-ads items and makes the
// special offer unavailable.
bool ForcedAdsActive() {
    const OstAdController* ads = OstAdController::Instance();
    return ads && ads->IsForcedAdsActive();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ShopController::OnAwake() {
    // Initialize reads GameConfig and PlayerData, so it has to wait for their data.
    GameController::DoAfterDataLoaded(*this, [this] { Initialize(); });
}

bool ShopController::IsNoAdsProduct(const std::string& productId) const {
    return std::any_of(PurchaseItems.begin(), PurchaseItems.end(), [&](const ::PurchaseItem& item) {
        return item.Id == productId && HasFlag(item.Type, PurchaseType::NoAds);
    });
}

void ShopController::OnDestroy() {
    // The subscribed callbacks capture this, so they are dropped with the controller.
    _storeReports.clear();
}

void ShopController::Initialize() {
    // A disabled shop subscribes to no store reports and starts no offer.
    if (!GameConfig::Instance().ShopEnabled) return;
    SetUpSpecialOffer();
    _storeReports.emplace_back(platform::BillingService::PurchaseStarted,
                               [this](const std::string& productId) { OnPurchaseStarted(productId); });
    _storeReports.emplace_back(
        platform::BillingService::PurchaseFinished,
        [this](const platform::PurchaseReceipt& receipt) { OnPurchaseFinished(receipt); });
    _storeReports.emplace_back(
        platform::BillingService::PurchaseFailed,
        [this](const platform::PurchaseFailure& failure) { OnPurchaseFailed(failure); });
    RefreshShop();
    if (platform::BillingService::Current().IsReady()) {
        OfferPopupAtStartUp();
        return;
    }
    // Prices come from the store, so the views are filled again once it is ready, and the popup,
    // which carries a price, waits until then.
    CoroutineController::DoAfterCondition(
        *this, [] { return platform::BillingService::Current().IsReady(); },
        [this] {
            RefreshShop();
            OfferPopupAtStartUp();
        });
}

void ShopController::RefreshShop() {
    // A refresh only hides the offer; showing it is left to SpecialOfferTimer.
    if (!IsSpecialOfferAvailable()) SetSpecialOfferVisible(false);
    const bool forcedAds = ForcedAdsActive();
    for (const ::PurchaseItem& item : PurchaseItems) {
        ShopItemElement* element = item.Element.Get();
        // Once forced ads are off there is nothing left for a no-ads item to remove, so its
        // element is hidden.
        if (HasFlag(item.Type, PurchaseType::NoAds) && !forcedAds) {
            if (element) element->gameObject().SetActive(false);
            continue;
        }
        if (!element) continue;
        element->SetPriceText(item.Price());
        // The view's slots decide what is shown, not the item's contents; a slot for a type the
        // item lacks shows the value 0.
        for (const auto& [type, view] : element->ElementDictionary) {
            if (!view) continue;
            const float value = item.ContentValue(type);
            if (type != ShopItemType::Coin) {
                view->SetContentText(NumberText::General(value));
                continue;
            }
            view->SetContentText(Extensions::Beautify(value * 1'000'000.0f, 2));
            if (item.isCoinPack() && item.ExtraTextContainer)
                item.ExtraTextContainer->SetContentText(BonusPercentageText(item));
        }
    }
}

float ShopController::CoinUnitValue() const {
    for (const ::PurchaseItem& item : PurchaseItems) {
        if (!item.isCoinPack()) continue;
        // The first coin pack in display order is the base for every bonus. If its price is
        // unreadable the result is 0, and no later pack is tried.
        const std::optional<float> price = ReadPrice(item.Price());
        return price ? item.ContentValue(ShopItemType::Coin) / *price : 0.0f;
    }
    return 0.0f;
}

std::string ShopController::BonusPercentageText(const ::PurchaseItem& item) const {
    const std::optional<float> price = ReadPrice(item.Price());
    const float unit = CoinUnitValue();
    if (!price || unit == 0.0f) return {};
    const float ratio = item.ContentValue(ShopItemType::Coin) / *price;
    // Counts the bonus in steps of 5 percent. With a base pack of 0.5 at price 5 the unit is 0.1;
    // a pack of 1.23 at price 10 has the ratio 0.123, 23 percent more, so q is 4.6, rounds to 5
    // and shows "25". The base pack itself shows "0".
    const float q = (ratio / unit - 1.0f) * 100.0f / 5.0f;
    return std::to_string(NumberText::RoundToEven(q) * 5);
}

::PurchaseItem ShopController::SpecialOfferItem() const {
    const ::PurchaseItem* item = SpecialOfferItemPointer();
    return item ? *item : ::PurchaseItem{};
}

const ::PurchaseItem* ShopController::SpecialOfferItemPointer() const {
    for (const ::PurchaseItem& item : PurchaseItems)
        if (HasFlag(item.Type, PurchaseType::SpecialOffer)) return &item;
    return nullptr;
}

const ::PurchaseItem* ShopController::FindItem(const std::string& id) const {
    for (const ::PurchaseItem& item : PurchaseItems)
        if (item.Id == id) return &item;
    return nullptr;
}

void ShopController::PurchaseItem(const std::string& id, engine::GameObject* coinPosition) {
    if (InternetConnectionController::HasConnection()) {
        // Set before the store is asked, because AddItem reads it when the purchase is granted.
        _coinAnimStart = coinPosition;
        platform::BillingService::Current().Purchase(id);
        return;
    }
    if (OverlayManager* overlays = Nav::Overlay()) overlays->Open(kNoInternetOverlay);
    // Cleared so that a later grant does not fly coins from the place of this refused attempt.
    _coinAnimStart.Reset();
}

void ShopController::OnPurchaseStarted(const std::string& /*productId*/) {
    if (OverlayManager* overlays = Nav::Overlay()) overlays->Open(ContentTypes::LoadingOverlay);
}

void ShopController::OnPurchaseFinished(const platform::PurchaseReceipt& receipt) {
    const ::PurchaseItem* item = FindItem(receipt.productId);
    if (!item) {
        engine::Log::Error("The store reported a purchase of the unknown product \"" + receipt.productId +
                           "\"; nothing is granted.");
        // Here and below, overlays are touched only for a new payment; a report of an older
        // purchase leaves the screen as it is.
        if (receipt.newPayment) CloseOverlayAndOpen(kPurchaseFailedOverlay);
        return;
    }
    // A report without a transaction id is neither looked up here nor recorded below.
    if (!receipt.transactionId.empty() && _granted.Contains(receipt.transactionId)) {
        engine::Log::Info("The purchase " + receipt.transactionId + " was granted before.");
        OverlayManager* overlays = Nav::Overlay();
        // Nothing new was granted, so the active overlay is closed with no success overlay after
        // it.
        if (receipt.newPayment && overlays && overlays->ActiveView()) overlays->Close();
        return;
    }
    // Granted before the loading overlay closes, so that a coin fly waiting for that close sees it.
    if (item == SpecialOfferItemPointer()) {
        // The offer grants only its coins, and only while it is not marked as bought; its other
        // contents are not read.
        if (!PlayerData::SpecialOfferBought()) {
            AddItem(ShopItemType::Coin, ::PurchaseItem::CoinsOf(item->ContentValue(ShopItemType::Coin)));
            PlayerData::SetSpecialOfferBought(true);
        }
    } else {
        // A copy: a grant may run code that changes the items.
        const ShopItemDictionary content = item->Content;
        for (const auto& [type, value] : content)
            AddItem(type, ::PurchaseItem::GrantAmount(type, value.Value()));
    }
    if (!receipt.transactionId.empty()) _granted.Add(receipt.transactionId);
    // Runs after the grant, so an offer just bought disappears from the page.
    RefreshShop();
    if (receipt.newPayment) CloseOverlayAndOpen(kPurchaseSuccessfulOverlay);
}

void ShopController::OnPurchaseFailed(const platform::PurchaseFailure& failure) {
    if (failure.newPayment) CloseOverlayAndOpen(kPurchaseFailedOverlay);
}

void ShopController::CloseOverlayAndOpen(const std::string& contentType) {
    OverlayManager* overlays = Nav::Overlay();
    if (!overlays) return;
    engine::ObjectRef<OverlayManager> ref(overlays);
    // The next overlay opens only after the current one has closed. The reference is checked again
    // then, since the manager may be gone by that time.
    overlays->CloseAndDo([ref, contentType] {
        if (ref) ref->Open(contentType);
    });
}

void ShopController::AddItem(ShopItemType item, int amount) {
    switch (item) {
        case ShopItemType::Undo:
            PlayerData::SetUndoFreeUsages(PlayerData::UndoFreeUsages() + amount);
            return;
        case ShopItemType::PopOne:
            PlayerData::SetPopOneFreeUsages(PlayerData::PopOneFreeUsages() + amount);
            return;
        case ShopItemType::RainbowBall:
            PlayerData::SetRainbowBallFreeUsages(PlayerData::RainbowBallFreeUsages() + amount);
            return;
        case ShopItemType::Energy:
            if (EnergyController* energy = EnergyController::Instance()) energy->AddEnergy(amount);
            return;
        case ShopItemType::Coin:
            break;
    }
    // Credited and stored at once; the fly only shows it.
    PlayerData::SetCoinAmount(PlayerData::CoinAmount() + amount);
    if (!_coinAnimStart) return;
    // Copied because the fly may run later, when _coinAnimStart may already point to another
    // purchase's object; the copy is checked again before use.
    const engine::ObjectRef<engine::GameObject> start = _coinAnimStart;
    auto fly = [start] {
        MovingCrystalAnimator* animator = MovingCrystalAnimator::Instance();
        if (!animator || !start) return;
        animator->transform().SetPosition(start->transform().Position());
        animator->Move({}, {});
    };
    OverlayManager* overlays = Nav::Overlay();
    if (!overlays) {
        fly();
        return;
    }
    // The coins wait for the overlay to close and fly on its next Closed report, once; with no
    // overlay manager they fly at once.
    overlays->Closed.Once([fly](const std::string&) { fly(); });
}

void ShopController::BuyItemWithCoins(ShopItemType item, int amount, int price) {
    AddItem(item, amount);
    // The balance is read after the grant, so coins granted by AddItem are kept: 500 coins less a
    // price of 300 leaves 200.
    PlayerData::SetCoinAmount(PlayerData::CoinAmount() - price);
}

bool ShopController::IsSpecialOfferAvailable() const {
    return ForcedAdsActive() && GameConfig::Instance().SpecialOfferEnabled.Value() &&
           !PlayerData::SpecialOfferBought();
}

void ShopController::SetSpecialOfferVisible(bool visible) {
    for (const auto& button : _specialOfferButtons)
        if (button) button->gameObject().SetActive(visible);
    SetSpecialOfferElementVisible(visible);
}

void ShopController::SetSpecialOfferElementVisible(bool visible) {
    if (const ::PurchaseItem* item = SpecialOfferItemPointer(); item && item->Element)
        SetActive(&item->Element->gameObject(), visible);
}

void ShopController::SetUpSpecialOffer() {
    if (!IsSpecialOfferAvailable()) return;
    const float fullCooldown = GameConfig::Instance().SpecialOfferCooldown.Value();
    // A stored cooldown below the full value means one was interrupted, so it goes on from there
    // before any period is considered.
    if (PlayerData::SpecialOfferCooldown() < fullCooldown) {
        StartSpecialOfferCooldown();
        return;
    }
    const std::string stored = PlayerData::SpecialOfferEndTime();
    // With no stored end a new period starts now; otherwise the stored one is resumed below, and
    // time spent outside the game counts against it.
    if (stored.empty()) {
        StartSpecialOfferTimer(
            OstGm::ServerTimeNow().AddHours(GameConfig::Instance().SpecialOfferDuration.Value()));
        return;
    }
    DateTime end;
    if (!DateTimeText::TryParse(stored, end)) {
        engine::Log::Warning("The stored special offer end \"" + stored + "\" is unreadable; no offer runs.");
        PlayerData::SetSpecialOfferEndTime("");
        StartSpecialOfferCooldown();
        return;
    }
    StartSpecialOfferTimer(end);
}

void ShopController::StartSpecialOfferTimer(DateTime end) {
    // A period never starts during a cooldown, so CooldownCompleted has to clear the flag before
    // it calls this.
    if (_cooldownRunning) return;
    if (end <= OstGm::ServerTimeNow()) {
        StartSpecialOfferCooldown();
        return;
    }
    _timerState = ::TimerState::Started;
    StartRoutine(SpecialOfferTimer(end));
    OnSpecialOfferTimerStateChanged.Raise(_timerState);
}

engine::Routine ShopController::SpecialOfferTimer(DateTime end) {
    _timerState = ::TimerState::Running;
    OnSpecialOfferTimerStateChanged.Raise(_timerState);
    for (const auto& button : _specialOfferButtons)
        if (button) button->gameObject().SetActive(true);
    SetSpecialOfferElementVisible(true);
    // Stored so that the next start resumes this period instead of granting a full new one.
    PlayerData::SetSpecialOfferEndTime(DateTimeText::ToInvariantString(end));
    for (;;) {
        const DateTime now = OstGm::ServerTimeNow();
        // The time left is taken from the server clock on each pass, so late wake-ups do not add
        // up.
        if (end <= now) break;
        specialOfferTimeDiff = end - now;
        specialOfferTimeDiffAsString = FormatTimeLeft(specialOfferTimeDiff);
        if (_specialOfferTimerText) _specialOfferTimerText->SetText(kTimerTag + specialOfferTimeDiffAsString);
        co_yield engine::WaitForSecondsRealtime{1.0};
    }
    TimerCompleted();
}

void ShopController::TimerCompleted() {
    PlayerData::SetSpecialOfferEndTime("");
    // Sets the state to Ended, so it has to come before the event that reports the state.
    StartSpecialOfferCooldown();
    OnSpecialOfferTimerStateChanged.Raise(_timerState);
    SetSpecialOfferElementVisible(false);
}

void ShopController::StartSpecialOfferCooldown() {
    SetSpecialOfferVisible(false);
    _timerState = ::TimerState::Ended;
    _cooldownRunning = true;
    StartRoutine(SpecialOfferCooldown());
}

engine::Routine ShopController::SpecialOfferCooldown() {
    // A cooldown that is over at once still ends on a later frame, so that a zero cooldown and a zero
    // period cannot start each other again and again within one frame.
    if (PlayerData::SpecialOfferCooldown() <= 0.0f) co_yield nullptr;
    while (PlayerData::SpecialOfferCooldown() > 0.0f) {
        // Saved on each step, so a restart loses little progress. From 3 the values 2, 1 and 0 are
        // stored, each followed by a one-second wait, and the cooldown then completes.
        PlayerData::SetSpecialOfferCooldown(PlayerData::SpecialOfferCooldown() - 1.0f);
        co_yield engine::WaitForSecondsRealtime{1.0};
    }
    CooldownCompleted();
}

void ShopController::CooldownCompleted() {
    // Back to the full value, which SetUpSpecialOffer reads as no cooldown pending.
    PlayerData::SetSpecialOfferCooldown(GameConfig::Instance().SpecialOfferCooldown.Value());
    _cooldownRunning = false;
    if (IsSpecialOfferAvailable())
        StartSpecialOfferTimer(
            OstGm::ServerTimeNow().AddHours(GameConfig::Instance().SpecialOfferDuration.Value()));
}

void ShopController::StartTimerEditor() {
    _timerState = ::TimerState::Started;
    // Starts a one-day period directly, without the availability and cooldown checks of
    // StartSpecialOfferTimer.
    StartRoutine(SpecialOfferTimer(OstGm::ServerTimeNow().AddDays(1)));
    OnSpecialOfferTimerStateChanged.Raise(_timerState);
}

void ShopController::OfferPopupAtStartUp() {
    const OstGmConfig* config = OstGm::Config();
    // No popup in a player's first session; without a config the check is passed over.
    if (config && config->IsFirstSession) return;
    if (IsSpecialOfferAvailable() && _timerState == ::TimerState::Running) OpenSpecialOfferPopup();
}

void ShopController::OpenSpecialOfferPopup() {
    PopupManager* popups = Nav::Popup();
    if (!popups) return;
    const ::PurchaseItem item = SpecialOfferItem();
    // The popup gets the coins as a full count, so a content of 0.5 is passed as 500000.
    popups->Register(std::make_shared<SpecialOfferPopupParams>(
        item.ContentValue(ShopItemType::Coin) * 1'000'000.0f, item.Price()));
}

void ShopController::PurchaseSpecialOffer(engine::GameObject* coinPos) {
    PurchaseItem(SpecialOfferItem().Id, coinPos);
}

std::string ShopController::FormatTimeLeft(TimeSpan time) {
    // Fractions of a second are dropped. 90061 seconds give 25 hours, 1 minute and 1 second, shown
    // as "25:01:01".
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
