#pragma once

#include "gameplay/panels/GameOverPanel.h"

// The panel after a lost level.
class DefeatPanel : public GameOverPanel {};
