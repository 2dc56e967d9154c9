#pragma once

#include "gameplay/GameOverPanel.h"

// The panel after a lost level.
class DefeatPanel : public GameOverPanel {};
