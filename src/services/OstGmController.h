#pragma once

#include "services/OstGmControllerBase.h"

// The game's game-manager host; it adds nothing to the base.
class OstGmController final : public OstGmControllerBase {};
