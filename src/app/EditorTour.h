#pragma once

#include <string>

namespace engine {
class HeadlessApp;
}
class GameScenePlayer;
class TourPictures;

// The picture tour's part for a game scene that keeps the level editor: from the main menu it opens
// the editor on its own level, then the ball editor on a ring ball, the options menu, the level
// editor's tabs with a quest added through the quest editor, the level selector, a prompt, the
// exporter with its toast and the importer with the exported text, each pictured, and closes the
// editor again.
class EditorTour {
public:
    EditorTour(engine::HeadlessApp& app, GameScenePlayer& player, TourPictures& pictures)
        : _app(app), _player(player), _pictures(pictures) {}

    // False, with the reason in error, when a view does not show or a picture cannot be written.
    bool Run(std::string& error);

private:
    bool OpenTheEditor(std::string& error);
    bool BallEditor(std::string& error);
    bool OptionsMenu(std::string& error);
    bool LevelEditor(std::string& error);
    bool LevelSelector(std::string& error);
    bool Prompt(std::string& error);
    bool ExportAndImport(std::string& error);
    // Lets the view opened last settle and pictures it; false when it is not that view.
    template <typename View>
    bool Picture(const std::string& name, std::string& error);
    // Taps the shown button of that name and lets what it opens play out.
    bool Tap(const std::string& button, std::string& error);

    engine::HeadlessApp& _app;
    GameScenePlayer& _player;
    TourPictures& _pictures;
};
