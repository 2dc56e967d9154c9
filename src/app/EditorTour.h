#pragma once

#include <string>

namespace engine {
class HeadlessApp;
}
class GameScenePlayer;
class TourPictures;

// The picture tour's part for a game scene that keeps the level editor: from the main menu it opens
// the editor on its own level, then the ball editor on a ring ball, the options menu, a prompt and
// a toast, each pictured, and closes the editor again.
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
    bool PromptAndToast(std::string& error);
    // Taps the shown button of that name and lets what it opens play out.
    bool Tap(const std::string& button, std::string& error);

    engine::HeadlessApp& _app;
    GameScenePlayer& _player;
    TourPictures& _pictures;
};
