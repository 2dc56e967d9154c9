#pragma once

#include <functional>
#include <memory>

#include "economy/skins/SkinSetData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gamedata/BallSetID.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

// A ball set's tile in the skin shop: its icon, locked or unlocked, the mark of the set in use, the
// use button that makes it the active set, and the highlight of the random unlock's show.
class SkinElement : public engine::Component {
public:
    using SetAction = std::function<void(BallSetID)>;

    // Set with the scene; the use button sits in the unlocked view.
    engine::ObjectRef<engine::ui::Image> _skinSetImage;
    engine::ObjectRef<engine::GameObject> _highlight;
    engine::ObjectRef<engine::GameObject> _openContainer;
    engine::ObjectRef<engine::GameObject> _closeContainer;
    engine::ObjectRef<engine::GameObject> _selectedMark;
    engine::ObjectRef<engine::ui::Button> useButton;

    // The tile's catalogue entry; none before Initialize.
    std::shared_ptr<const ::SkinSetData> SkinSetData;
    bool IsCurrentlySelectedOne = false;

    // Shared by every tile; the tab that built the tiles last sets it.
    static void SetActivateSetAction(SetAction action) { activeSetChangeAction = std::move(action); }

    virtual void Initialize(std::shared_ptr<const ::SkinSetData> data);
    virtual void SetAsSelectedOne(bool selected);
    // The use button's press.
    virtual void SetActiveSet();
    virtual void RefreshUnlockVisual();
    void RefreshUnlockVisual(BallSetID id);
    void RefreshActiveState(BallSetID id);
    void ForceUnlock();
    void ToggleHighlight();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowUnlocked(bool unlocked);

    static inline SetAction activeSetChangeAction;

    engine::Subscription _unlockedSetsRefreshed;
    engine::Subscription _ballSetUnlocked;
    engine::Subscription _activeBallSetChanged;
    engine::Subscription _useClicked;
};
