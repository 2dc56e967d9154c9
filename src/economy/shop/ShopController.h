#pragma once

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/SingletonBehaviour.h"
#include "economy/shop/GrantedPurchases.h"
#include "economy/shop/PurchaseItem.h"
#include "economy/shop/TimerState.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "gamedata/ShopItemType.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine
namespace platform {
struct PurchaseReceipt;
struct PurchaseFailure;
}  // namespace platform
class SpecialOfferElement;

// The shop: its store products, store purchases and their grants, coin sales of power-ups and
// energy, and the timed special offer.
class ShopController : public SingletonBehaviour<ShopController> {
public:
    engine::Event<::TimerState> OnSpecialOfferTimerStateChanged;

    // Set with the scene, in display order.
    std::vector<::PurchaseItem> PurchaseItems;
    // Optional countdown text on the shop page, and the offer's buttons; set with the scene.
    engine::ObjectRef<engine::ui::Text> _specialOfferTimerText;
    std::vector<engine::ObjectRef<SpecialOfferElement>> _specialOfferButtons;

    // Time left in the running period, and as "hh:mm:ss".
    TimeSpan specialOfferTimeDiff{0};
    std::string specialOfferTimeDiffAsString;

    // coinPosition (may be null) is the object whose position granted coins fly from.
    void PurchaseItem(const std::string& id, engine::GameObject* coinPosition);
    // Grants, then takes the price; callers check the balance.
    void BuyItemWithCoins(ShopItemType item, int amount, int price);
    void AddItem(ShopItemType item, int amount);
    void RefreshShop();

    float CoinUnitValue() const;
    // The bonus text of a coin pack; empty when a price does not read as a number.
    std::string BonusPercentageText(const ::PurchaseItem& item) const;
    // The first item flagged SpecialOffer, or an empty record.
    ::PurchaseItem SpecialOfferItem() const;

    // Whether buying the product removes the ads.
    bool IsNoAdsProduct(const std::string& productId) const;

    ::TimerState TimerState() const { return _timerState; }
    bool IsSpecialOfferAvailable() const;
    void OpenSpecialOfferPopup();
    void PurchaseSpecialOffer(engine::GameObject* coinPos);
    void StartTimerEditor();

    // "hh:mm:ss", the hours not wrapped at a day.
    static std::string FormatTimeLeft(TimeSpan time);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Initialize();
    void OnPurchaseStarted(const std::string& productId);
    void OnPurchaseFinished(const platform::PurchaseReceipt& receipt);
    void OnPurchaseFailed(const platform::PurchaseFailure& failure);
    void CloseOverlayAndOpen(const std::string& contentType);
    const ::PurchaseItem* FindItem(const std::string& id) const;
    const ::PurchaseItem* SpecialOfferItemPointer() const;
    void SetSpecialOfferVisible(bool visible);
    void SetSpecialOfferElementVisible(bool visible);

    void SetUpSpecialOffer();
    void StartSpecialOfferTimer(DateTime end);
    engine::Routine SpecialOfferTimer(DateTime end);
    void TimerCompleted();
    void StartSpecialOfferCooldown();
    engine::Routine SpecialOfferCooldown();
    void CooldownCompleted();
    void OfferPopupAtStartUp();

    GrantedPurchases _granted;
    engine::ObjectRef<engine::GameObject> _coinAnimStart;
    ::TimerState _timerState = ::TimerState::Started;
    bool _cooldownRunning = false;
    std::vector<engine::Subscription> _storeReports;
};
