#pragma once

#include <string>

// The small game settings record that the host component carries with the scene.
struct GameSettings {
    std::string AppStoreId;
    bool PersistentProgressEnabled = false;
    bool SubscriptionEnabled = false;
    bool LegacyMarketingEnabled = false;
};
