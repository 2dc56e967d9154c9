/*
 * Carries one entry to the player info overlay, along with fixed overlay settings.
 */
#pragma once

#include <memory>

#include "leaderboards/LeaderboardEntryModel.h"
#include "navigation/ContentTypes.h"
#include "navigation/OverlayParams.h"

// Opens the player info overlay on one leaderboard row.
class LeaderboardProfileInfoOverlayParams : public OverlayParams {
public:
    explicit LeaderboardProfileInfoOverlayParams(std::shared_ptr<const LeaderboardEntryModel> data)
        : OverlayParams(ContentTypes::PlayerInfoOverlay, false, true, true), Data(std::move(data)) {}

    // Shared, so the entry stays alive while these params do; it may be null, which the overlay
    // checks.
    std::shared_ptr<const LeaderboardEntryModel> Data;
};
