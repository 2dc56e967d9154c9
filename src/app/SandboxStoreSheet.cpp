/*
 * Shows a panel when the sandbox store asks for a purchase and passes the pressed button's outcome
 * back to the store. The request arrives through a subscription that Build makes and OnDestroy
 * drops; the answer goes to whichever billing service is current when the button is pressed.
 */
#include "app/SandboxStoreSheet.h"

#include <string>

#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/billing/SandboxStore.h"

namespace {

// Above the navigation's canvases, whose highest sorting order is 20.
constexpr int kSortingOrder = 40;
constexpr engine::Color kSheetColor{0.45f, 0.33f, 0.05f, 1.0f};
constexpr engine::Color kFailColor{0.6f, 0.6f, 0.6f, 1.0f};

}  // namespace

SandboxStoreSheet& SandboxStoreSheet::Build(engine::Scene& scene, platform::SandboxStore& store) {
    engine::GameObject& root = scene.CreateObject("Sandbox Store");
    engine::ui::RectTransform::Ensure(root);
    root.AddComponent<engine::ui::CanvasScaler>();
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(kSortingOrder);
    SandboxStoreSheet& sheet = root.AddComponent<SandboxStoreSheet>();

    engine::GameObject& panel = ScreenWidgets::Box(root, "Sheet", {0, -560}, {1000, 640});
    ScreenWidgets::Fill(panel, kSheetColor);
    ScreenWidgets::Label(ScreenWidgets::Box(panel, "Heading", {0, 230}, {900, 110}), Heading, 80);
    ScreenWidgets::Label(ScreenWidgets::Box(panel, "Notice", {0, 140}, {900, 60}), Notice, 40);
    sheet._productText =
        &ScreenWidgets::Label(ScreenWidgets::Box(panel, "Product", {0, 40}, {900, 90}), "", 48);
    // Shared by the three buttons, each holding its own copy. The panel is hidden before the store
    // is told, so if the outcome leads straight to another purchase, the sheet that one opens
    // stays open. If the current service is not a sandbox store, the cast gives null and nothing
    // is resolved.
    const auto resolve =
        [panelRef = engine::ObjectRef<engine::GameObject>(panel)](platform::SandboxStore::Outcome outcome) {
            if (panelRef) panelRef->SetActive(false);
            // The store in use then, which outlives any sheet.
            if (auto* current = dynamic_cast<platform::SandboxStore*>(&platform::BillingService::Current()))
                current->Resolve(outcome);
        };
    ScreenWidgets::TextButton(panel, "Succeed Button", "Succeed", {-310, -170}, {280, 140})
        .OnClick.Add([resolve] { resolve(platform::SandboxStore::Outcome::Succeed); });
    ScreenWidgets::TextButton(panel, "Fail Button", "Fail", {0, -170}, {280, 140}, kFailColor)
        .OnClick.Add([resolve] { resolve(platform::SandboxStore::Outcome::Fail); });
    ScreenWidgets::TextButton(panel, "Cancel Button", "Cancel", {310, -170}, {280, 140},
                              ScreenWidgets::kCloseColor)
        .OnClick.Add([resolve] { resolve(platform::SandboxStore::Outcome::Cancel); });
    // Only the panel is hidden; the root and its component stay active to receive the next
    // request.
    panel.SetActive(false);
    sheet._sheet = &panel;
    // The lambda refers to the sheet directly, so the subscription is kept in the sheet and must
    // not outlive it.
    sheet._requested = engine::Subscription(
        store.PurchaseRequested, [&sheet](const platform::StoreProduct& product) { sheet.Show(product); });
    return sheet;
}

// The text is set before the panel appears, so the previous product is not shown first.
void SandboxStoreSheet::Show(const platform::StoreProduct& product) {
    if (_productText) _productText->SetText(product.productId + "  " + product.priceText);
    if (_sheet) _sheet->SetActive(true);
}

// Assigning an empty subscription lets go of the one to the store, whose handler would otherwise
// refer to a destroyed sheet.
void SandboxStoreSheet::OnDestroy() {
    _requested = engine::Subscription();
}
