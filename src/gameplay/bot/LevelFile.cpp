/*
 * Loads a level record from a JSON file and reports failures to open, parse or convert it as
 * std::invalid_argument with the file's name.
 */
#include "gameplay/bot/LevelFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/LevelRecordJson.h"

GameInfo LevelFile::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::invalid_argument(fmt::format("cannot read the level file \"{}\"", file.string()));
    GameInfo level;
    try {
        const nlohmann::json json = nlohmann::json::parse(stream);
        LevelRecordJson::ReadLevel(json, level);
    } catch (const nlohmann::json::exception& error) {
        // The JSON library's exceptions do not derive from std::invalid_argument, so they need a
        // handler of their own to reach callers as that type.
        throw std::invalid_argument(
            fmt::format("level file \"{}\" is not JSON we can read: {}", file.string(), error.what()));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("level file \"{}\": {}", file.string(), error.what()));
    }
    return level;
}
