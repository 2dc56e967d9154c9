#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "gameplay/GameInfo.h"

namespace engine {
class HeadlessApp;
}
class BallBehaviour;
class GameStateController;
class LevelBehaviour;

// Plays levels in a headless engine the way a player does: starts a level from its record, throws
// through the same press, aim and release input, and reads the ring, the centre ball and the outcome.
class LevelDriver {
public:
    // Builds the scene the level needs (ball catalogue, state controller) in the app's scene.
    explicit LevelDriver(engine::HeadlessApp& app);
    ~LevelDriver();
    LevelDriver(const LevelDriver&) = delete;
    LevelDriver& operator=(const LevelDriver&) = delete;

    // Plays the record the way the game does (the play event: level state, then the level object); an
    // earlier level is destroyed first.
    LevelBehaviour& StartLevel(GameInfo level);
    // Destroys the running level object.
    void EndLevel();
    void Step(int frames = 1);

    // The screen point of an aim angle (0 up, 90 right).
    static glm::vec2 AimPoint(float angle);
    // Presses, drags to the aim and releases; true when the throw was accepted.
    bool Throw(float angle);
    // The same in any headless app that plays a level, whoever built it.
    static bool ThrowIn(engine::HeadlessApp& app, float angle);
    // The throw in two halves: press and drag to the aim, holding it (the arrow shows), then release
    // there; true when the throw was accepted.
    static void AimIn(engine::HeadlessApp& app, float angle);
    static bool ReleaseIn(engine::HeadlessApp& app, float angle);
    // Steps until a throw would be accepted or the level has ended; false when limitSeconds passed first.
    bool WaitUntilReady(double limitSeconds = 30.0);
    // Ready to take a throw: the ring rests, a centre ball is there and the level goes on.
    bool IsReady() const;
    // The same for any running level object, whoever plays it.
    static bool IsReadyToThrow(const LevelBehaviour& level);

    LevelBehaviour* Level() const;
    // The ring as it stands now.
    std::vector<BallBehaviour*> Ring() const;
    BallBehaviour* CenterBall() const;
    static BallBehaviour* CenterBallOf(const LevelBehaviour& level);
    GameStateController& State() const { return *_state; }
    GameInfo& Info() const;
    // True when won, false when lost; empty while the level goes on.
    std::optional<bool> Outcome() const { return _outcome; }

private:
    engine::HeadlessApp& _app;
    GameStateController* _state = nullptr;
    std::optional<bool> _outcome;
    engine::Subscription _gameOver;
};
