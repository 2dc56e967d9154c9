#pragma once

#include <string>
#include <vector>

#include "gameplay/GameInfo.h"

// The text of the built-in level list: {"Levels":[ one level a line ]}. Balls are written without
// their InstanceId, so every load of the list gives its balls fresh ids.
class LevelListWriter {
public:
    static std::string Write(const std::vector<GameInfo>& levels);
};
