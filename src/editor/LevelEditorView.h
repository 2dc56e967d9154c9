#pragma once

#include "editor/EditorView.h"
#include "engine/Object.h"

class GeneralTab;
class QuestListTab;
class TabView;

// The edited level's general settings and quest list, as tabs; opens on the tab last selected.
class LevelEditorView : public EditorView {
public:
    struct SceneValues {
        engine::ObjectRef<TabView> tabView;
        engine::ObjectRef<GeneralTab> generalTab;
        engine::ObjectRef<QuestListTab> questsTab;
    };

    // Set with the scene.
    void SetSceneValues(SceneValues values) { _scene = std::move(values); }
    const SceneValues& Controls() const { return _scene; }

    // Shows the view on the data controller's current tab with both tabs filled.
    void Open() override;
    // Announces the record first, so that listeners see the settings typed in.
    void Close() override;

private:
    SceneValues _scene;
};
