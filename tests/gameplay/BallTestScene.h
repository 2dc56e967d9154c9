/*
 * Gives ball tests a live scene in which the constructor sets up content, catalogue, state and
 * level in that order. A test makes records with Ball, passes them to StartLevel, then reads them
 * through Current or turns them into objects with BuildRing. The factory is handed pointers into
 * the state's own vector of records, so StartLevel has to come before BuildRing.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Resources.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/BallContent.h"
#include "gameplay/BallObjectFactory.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LevelContent.h"

// A headless scene with the built-in ball content, a catalogue, a state controller and a level.
struct BallTestScene {
    engine::HeadlessApp app;
    DatabaseController* database = nullptr;
    GameStateController* state = nullptr;
    LevelBehaviour* level = nullptr;

    BallTestScene() {
        BallContent::Register();
        engine::Scene& scene = app.GetScene();
        database = &scene.CreateObject("Database").AddComponent<DatabaseController>();
        LevelContent::FillCatalogue(*database);
        state = &scene.CreateObject("State").AddComponent<GameStateController>();
        level = &scene.CreateObject("Level").AddComponent<LevelBehaviour>();
        // The current level is static and shared by the process, so a new scene has to point it at
        // its own level.
        GameController::CurrentLevel = level;
    }

    static BallState Ball(BallId id, std::vector<BallModifier> modifiers = {},
                          BallIdDefinition definition = BallIdDefinition::Specified) {
        BallState ball;
        ball.BallId = id;
        ball.IdDefinition = definition;
        // Modifiers go in as active, in the order given.
        for (BallModifier m : modifiers) ball.Modifiers.push_back(Modifier{m, true});
        return ball;
    }

    // Starts a level whose ring holds the given records.
    void StartLevel(std::vector<BallState> ring) {
        GameInfo info;
        info.CurrentState.Balls = std::move(ring);
        state->InitializeState(std::move(info));
    }

    // Returns the live state by reference, so edits made here change the running level's records.
    GameState& Current() { return state->GameInfo()->CurrentState; }

    // Ball objects of the ring records, at their slots.
    std::vector<BallBehaviour*> BuildRing(BallObjectFactory& factory) {
        std::vector<BallBehaviour*> balls;
        for (BallState& record : Current().Balls) {
            BallBehaviour* ball = factory.Create(&record);
            // The size before the push is the slot: 0 for the first ball, 1 for the second.
            ball->Index = static_cast<int>(balls.size());
            balls.push_back(ball);
        }
        level->Balls = balls;
        return balls;
    }
};
