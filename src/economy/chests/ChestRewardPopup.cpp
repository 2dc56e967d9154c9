/*
 * Takes the chest popup from the closed chest to the claim. Open stores the chest's parameters,
 * shows the closed picture and resets tiles and buttons; the open press swaps the picture and
 * starts a routine that builds the tiles and then reveals the claim button. The tiles come from
 * the stored parameters, whereas the claim passes only the chest type, and RewardController grants
 * the entry its stored index points to.
 */
#include "economy/chests/ChestRewardPopup.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "economy/chests/ChestPopupParam.h"
#include "economy/chests/ChestRewardIndicator.h"
#include "economy/chests/RewardController.h"
#include "economy/chests/RewardType.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/DatabaseController.h"

void ChestRewardPopup::SetSceneValues(const SceneValues& values) {
    _chestImage = values.chestImage;
    _rewardContainer = values.rewardContainer;
    _rewardIndicator = values.rewardIndicator;
    _openButton = values.openButton;
    _claimButton = values.claimButton;
}

void ChestRewardPopup::Open(std::shared_ptr<PopupParams> params) {
    // The cast yields a second owner, so params is still intact when it is moved into the base
    // view's Open below.
    if (auto chest = std::dynamic_pointer_cast<ChestPopupParam>(params)) {
        _chestPopupParam = std::move(chest);
        InitializeInfo();
    }
    Dispose();
    PopupView::Open(std::move(params));
}

void ChestRewardPopup::InitializeInfo() {
    ShowChest(false);
}

void ChestRewardPopup::Dispose() {
    if (engine::GameObject* container = _rewardContainer.Get()) {
        // The children are gathered before any is destroyed, because removing them during the
        // indexed walk could shift the indices and skip tiles.
        std::vector<engine::GameObject*> tiles;
        const engine::Transform& parent = container->transform();
        for (size_t i = 0; i < parent.ChildCount(); ++i) tiles.push_back(&parent.GetChild(i).gameObject());
        for (engine::GameObject* tile : tiles) engine::Destroy(tile);
    }
    SetShown(_openButton, true);
    SetShown(_claimButton, false);
}

void ChestRewardPopup::OnOpenButtonClicked() {
    SetShown(_openButton, false);
    ShowChest(true);
    StartRoutine(FillRewardContainer());
}

engine::Routine ChestRewardPopup::FillRewardContainer() {
    co_yield nullptr;
    // Looked up after the wait, so a container destroyed in the meantime is noticed.
    engine::GameObject* container = _rewardContainer.Get();
    if (_chestPopupParam && container && _rewardIndicator) {
        for (const Reward& reward : _chestPopupParam->Reward.rewards) {
            engine::GameObject& tile =
                gameObject().GetScene().Instantiate(*_rewardIndicator, &container->transform());
            std::string amount = std::to_string(reward.amount);
            // Energy is counted in minutes: an amount of 30 reads "30 Minutes", while 30 coins
            // read "30".
            if (reward.type == static_cast<int>(RewardType::Energy)) amount += " Minutes";
            if (auto* indicator = tile.GetComponent<ChestRewardIndicator>())
                indicator->Initialize(IconOf(reward), amount);
        }
    }
    SetShown(_claimButton, true);
}

void ChestRewardPopup::OnClaimButtonClicked() {
    const engine::ui::Button* claim = _claimButton.Get();
    // The button's active flag is the guard against a double grant: the first press hides it, and
    // a second press returns here.
    if (!claim || !claim->gameObject().ActiveSelf()) return;
    SetShown(_claimButton, false);
    // The claim must come before the close, because the chest button refreshes on closing and
    // needs the advanced index.
    ClaimRewards();
    ClosePopup();
}

void ChestRewardPopup::ClaimRewards() {
    if (!_chestPopupParam) return;
    if (RewardController* rewards = RewardController::Instance())
        rewards->ClaimReward(_chestPopupParam->Type);
}

void ChestRewardPopup::ShowChest(bool open) {
    engine::ui::Image* image = _chestImage.Get();
    if (!image || !_chestPopupParam) return;
    const DatabaseController* database = DatabaseController::Instance();
    image->SetSprite(database ? database->GetRewardChestIcon(_chestPopupParam->Type, open) : nullptr);
}

std::shared_ptr<const engine::Sprite> ChestRewardPopup::IconOf(const Reward& reward) {
    const DatabaseController* database = DatabaseController::Instance();
    if (!database) return nullptr;
    try {
        return database->GetRewardIcon(reward.type, reward.subType);
    } catch (const std::out_of_range&) {
        // A power-up or a ball set the catalogue does not know: the tile shows no icon.
        return nullptr;
    }
}

void ChestRewardPopup::SetShown(const engine::ObjectRef<engine::ui::Button>& button, bool shown) {
    if (engine::ui::Button* found = button.Get()) found->gameObject().SetActive(shown);
}
