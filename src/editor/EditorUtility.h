#pragma once

struct GameInfo;

// Record helpers of the level editor.
class EditorUtility {
public:
    // Keeps the level id, the settings, the quests and the thrown count; drops the play history and
    // every ball, copies the settings into the play state, and deals one random centre ball and a
    // ring of PlacedBallCount balls of random colours.
    static void InitializeAsEmptyLevel(GameInfo& info);
};
