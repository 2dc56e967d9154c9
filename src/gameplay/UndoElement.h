#pragma once

#include "engine/Event.h"

// The undo power-up button of the in-game panel.
class UndoElement {
public:
    // The player spent an undo.
    static inline engine::Event<> UndoUsed;
};
