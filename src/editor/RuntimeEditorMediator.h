#pragma once

// Takes the level editor out of the game scene once it has loaded.
class RuntimeEditorMediator {
public:
    // Destroys the view controller's object with everything under it; nothing when the scene has none.
    static void Initialize();
    // Runs Initialize once the first scene has loaded.
    static void RegisterLoadHook();
};
