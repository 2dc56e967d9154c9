#pragma once

#include "gameplay/IGameEconomy.h"

// The economy as gameplay asks for it: server rewards and energy once the data has loaded, energy
// to start a level, the special offer in an interstitial's turn, and the shop's purchase popups.
class GameEconomy final : public IGameEconomy {
public:
    void OnGameDataLoaded() override;
    bool CanStartLevel() override;
    bool OpenSpecialOfferInsteadOfInterstitial() override;
    void OpenBuyPowerUpPopup(const ItemSale& sale) override;
    void OpenBuyCoinPopup() override;
};
