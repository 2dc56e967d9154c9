#pragma once

#include "gameplay/score/PoppingFloatingText.h"

// "QUESTS COMPLETED".
class QuestsCompletedFloatingText : public PoppingFloatingText {};
