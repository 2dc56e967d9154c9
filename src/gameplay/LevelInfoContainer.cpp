/*
 * Reads the level list from JSON and keeps it as an editable vector of records. LoadAsset passes
 * its path to Load, which reads the file and hands the text to FromJson; each step adds its own
 * context to the error. Positions given by callers go through CheckedIndex before the vector is
 * touched. The id counter is separate from the list: only AddControl and GetNewLevelId move it.
 */
#include "gameplay/LevelInfoContainer.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/LevelRecordJson.h"
#include "services/GameSetup.h"

LevelInfoContainer LevelInfoContainer::LoadAsset() {
    return Load(GameSetup::AssetsFolder() / kAssetName);
}

LevelInfoContainer LevelInfoContainer::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::invalid_argument(fmt::format("cannot read the level list \"{}\"", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return FromJson(text.str());
    } catch (const std::invalid_argument& error) {
        // Rethrown with the file name, which FromJson does not know.
        throw std::invalid_argument(fmt::format("level list \"{}\": {}", file.string(), error.what()));
    }
}

LevelInfoContainer LevelInfoContainer::FromJson(std::string_view json) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(fmt::format("the level list is not JSON we can read: {}", error.what()));
    }
    // A root that is not an object is treated like a missing "Levels", so both give the same
    // error.
    const auto levels = parsed.is_object() ? parsed.find("Levels") : parsed.end();
    if (levels == parsed.end() || !levels->is_array()) {
        throw std::invalid_argument("Levels: expected an array of levels");
    }
    LevelInfoContainer container;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        GameInfo level;
        // The path names the level in errors, such as "Levels[3]". A level that fails ends the
        // whole load, and no partial list is returned.
        LevelRecordJson::ReadLevel((*levels)[i], level, fmt::format("Levels[{}]", i));
        container._levels.push_back(std::move(level));
    }
    return container;
}

void LevelInfoContainer::AddControl(GameInfo* item, bool requiresNewId) {
    if (!item) return;
    if (requiresNewId) {
        // Written through the pointer, so the caller's record gets the id as well as the stored
        // copy. With the counter at 5, adding id 9 as it is raises it to 9, and the next new id is
        // 10.
        item->levelId = ++_largestIdEver;
    } else {
        _largestIdEver = std::max(_largestIdEver, item->levelId);
    }
    _levels.push_back(*item);
}

std::int32_t LevelInfoContainer::GetNewLevelId() {
    return ++_largestIdEver;
}

GameInfo& LevelInfoContainer::operator[](std::int32_t index) {
    return _levels[CheckedIndex(index, _levels.size())];
}

const GameInfo& LevelInfoContainer::operator[](std::int32_t index) const {
    return _levels[CheckedIndex(index, _levels.size())];
}

// Leaves the id counter alone, unlike AddControl.
void LevelInfoContainer::Add(GameInfo item) {
    _levels.push_back(std::move(item));
}

void LevelInfoContainer::Insert(std::int32_t index, GameInfo item) {
    // One position more than for access is allowed: in a list of 3, index 3 appends.
    _levels.insert(_levels.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index, _levels.size() + 1)),
                   std::move(item));
}

// Removes the first equal record only; later duplicates stay.
bool LevelInfoContainer::Remove(const GameInfo& item) {
    const std::int32_t index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
}

void LevelInfoContainer::RemoveAt(std::int32_t index) {
    _levels.erase(_levels.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index, _levels.size())));
}

std::int32_t LevelInfoContainer::IndexOf(const GameInfo& item) const {
    const auto found = std::find(_levels.begin(), _levels.end(), item);
    return found == _levels.end() ? -1 : static_cast<std::int32_t>(found - _levels.begin());
}

std::size_t LevelInfoContainer::CheckedIndex(std::int32_t index, std::size_t size) const {
    // The negative test comes first, as the cast to an unsigned type would hide the sign.
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
        throw std::out_of_range(
            fmt::format("level index {} is outside the list of {}", index, _levels.size()));
    }
    return static_cast<std::size_t>(index);
}
