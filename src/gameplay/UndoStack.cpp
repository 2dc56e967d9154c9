/*
 * Keeps the newest state at index 0, so Push and Pop shift the other elements and Snapshots()
 * needs no reversing.
 */
#include "gameplay/UndoStack.h"

#include <stdexcept>

void UndoStack::Push(GameState state) {
    _collection.insert(_collection.begin(), std::move(state));
}

GameState UndoStack::Pop() {
    if (_collection.empty()) throw std::out_of_range("Stack is empty!");
    // Moved out before the erase destroys the front element.
    GameState newest = std::move(_collection.front());
    _collection.erase(_collection.begin());
    return newest;
}

void UndoStack::Clear() {
    _collection.clear();
}

std::int32_t UndoStack::Count() const {
    return static_cast<std::int32_t>(_collection.size());
}
