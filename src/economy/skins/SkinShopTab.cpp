/*
 * Builds one tile per catalogue set of the tab's unlock type and passes unlock and selection
 * requests to the skins controller. Enabling the tab waits for the catalogue, then populates the
 * tiles once. A new catalogue build only clears elementsInitialized, so the old tiles stay until
 * the tab is next enabled and rebuilds them.
 */
#include "economy/skins/SkinShopTab.h"

#include "core/CoroutineController.h"
#include "economy/skins/SkinsController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

void SkinShopTab::Awake() {
    _ballSetsInitialized =
        engine::Subscription(SkinsController::BallSetsInitialized, [this] { RefreshData(); });
}

void SkinShopTab::OnDestroy() {
    _ballSetsInitialized.Reset();
}

void SkinShopTab::OnEnable() {
    if (elementsInitialized) return;
    if (!controller) controller = SkinsController::Instance();
    if (!controller) return;
    CoroutineController::DoAfterCondition(
        *this, [this] { return controller && controller->IsInitialized(); },
        [this] { PopulateSkinSetElements(); });
}

void SkinShopTab::UnlockNewSet(BallSetID id) {
    if (controller) controller->UnlockBallSet(id, true);
}

void SkinShopTab::ChangeActiveSet(BallSetID id) {
    if (controller) controller->ChangeActiveBallSet(id);
}

void SkinShopTab::RefreshData() {
    elementsInitialized = false;
}

void SkinShopTab::PopulateSkinSetElements() {
    // Checked again because the wait may have been queued more than once; after the first build
    // the others do nothing.
    if (elementsInitialized || !controller || !_skinElementTemplate) return;
    for (const engine::ObjectRef<SkinElement>& element : currentSkinElementList)
        if (element) engine::Destroy(&element->gameObject());
    currentSkinElementList.clear();
    SkinElement::SetActivateSetAction([this](BallSetID id) { ChangeActiveSet(id); });
    setDataList = controller->GetSkinSetDataList(unlockType);
    // Without a content parent the tiles go directly under the tab's own object.
    engine::GameObject* parent = _contentParent ? _contentParent.Get() : &gameObject();
    for (const std::shared_ptr<const SkinSetData>& data : setDataList) {
        engine::GameObject& tile =
            gameObject().GetScene().Instantiate(*_skinElementTemplate, &parent->transform());
        SkinElement* element = tile.GetComponent<SkinElement>();
        if (!element) continue;
        element->Initialize(data);
        currentSkinElementList.emplace_back(element);
    }
    // Set last, since the coin tab waits on this flag before it reads the tile list.
    elementsInitialized = true;
}
