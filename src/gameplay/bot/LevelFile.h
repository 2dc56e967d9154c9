#pragma once

#include <filesystem>

#include "gameplay/GameInfo.h"

// One level record stored as JSON in a file of its own.
class LevelFile {
public:
    // Throws std::invalid_argument naming the file and the fault for a missing, malformed or invalid record.
    static GameInfo Read(const std::filesystem::path& file);
};
