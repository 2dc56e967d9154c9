#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "../BallTestScene.h"
#include "engine/Time.h"
#include "gamedata/GameConfig.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"

// A level object holding the ring's controllers on a child, with a ring written as text: one token
// per ball, Y G B O for the colours, D dynamite, C disco, M bomb, R rainbow; "/L" locks a ball and
// "/I" ices it (Y/L).
struct RingScene : BallTestScene {
    BallSortingController* sorting = nullptr;
    BallSpawnController* spawn = nullptr;

    RingScene() {
        engine::GameObject& ring = app.GetScene().CreateObject("Ring", &level->transform());
        sorting = &ring.AddComponent<BallSortingController>();
        spawn = &ring.AddComponent<BallSpawnController>();
        spawn->SetBallSortingController(sorting);
    }

    static BallId Kind(char letter) {
        switch (letter) {
            case 'Y':
                return BallId::Yellow;
            case 'G':
                return BallId::Green;
            case 'B':
                return BallId::Blue;
            case 'O':
                return BallId::Orange;
            case 'D':
                return BallId::Dynamite;
            case 'C':
                return BallId::Disco;
            case 'M':
                return BallId::Bomb;
            case 'R':
                return BallId::Rainbow;
            default:
                return BallId::Empty;
        }
    }

    static std::vector<BallState> Parse(const std::string& text) {
        std::vector<BallState> balls;
        std::istringstream tokens(text);
        for (std::string token; tokens >> token;) {
            std::vector<BallModifier> modifiers;
            if (token.find("/L") != std::string::npos) modifiers.push_back(BallModifier::LockedBall);
            if (token.find("/I") != std::string::npos) modifiers.push_back(BallModifier::IceBall);
            balls.push_back(Ball(Kind(token[0]), modifiers));
        }
        return balls;
    }

    static char Letter(BallId id) {
        const std::string letters = "?YGBODCMR";
        return letters[static_cast<int>(id)];
    }

    // Starts a level whose ring is the text; the refill target is the ring's size unless given.
    void Start(const std::string& ring, int target = -1, const std::string& upcoming = "") {
        GameInfo info;
        info.CurrentState.Balls = Parse(ring);
        info.CurrentState.UpcomingBalls = Parse(upcoming);
        info.CurrentState.PlacedBallCount = static_cast<int>(info.CurrentState.Balls.size());
        info.PlacedBallCount = target < 0 ? info.CurrentState.PlacedBallCount : target;
        state->InitializeState(std::move(info));
        spawn->Initialize();
        sorting->Initialize();
    }

    std::vector<BallBehaviour*>& Ring() { return level->Balls; }

    // The ring as text, one letter per ball.
    std::string Kinds() {
        std::string text;
        for (BallBehaviour* ball : Ring()) text += ball ? Letter(ball->State.BallId) : '_';
        return text;
    }

    std::string RecordKinds() {
        std::string text;
        for (const BallState& ball : Current().Balls) text += Letter(ball.BallId);
        return text;
    }

    // The ring and its record list hold the same balls in the same order, none null.
    bool RingMatchesRecord() {
        const std::vector<BallState>& records = Current().Balls;
        if (records.size() != Ring().size()) return false;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (!Ring()[i] || Ring()[i]->State.InstanceId != records[i].InstanceId) return false;
        }
        return true;
    }

    int IndexOf(const BallBehaviour* ball) {
        for (std::size_t i = 0; i < Ring().size(); ++i)
            if (Ring()[i] == ball) return static_cast<int>(i);
        return -1;
    }

    // Lets every sort, chain step and refill run out.
    void Settle(double seconds = 5.0) { app.RunFor(seconds); }
};
