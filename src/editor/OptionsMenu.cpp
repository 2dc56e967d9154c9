/*
 * Pairs each menu caption with an action wrapped by On, which looks the controller up again at
 * click time. Selecting a level hands the game's level list to the selector, whose callback passes
 * a copy of the chosen level to the data controller.
 */
#include "editor/OptionsMenu.h"

#include "core/DeepCopyExtension.h"
#include "editor/EditorDataController.h"
#include "editor/EditorViewController.h"
#include "gameplay/GameController.h"

namespace {

// The action on the controller while it lives.
template <typename Action>
std::function<void()> On(EditorViewController& controller, Action action) {
    engine::ObjectRef<EditorViewController> self(controller);
    return [self, action] {
        // A click after the controller is gone does nothing.
        if (EditorViewController* editor = self.Get()) action(*editor);
    };
}

void SelectLevel(EditorViewController& editor) {
    const GameController* game = GameController::Instance();
    LevelSelectorViewModel model;
    // Without a game controller the selector still opens, on the model's default list.
    if (game) model.InfoList = game->GetLevelList();
    // A copy, so that edits never reach the level list.
    model.SelectCallback = [](const GameInfo& level) {
        // Looked up when a level is picked, not when the selector opens; with no data controller
        // the pick is dropped.
        if (EditorDataController* data = EditorDataController::Instance())
            data->EditLevel(DeepCopyExtension::DeepCopy(level));
    };
    editor.OpenLevelSelector(std::move(model));
}

}  // namespace

std::vector<Option> OptionsMenu::Entries(EditorViewController& controller) {
    return {
        {"Create Level", On(controller,
                            [](EditorViewController& editor) {
                                if (EditorDataController* data = EditorDataController::Instance())
                                    data->EditNewLevel();
                                // Runs even when no data controller took the new level.
                                editor.ToggleOptionsMenu(false);
                            })},
        {"Select Level", On(controller, &SelectLevel)},
        {"Open Level Editor", On(controller, [](EditorViewController& editor) { editor.OpenLevelEditor(); })},
        {"Import", On(controller, [](EditorViewController& editor) { editor.OpenImporter(); })},
        {"Export", On(controller, [](EditorViewController& editor) { editor.OpenExporter(); })},
    };
}
