#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "gameplay/GameInfo.h"

// The built-in level list, stored as {"Levels":[...]} in the asset "levels/levels.json".
class LevelInfoContainer {
public:
    static constexpr const char* kAssetName = "levels/levels.json";

    // The asset in the game's assets folder.
    static LevelInfoContainer LoadAsset();
    // Throws std::invalid_argument naming the file and the field for a missing or invalid list.
    static LevelInfoContainer Load(const std::filesystem::path& file);
    // Throws std::invalid_argument naming the field ("Levels[3].levelId: ...") for an invalid list.
    static LevelInfoContainer FromJson(std::string_view json);

    // Nothing for a null item. With requiresNewId the item gets a new id; otherwise the id counter
    // rises to the item's id when that is larger. Then a copy of the item is appended.
    void AddControl(GameInfo* item, bool requiresNewId);
    // Raises the id counter by one and returns it. The counter starts at 0 on every load.
    std::int32_t GetNewLevelId();

    std::int32_t Count() const { return static_cast<std::int32_t>(_levels.size()); }
    // Throw std::out_of_range outside the list.
    GameInfo& operator[](std::int32_t index);
    const GameInfo& operator[](std::int32_t index) const;
    void Add(GameInfo item);
    void Insert(std::int32_t index, GameInfo item);
    bool Remove(const GameInfo& item);
    void RemoveAt(std::int32_t index);
    void Clear() { _levels.clear(); }
    // -1 when the list does not hold an equal record.
    std::int32_t IndexOf(const GameInfo& item) const;
    bool Contains(const GameInfo& item) const { return IndexOf(item) >= 0; }

    std::vector<GameInfo>::iterator begin() { return _levels.begin(); }
    std::vector<GameInfo>::iterator end() { return _levels.end(); }
    std::vector<GameInfo>::const_iterator begin() const { return _levels.begin(); }
    std::vector<GameInfo>::const_iterator end() const { return _levels.end(); }

private:
    std::size_t CheckedIndex(std::int32_t index, std::size_t size) const;

    std::vector<GameInfo> _levels;
    std::int32_t _largestIdEver = 0;
};
