#pragma once

#include <functional>
#include <string>

class EditorDataController;

// What the quest list's buttons share: back to the level editor, and a deletion asked for first.
class QuestListActions {
public:
    static void ReopenLevelEditor();
    // The prompt with "Delete!" (the deletion, then back to the level editor) and "What? No!" (back).
    static void AskToDelete(const std::string& message, std::function<void(EditorDataController&)> deletion);
};
