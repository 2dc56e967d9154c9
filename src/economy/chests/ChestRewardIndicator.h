#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One item tile of the chest popup: the item's icon and its amount.
class ChestRewardIndicator : public engine::Component {
public:
    // Set with the tile template.
    void SetSceneValues(engine::ui::Image* rewardImage, engine::ui::Text* rewardAmountText);

    // Shows the sprite (none leaves the image empty); an amount of "0" hides the label.
    void Initialize(std::shared_ptr<const engine::Sprite> sprite, const std::string& amountText);

private:
    engine::ObjectRef<engine::ui::Image> _rewardImage;
    engine::ObjectRef<engine::ui::Text> _rewardAmountText;
};
