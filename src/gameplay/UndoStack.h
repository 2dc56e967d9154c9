#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "gameplay/GameState.h"

// Earlier play states, newest first.
class UndoStack {
public:
    void Push(GameState state);
    // Throws std::out_of_range "Stack is empty!" on an empty stack.
    GameState Pop();
    void Clear();
    std::int32_t Count() const;
    // Newest first.
    const std::vector<GameState>& Snapshots() const { return _collection; }

    bool operator==(const UndoStack&) const = default;

private:
    std::vector<GameState> _collection;
};

void to_json(nlohmann::json& json, const UndoStack& value);
void to_json(nlohmann::ordered_json& json, const UndoStack& value);
void from_json(const nlohmann::json& json, UndoStack& value);
