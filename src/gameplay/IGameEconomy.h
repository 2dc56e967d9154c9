#pragma once

#include <memory>
#include <utility>

struct ItemSale;

// What gameplay asks of the economy around it. The economy implements it and the scene installs
// it; without one, levels start freely and nothing is sold.
class IGameEconomy {
public:
    virtual ~IGameEconomy() = default;

    // The installed one, or null.
    static IGameEconomy* Current() { return _current.get(); }
    static void Install(std::unique_ptr<IGameEconomy> economy) { _current = std::move(economy); }

    // Once the game's data has loaded, before the game reports itself initialised.
    virtual void OnGameDataLoaded() = 0;
    // Whether a level may start now; when not, the economy has told the player why.
    virtual bool CanStartLevel() = 0;
    // Whether the special offer opened in place of an interstitial that is due.
    virtual bool OpenSpecialOfferInsteadOfInterstitial() = 0;
    // The buy popup of a power-up pack.
    virtual void OpenBuyPowerUpPopup(const ItemSale& sale) = 0;
    // The cheapest coin pack, offered when the coins are short for a pack.
    virtual void OpenBuyCoinPopup() = 0;

private:
    static inline std::unique_ptr<IGameEconomy> _current;
};
