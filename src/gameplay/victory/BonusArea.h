#pragma once

#include "gameplay/victory/BonusType.h"

// One area of the victory bonus gauge, in degrees; the end lies below the start.
struct BonusArea {
    BonusArea() = default;
    BonusArea(float areaStart, float areaEnd, ::BonusType type, float rewardAmount)
        : BonusAreaStart(areaStart), BonusAreaEnd(areaEnd), BonusType(type), RewardAmount(rewardAmount) {}

    // Both bounds count as inside.
    bool IsArrowInArea(float currentAngle) const {
        return currentAngle <= BonusAreaStart && currentAngle >= BonusAreaEnd;
    }

    float BonusAreaStart = 0.0f;
    float BonusAreaEnd = 0.0f;
    ::BonusType BonusType = ::BonusType::PointsBonus;
    // The score factor of a points bonus, the number of balls of a ball reward.
    float RewardAmount = 0.0f;
};
