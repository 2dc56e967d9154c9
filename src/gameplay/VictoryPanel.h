#pragma once

#include "gameplay/GameOverPanel.h"

// The panel after a won level.
class VictoryPanel : public GameOverPanel {};
