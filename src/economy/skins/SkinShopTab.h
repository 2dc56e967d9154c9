#pragma once

#include <memory>
#include <vector>

#include "economy/skins/SkinElement.h"
#include "economy/skins/SkinSetData.h"
#include "economy/skins/UnlockType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gamedata/BallSetID.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
}  // namespace engine
class SkinsController;

// A tab of the skin shop: the tiles of the catalogue's sets of one unlock type, in catalogue order,
// built once the catalogue is, and again after each new build of it when the tab is shown next.
class SkinShopTab : public engine::Component {
public:
    // Set with the scene: the tile template (its root holds the tile), where tiles go, which sets
    // the tab lists, and the catalogue (found in the scene when not set).
    const engine::ObjectTemplate* _skinElementTemplate = nullptr;
    engine::ObjectRef<engine::GameObject> _contentParent;
    ::UnlockType unlockType = ::UnlockType::Premium;
    engine::ObjectRef<SkinsController> controller;

    virtual void UnlockNewSet(BallSetID id);
    virtual void ChangeActiveSet(BallSetID id);
    // Marks the tiles stale.
    void RefreshData();
    void PopulateSkinSetElements();

    bool ElementsInitialized() const { return elementsInitialized; }
    const std::vector<engine::ObjectRef<SkinElement>>& Elements() const { return currentSkinElementList; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<const SkinSetData>> setDataList;
    bool elementsInitialized = false;
    std::vector<engine::ObjectRef<SkinElement>> currentSkinElementList;

private:
    engine::Subscription _ballSetsInitialized;
};
