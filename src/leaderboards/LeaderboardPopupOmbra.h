#pragma once

#include "leaderboards/LeaderboardPopup.h"

// The game's leaderboard popup.
class LeaderboardPopupOmbra : public LeaderboardPopup {};
