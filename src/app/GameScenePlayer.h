#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "gameplay/BallId.h"

namespace engine {
class GameObject;
class HeadlessApp;
}  // namespace engine
class BallBehaviour;
class LevelBehaviour;

// Works the game scene of a headless app the way a player does: taps what is on screen, throws the
// centre ball with the pointer and waits for screens by stepping frames.
class GameScenePlayer {
public:
    // Picks the ring slot to throw at, from the ring and the centre ball's colour; wrapped onto the ring.
    using ThrowRule = std::function<int(const std::vector<BallBehaviour*>& ring, BallId centre)>;

    explicit GameScenePlayer(engine::HeadlessApp& app) : _app(app) {}

    // Loads the game scene (keeping the level editor when asked) and runs it to the main menu; false
    // when start-up never finished. Offline it runs on the built-in settings, or on the given cached
    // copy of the remote settings; with a server address it first waits, in real time, for the login.
    bool Start(const std::string& cachedSettings = "{}", bool keepEditor = false);

    // The content type of the panel on screen; empty when none.
    static std::string ActivePanel();
    bool WaitForPanel(const std::string& contentType, double limitSeconds = 20.0);

    void Tap(glm::vec2 at);
    // Taps the middle of the button of that name on the active panel; false when it has none.
    bool TapButton(const std::string& name);
    // The same for an active button anywhere under the view.
    bool TapButtonOn(engine::GameObject& view, const std::string& name);
    // The same anywhere in the scene.
    bool TapShown(const std::string& name);

    // Steps until the level takes a throw; false when it ended or stood still first.
    bool WaitUntilReady();
    // Waits for the level to take a throw and throws where the rule says; false when the level ended
    // or stood still first.
    bool Throw(const ThrowRule& rule);
    // Throws until an end panel opens: its content type, "stuck" when the level stood still, or
    // "too many throws".
    std::string PlayToTheEnd(const ThrowRule& rule);
    // Presses, aims and releases at that angle of the ring; true when the level took the throw.
    bool ThrowAt(float angle);
    // Waits for the level to take a throw, then presses and drags to where the rule says and holds
    // there: the aim arrow shows. Release throws; false when the level ended or stood still first.
    bool Aim(const ThrowRule& rule);
    bool Release();

    // Next to a ball of the centre ball's colour.
    static int NextToItsColour(const std::vector<BallBehaviour*>& ring, BallId centre);
    // Where no neighbour has the centre ball's colour.
    static int AwayFromItsColour(const std::vector<BallBehaviour*>& ring, BallId centre);

    static LevelBehaviour* Level();
    // The in-game panel is up and its level takes a throw.
    static bool ReadyToThrow();

private:
    static bool OnAnEndPanel();
    // Steps frames with short pauses until the server accepted or refused the login, or a limit passed.
    void WaitForTheLogin();

    engine::HeadlessApp& _app;
    float _aimAngle = 0.0f;
};
