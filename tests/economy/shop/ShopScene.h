/*
 * Sets up the world in which the shop tests run: connection, billing, ads and overlays on top of
 * the screen managers. Tests describe their goods with Item, Content and Value, and StartShop then
 * puts them into a controller and runs it through its first frames. Remote settings and stored
 * player values have to be in place before StartShop, as the shop reads them while starting. The
 * objects built by the helpers belong to the scene, so the references and pointers handed out last
 * only as long as it does.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/OstAdController.h"
#include "economy/shop/PurchaseFailedOverlay.h"
#include "economy/shop/PurchaseSuccessfulOverlay.h"
#include "economy/shop/ShopContentElement.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopItemElement.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "navigation/ScreenScene.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstRemoteSettingsProvider.h"
#include "support/FakeStore.h"

namespace shop {

// The screen managers with the shop's overlays, a connected device, a scripted store and the ad
// controller (forced ads on unless stored off).
class ShopScene : public screens::ScreenScene {
protected:
    ShopScene() {
        // The connection is forced before the controller is initialised, so that it starts out
        // connected.
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        InternetConnectionController::Initialize();
        auto owned = std::make_unique<test::FakeStore>();
        // The billing service takes ownership, and this plain pointer stays behind so that tests
        // can script the store. It is valid until the destructor installs null.
        store = owned.get();
        platform::BillingService::Install(std::move(owned));
        Object("Ads").AddComponent<OstAdController>();
        AddView<PurchaseSuccessfulOverlay>(overlays, PurchaseSuccessfulOverlay::ContentType);
        AddView<PurchaseFailedOverlay>(overlays, PurchaseFailedOverlay::ContentType);
        GameController::IsInitialized = true;
    }
    ~ShopScene() override { platform::BillingService::Install(nullptr); }

    // Remote settings as an offline start serves them from the cache.
    void UseRemoteSettings(const std::string& json) {
        // The JSON is stored first and the settings object is fetched before the status is raised,
        // so both are there when the event goes out. The wait ends after 1 s even if the settings
        // never become ready, and no failure is reported here.
        platform::Preferences::SetString("settings", json);
        OstGm::RemoteSettings();
        OstGm::StatusChanged.Raise(OstGm::InitializationStatus::WaitingToConnectInternet);
        app.RunUntil([] { return OstGm::RemoteSettings().IsInitialized(); }, 1.0);
    }

    // A shop with the items, started and initialised.
    ShopController& StartShop(std::vector<PurchaseItem> items) {
        ShopController& controller = Object("Shop").AddComponent<ShopController>();
        // The items go in before the scene starts and the frames run, so that the controller finds
        // them when it initialises.
        controller.PurchaseItems = std::move(items);
        StartScene();
        app.Step(3);
        return controller;
    }
    // An item with a view on the shop page; the view shows each content type given.
    PurchaseItem Item(const std::string& id, const std::string& price, ShopItemDictionary content,
                      PurchaseType type = PurchaseType::None) {
        // The fake store gets the price under the same id as the item, so it can answer for the
        // product.
        store->prices[id] = price;
        ShopItemElement& element = Object(id).AddComponent<ShopItemElement>();
        element.Id = id;
        element._priceText = &element.gameObject().AddComponent<engine::ui::Text>();
        // Every content type gets a label object of its own, though all carry the item's id as
        // name. The loop has to come before the content is moved into the result.
        for (const auto& entry : content) element.ElementDictionary[entry.first] = &Content(id);
        return PurchaseItem{id, std::move(content), &element, type, &Content(id + " bonus")};
    }
    ShopContentElement& Content(const std::string& name) {
        ShopContentElement& view = Object(name).AddComponent<ShopContentElement>();
        view._contentText = &view.gameObject().AddComponent<engine::ui::Text>();
        return view;
    }
    static SerializableRemoteFloat Value(float value) { return {false, "", value}; }
    // Gives an empty string when no overlay is open, so tests can compare without a null check.
    std::string ActiveOverlay() const {
        return overlays.ActiveView() ? overlays.ActiveView()->ContentType : std::string();
    }

    test::FakeStore* store = nullptr;
};

}  // namespace shop
