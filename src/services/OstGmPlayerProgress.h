#pragma once

// Times the player's level steps and reports them to the game-manager server.
class OstGmPlayerProgress {
public:
    explicit OstGmPlayerProgress(bool persistentProgressEnabled);

private:
    bool _persistentProgressEnabled;
};
