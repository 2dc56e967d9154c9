#pragma once

#include "navigation/ContentTypes.h"
#include "navigation/PopupParams.h"

// Opens the leaderboard popup: a queue entry, the background shown.
class LeaderboardPopupParamsOmbra : public PopupParams {
public:
    LeaderboardPopupParamsOmbra()
        : PopupParams(ContentTypes::LeaderboardPopup, NavigationType::Queue, {}, false, true) {}
};
