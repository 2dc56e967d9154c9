/*
 * Removes the level editor through a load hook, which looks up the view controller only when it
 * runs.
 */
#include "editor/RuntimeEditorMediator.h"

#include "editor/EditorViewController.h"
#include "engine/LoadHooks.h"
#include "engine/Scene.h"

void RuntimeEditorMediator::Initialize() {
    if (EditorViewController* editor = EditorViewController::Instance())
        engine::Destroy(&editor->gameObject());
}

void RuntimeEditorMediator::RegisterLoadHook() {
    engine::LoadHooks::Add(engine::LoadPhase::AfterSceneLoad, "RuntimeEditorMediator", [] { Initialize(); });
}
