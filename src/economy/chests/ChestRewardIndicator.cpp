/*
 * Puts a reward's icon and amount on a tile, skipping an image or label that is not there.
 */
#include "economy/chests/ChestRewardIndicator.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ChestRewardIndicator::SetSceneValues(engine::ui::Image* rewardImage,
                                          engine::ui::Text* rewardAmountText) {
    _rewardImage = rewardImage;
    _rewardAmountText = rewardAmountText;
}

void ChestRewardIndicator::Initialize(std::shared_ptr<const engine::Sprite> sprite,
                                      const std::string& amountText) {
    if (engine::ui::Image* image = _rewardImage.Get()) image->SetSprite(std::move(sprite));
    engine::ui::Text* amount = _rewardAmountText.Get();
    if (!amount) return;
    // The whole text is compared, so "0" hides the label while "0 Minutes" keeps it. Setting the
    // active flag both ways lets a hidden label return.
    const bool shown = amountText != "0";
    amount->gameObject().SetActive(shown);
    if (shown) amount->SetText(amountText);
}
