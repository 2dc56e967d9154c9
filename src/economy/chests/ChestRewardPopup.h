#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "navigation/PopupView.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
class ChestPopupParam;
struct Reward;

// "ChestRewardPopup": the closed chest; the open press opens it and lays out the entry's items, the
// claim press grants them and closes the popup.
class ChestRewardPopup : public PopupView {
public:
    struct SceneValues {
        engine::ui::Image* chestImage = nullptr;
        // The parent of the item tiles.
        engine::GameObject* rewardContainer = nullptr;
        // Builds a tile with a ChestRewardIndicator.
        const engine::ObjectTemplate* rewardIndicator = nullptr;
        engine::ui::Button* openButton = nullptr;
        engine::ui::Button* claimButton = nullptr;
    };
    void SetSceneValues(const SceneValues& values);

    using PopupView::Open;
    void Open(std::shared_ptr<PopupParams> params) override;
    void OnOpenButtonClicked();
    // Grants once, however often it is pressed while the popup closes.
    void OnClaimButtonClicked();
    void ClaimRewards();
    // The closed chest of the entry's chest type.
    void InitializeInfo();
    // No tiles, the open button shown and the claim button hidden.
    void Dispose();

private:
    // A frame later, a tile per item, then the claim button.
    engine::Routine FillRewardContainer();
    void ShowChest(bool open);
    static std::shared_ptr<const engine::Sprite> IconOf(const Reward& reward);
    static void SetShown(const engine::ObjectRef<engine::ui::Button>& button, bool shown);

    engine::ObjectRef<engine::ui::Image> _chestImage;
    engine::ObjectRef<engine::GameObject> _rewardContainer;
    const engine::ObjectTemplate* _rewardIndicator = nullptr;
    engine::ObjectRef<engine::ui::Button> _openButton;
    engine::ObjectRef<engine::ui::Button> _claimButton;
    std::shared_ptr<ChestPopupParam> _chestPopupParam;
};
