#pragma once

// Hands the server rewards what they need of league rewards: the mapper that reads a reward's
// content as a league reward, and the league reward popup.
class LeagueRewards {
public:
    // A content mapper already registered is left as it is.
    static void Register();
};
