#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "leaderboards/LeaderboardCellElementBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The row between a league's promotion or relegation zone and the rest: a caption between two
// arrows, pointing up above the promotion zone's edge and down at the relegation zone's.
class LeaderboardZoneCellElement : public LeaderboardCellElementBase {
public:
    static constexpr const char* PromotionText = "PROMOTION ZONE";
    static constexpr const char* RelegationText = "RELEGATION ZONE";

    // Set with the scene.
    struct SceneValues {
        engine::ui::Text* zoneText = nullptr;
        engine::ui::Image* leftArrowImage = nullptr;
        engine::ui::Image* rightArrowImage = nullptr;
        std::shared_ptr<const engine::Sprite> promotionSprite;
        std::shared_ptr<const engine::Sprite> relegationSprite;
    };
    void SetSceneValues(SceneValues values);

    virtual void SetData(bool isPromotionZoneCell);

protected:
    engine::ui::Text* ZoneText() const { return _zoneText.Get(); }
    engine::ui::Image* LeftArrow() const { return _leftArrowImage.Get(); }
    engine::ui::Image* RightArrow() const { return _rightArrowImage.Get(); }

private:
    engine::ObjectRef<engine::ui::Text> _zoneText;
    engine::ObjectRef<engine::ui::Image> _leftArrowImage;
    engine::ObjectRef<engine::ui::Image> _rightArrowImage;
    std::shared_ptr<const engine::Sprite> _promotionSprite;
    std::shared_ptr<const engine::Sprite> _relegationSprite;
};
