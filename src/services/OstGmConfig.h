#pragma once

// The game-manager client's configuration of this installation.
class OstGmConfig {
public:
    // True on the first run after installation.
    bool IsFirstSession = false;
};
