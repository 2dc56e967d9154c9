#include "editor/LevelRewind.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "gameplay/BallNames.h"
#include "gameplay/GameInfo.h"

namespace {

// The rewind moves balls between lists by identity, as objects, not by value.
using Ball = std::shared_ptr<BallState>;
using Balls = std::vector<Ball>;

Balls Share(const std::vector<BallState>& states, std::size_t count) {
    Balls balls;
    for (std::size_t i = 0; i < std::min(count, states.size()); ++i)
        balls.push_back(std::make_shared<BallState>(states[i]));
    return balls;
}

Balls Share(const std::vector<BallState>& states) {
    return Share(states, states.size());
}

std::vector<BallState> Values(const Balls& balls) {
    std::vector<BallState> states;
    for (const Ball& ball : balls) states.push_back(*ball);
    return states;
}

bool Holds(const Balls& balls, const Ball& ball) {
    return std::find(balls.begin(), balls.end(), ball) != balls.end();
}

bool HoldsId(const Balls& balls, const std::string& id) {
    return std::any_of(balls.begin(), balls.end(),
                       [&id](const Ball& ball) { return ball->InstanceId == id; });
}

void InsertAtFront(Balls& balls, Ball ball) {
    balls.insert(balls.begin(), std::move(ball));
}

// The snapshot's ring takes each ball of the later ring with the same id in place of its own.
void MergeIdentities(const Balls& ring, Balls& snapshotRing) {
    for (const Ball& ball : ring) {
        const auto same = std::find_if(snapshotRing.begin(), snapshotRing.end(), [&ball](const Ball& entry) {
            return entry->InstanceId == ball->InstanceId;
        });
        if (same != snapshotRing.end()) *same = ball;
    }
}

// The balls of the later ring that the snapshot's ring does not hold, without repeats.
Balls ArrivedSince(const Balls& ring, const Balls& snapshotRing) {
    Balls arrived;
    for (const Ball& ball : ring)
        if (!Holds(snapshotRing, ball) && !Holds(arrived, ball)) arrived.push_back(ball);
    return arrived;
}

// The arrived balls the snapshot's list held go back to the front of the working list, then the
// snapshot's balls the working list lacks, in the snapshot's order.
void ReturnTo(const Balls& source, Balls& target, Balls& arrived) {
    for (auto it = arrived.begin(); it != arrived.end();) {
        if (HoldsId(source, (*it)->InstanceId) && !Holds(target, *it)) {
            InsertAtFront(target, *it);
            it = arrived.erase(it);
        } else {
            ++it;
        }
    }
    Balls missing;
    for (const Ball& ball : source)
        if (!HoldsId(target, ball->InstanceId)) missing.push_back(ball);
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (!Holds(target, *it)) InsertAtFront(target, *it);
}

void ActivateModifiers(const Balls& balls) {
    for (const Ball& ball : balls)
        for (Modifier& modifier : ball->Modifiers) modifier.Active = true;
}

}  // namespace

void LevelRewind::Rewind(GameInfo& level) {
    GameState last = level.CurrentState;
    Balls ring = Share(last.Balls, static_cast<std::size_t>(std::max(level.PlacedBallCount, 0)));
    Balls upcoming = Share(last.UpcomingBalls);
    Balls central = Share(last.CentralBalls);
    while (level.UndoStack.Count() > 0) {
        last = level.UndoStack.Pop();
        Balls snapshotRing = Share(last.Balls);
        MergeIdentities(ring, snapshotRing);
        Balls arrived = ArrivedSince(ring, snapshotRing);
        ReturnTo(Share(last.UpcomingBalls), upcoming, arrived);
        ReturnTo(Share(last.CentralBalls), central, arrived);
        for (const Ball& ball : arrived) {
            if (ball->Source == BallSource::Match) continue;
            InsertAtFront(upcoming, ball);
            engine::Log::Info("<color=#17FF00>Remaining inserted" +
                              std::string(BallNames::Name(ball->BallId)) + " GUID: " + ball->InstanceId +
                              "</color>");
        }
        ring = std::move(snapshotRing);
    }
    for (const Balls* balls : {&ring, &upcoming, &central}) ActivateModifiers(*balls);
    last.Balls = Values(ring);
    last.CentralBalls = Values(central);
    last.UpcomingBalls = Values(upcoming);
    level.CurrentState = std::move(last);
    level.UndoStack.Clear();
}
