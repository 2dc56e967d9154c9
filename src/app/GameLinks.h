#pragma once

// Connects the hooks each lower subsystem owns to the higher side that answers them: the ads ask
// the shop which product removes them, gameplay asks the economy (energy, the special offer, power-up
// purchases) and reports scores to the leaderboards, the server rewards leave league rewards to the
// leaderboards, and the profile popups edit the name and avatar the leaderboards keep.
class GameLinks {
public:
    // Setting them again changes nothing.
    static void Install();
};
