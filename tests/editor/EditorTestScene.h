/*
 * Builds the editor's object tree for tests and keeps pointers to the parts they press or check.
 * The constructor makes the data controller first, then the hidden root with its views, the
 * toasts, the history buttons and the blocker, and last the view controller, which is handed the
 * pointers it works with. The controller ends switched off, so a test opens the editor with
 * SetEnabled(true) and goes on from there. The objects belong to the scene inside app, so the
 * pointers are good no longer than the struct lives.
 */
#pragma once

#include <string>
#include <vector>

#include "editor/BallEditorView.h"
#include "editor/ContextMenuButton.h"
#include "editor/ContextMenuView.h"
#include "editor/EditorDataController.h"
#include "editor/EditorViewController.h"
#include "editor/ExportLevelView.h"
#include "editor/ImportLevelView.h"
#include "editor/LevelEditorView.h"
#include "editor/LevelSelectorView.h"
#include "editor/PromptButton.h"
#include "editor/PromptView.h"
#include "editor/QuestEditorView.h"
#include "editor/ToastController.h"
#include "editor/ToastView.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

// The editor's objects in a headless scene, as the game builds them but bare: the data controller,
// the view controller (switched off) over every view, the undo and redo buttons, the blocker and the
// toasts; the exporter and the importer have their fields, error texts and buttons.
struct EditorTestScene {
    engine::HeadlessApp app;
    EditorDataController* data = nullptr;
    EditorViewController* controller = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* openButton = nullptr;
    engine::GameObject* blocker = nullptr;
    engine::ui::Button* undo = nullptr;
    engine::ui::Button* redo = nullptr;
    ContextMenuView* menu = nullptr;
    PromptView* prompt = nullptr;
    BallEditorView* ballEditor = nullptr;
    QuestEditorView* questEditor = nullptr;
    LevelEditorView* levelEditor = nullptr;
    LevelSelectorView* levelSelector = nullptr;
    ImportLevelView* importer = nullptr;
    ExportLevelView* exporter = nullptr;
    ToastController* toasts = nullptr;

    // A button with a caption, carrying the item component T (PromptButton or ContextMenuButton).
    template <typename T>
    static engine::ObjectTemplate ButtonTemplate() {
        engine::ObjectTemplate item;
        item.name = "Item";
        // Captures nothing, so the template stays usable after this function has returned. T is
        // fixed at compile time and must offer SetText.
        item.build = [](engine::GameObject& object) {
            object.AddComponent<engine::ui::Button>();
            // The caption is a child of the item and not a component on it, so tests look for it
            // among the item's children.
            engine::ui::Text& caption = object.GetScene()
                                            .CreateObject("Caption", &object.transform())
                                            .AddComponent<engine::ui::Text>();
            object.AddComponent<T>().SetText(&caption);
        };
        return item;
    }

    EditorTestScene() {
        engine::Scene& scene = app.GetScene();
        // Held until the constructor ends, so the whole tree is created and wired within one
        // batch.
        engine::Scene::BatchScope batch(scene);
        engine::GameObject& editor = scene.CreateObject("Level Editor");
        data = &editor.AddComponent<EditorDataController>();
        root = &scene.CreateObject("Editor Root", &editor.transform());
        // The controller shows and hides the editor through this object. The open button and the
        // toast hang on the editor object instead, so hiding the root does not hide them.
        root->SetActive(false);
        openButton = &scene.CreateObject("Open Editor", &editor.transform());
        menu = &View<ContextMenuView>("Options Menu");
        menu->SetSceneValues(&scene.CreateObject("Entries", &menu->transform()),
                             ButtonTemplate<ContextMenuButton>());
        prompt = &View<PromptView>("Prompt");
        engine::ui::Text& message =
            scene.CreateObject("Message", &prompt->transform()).AddComponent<engine::ui::Text>();
        prompt->SetSceneValues(&message, &scene.CreateObject("Buttons", &prompt->transform()),
                               ButtonTemplate<PromptButton>());
        ballEditor = &View<BallEditorView>("Ball Editor");
        questEditor = &View<QuestEditorView>("Quest Editor");
        levelEditor = &View<LevelEditorView>("Level Editor View");
        levelSelector = &View<LevelSelectorView>("Level Selector");
        importer = &View<ImportLevelView>("Importer");
        exporter = &View<ExportLevelView>("Exporter");
        // The exporter is handed just the error text, whose parent is this box. The importer below
        // is handed both its marker and the text inside it.
        engine::GameObject& idErrorBox = Child(*exporter, "Id Error Box");
        exporter->SetSceneValues({&Child(*exporter, "Id").AddComponent<engine::ui::InputField>(),
                                  &Child(idErrorBox, "Id Error").AddComponent<engine::ui::Text>(),
                                  &Child(*exporter, "Export").AddComponent<engine::ui::Button>(),
                                  &Child(*exporter, "Cancel").AddComponent<engine::ui::Button>()});
        engine::GameObject& marker = Child(*importer, "Marker");
        importer->SetSceneValues({&Child(*importer, "Text").AddComponent<engine::ui::InputField>(), &marker,
                                  &Child(marker, "Fault").AddComponent<engine::ui::Text>(),
                                  &Child(*importer, "Import").AddComponent<engine::ui::Button>(),
                                  &Child(*importer, "Cancel").AddComponent<engine::ui::Button>()});
        // This toast gets a view but no text, so tests that read a toast's message set up their
        // own.
        engine::GameObject& toast = scene.CreateObject("Toast", &editor.transform());
        toast.SetActive(false);
        toasts = &editor.AddComponent<ToastController>();
        toasts->SetToast(&toast.AddComponent<ToastView>());
        undo = &scene.CreateObject("Undo", &root->transform()).AddComponent<engine::ui::Button>();
        redo = &scene.CreateObject("Redo", &root->transform()).AddComponent<engine::ui::Button>();
        blocker = &scene.CreateObject("Blocker", &root->transform());
        blocker->SetActive(false);
        // Comes last because it needs the pointers made above. They go in by position, and
        // swapping two of the same type, such as undo and redo, would still compile.
        controller = &editor.AddComponent<EditorViewController>();
        controller->SetSceneValues({root, openButton, menu, ballEditor, importer, exporter, levelEditor,
                                    questEditor, levelSelector, prompt, undo, redo, blocker});
        // Gives every test the same start, with the editor closed, and makes the first
        // SetEnabled(true) a real change.
        controller->SetEnabled(false);
    }

    // Lets a view be named as the parent directly; the new object goes under the view's own
    // object.
    engine::GameObject& Child(engine::Component& parent, const std::string& name) {
        return Child(parent.gameObject(), name);
    }
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return app.GetScene().CreateObject(name, &parent.transform());
    }

    // Needs root to be set already, since the new object is placed under it. The object is
    // switched off before the component is added, so a view starts out closed.
    template <typename T>
    T& View(const std::string& name) {
        engine::GameObject& object = app.GetScene().CreateObject(name, &root->transform());
        object.SetActive(false);
        return object.AddComponent<T>();
    }

    // The captions of the menu's entries.
    std::vector<std::string> MenuEntries() const {
        std::vector<std::string> entries;
        // A reference tests false once its object is gone. Such entries are skipped, so the result
        // lists the live ones in menu order.
        for (const auto& button : menu->Buttons())
            if (button) entries.push_back(button->Text);
        return entries;
    }
};
