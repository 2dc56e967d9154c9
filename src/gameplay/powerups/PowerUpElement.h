#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gamedata/ItemSale.h"
#include "gameplay/PowerUpType.h"

class RewardedAdTrigger;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// A power-up button of the in-game panel: spends a free use, sells a pack of uses for coins, or,
// with the shop off, pays for one use with a rewarded video. The subclasses name the free-use store,
// the coin offer and the event a use raises.
class PowerUpElement : public engine::Component {
public:
    PowerUpElement();
    ~PowerUpElement() override;

    // Set with the scene.
    engine::ObjectRef<engine::ui::Button> rewardedButton;
    std::unique_ptr<RewardedAdTrigger> rewardedTrigger;
    engine::ObjectRef<engine::ui::Image> adImage;
    engine::ObjectRef<engine::ui::Text> remainingCount;
    // Name, image, description and type of the buy-power-up popup.
    void SetBuyParams(ItemSale sale) { _buyParams = std::move(sale); }

    // A rewarded video for this button is under way.
    bool waitingForAd = false;
    // The button may be used now; its interactable flag follows it.
    bool canUsePowerUp = false;
    int itemPurchaseAmount = 0;
    int itemPurchasePrice = 0;

    bool isShopActive() const;
    bool isFree() const { return FreeUsages() > 0; }
    virtual PowerUpType type() const = 0;
    // The ring is at rest between throws.
    bool IsClickable() const { return _clickable; }

    // Bound to the button.
    void OnClick();
    // Disabling first drops the rewarded request.
    void ToggleRewardedButton(bool toggle);
    void ToggleAdImage();
    void UpdateRemainingText();
    void UsePowerUp();
    void SetItemInfo();
    void DataInitialization();
    // The pack of this power-up as its buy popup offers it, after SetItemInfo.
    ItemSale Sale() const;
    // The cheapest coin pack, offered when the coins are short for the pack.
    void OpenBuyCoinPopup();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual int FreeUsages() const = 0;
    virtual void SetFreeUsages(int count) = 0;
    virtual engine::Event<>& FreeCountChanged() const = 0;
    virtual int PurchaseAmount() const = 0;
    virtual int PurchasePrice() const = 0;
    virtual void RaiseUsed() = 0;
    // The bomb and rainbow rule: usable again once a centre ball without specialty arrives.
    void FollowCentreBall();

    // Handlers added on enabling and removed on disabling; subclasses add their own.
    std::vector<engine::Subscription> _handlers;

private:
    void OpenBuyPowerUpPopup();
    void UseWithVideo();
    void EndAdWait();

    ItemSale _buyParams;
    bool _clickable = false;
};
