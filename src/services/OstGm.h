#pragma once

#include <memory>

#include "services/OstGmConfig.h"

// The game-manager client's facade.
class OstGm {
public:
    // Null until the host component sets it.
    static OstGmConfig* Config() { return _config.get(); }
    static void SetConfig(std::unique_ptr<OstGmConfig> config);

private:
    static inline std::unique_ptr<OstGmConfig> _config;
};
