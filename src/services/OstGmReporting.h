#pragma once

// The game-manager client's reporting facade (session, impression and player attribute reports).
class OstGmReporting {
public:
    OstGmReporting() = default;
};
