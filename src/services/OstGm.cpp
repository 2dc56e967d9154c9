#include "services/OstGm.h"

void OstGm::SetConfig(std::unique_ptr<OstGmConfig> config) {
    _config = std::move(config);
}
