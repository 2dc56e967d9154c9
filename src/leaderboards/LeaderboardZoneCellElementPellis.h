#pragma once

#include "engine/Color.h"
#include "leaderboards/LeaderboardZoneCellElement.h"

// A zone row whose caption and arrows take the zone's colour.
class LeaderboardZoneCellElementPellis : public LeaderboardZoneCellElement {
public:
    // Set with the scene.
    void SetColors(engine::Color promotionColor, engine::Color relegationColor);

    void SetData(bool isPromotionZoneCell) override;

private:
    engine::Color _promotionColor{1, 1, 1, 1};
    engine::Color _relegationColor{1, 1, 1, 1};
};
