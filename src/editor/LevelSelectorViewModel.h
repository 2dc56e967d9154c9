#pragma once

#include <functional>
#include <vector>

#include "gameplay/GameInfo.h"

// The levels to choose from and what choosing one does.
struct LevelSelectorViewModel {
    std::vector<GameInfo> InfoList;
    std::function<void(const GameInfo&)> SelectCallback;
};
