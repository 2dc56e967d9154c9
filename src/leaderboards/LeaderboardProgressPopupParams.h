/*
 * Carries the league's view data to the popup under one fixed content type, and both constructors
 * ask for queued navigation.
 */
#pragma once

#include <string>

#include "leaderboards/LeaderboardParams.h"
#include "navigation/PopupParams.h"

// Opens the rank-progress popup with the league's view data.
class LeaderboardProgressPopupParams : public PopupParams {
public:
    static inline const std::string ProgressContentType = "LeaderboardProgressPopup";

    LeaderboardProgressPopupParams() : PopupParams(ProgressContentType, ::NavigationType::Queue) {}
    // Taken by value and moved in, so the popup's data does not depend on the caller's.
    explicit LeaderboardProgressPopupParams(LeaderboardParams leaderboardData)
        : PopupParams(ProgressContentType, ::NavigationType::Queue),
          LeaderboardData(std::move(leaderboardData)) {}

    LeaderboardParams LeaderboardData;
};
