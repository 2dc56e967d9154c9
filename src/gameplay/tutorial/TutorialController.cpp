/*
 * Connects game events to the hint hand: a level start looks the level up in a table and starts
 * the strokes, while a throw, a game over or the level's destruction finishes them.
 */
#include "gameplay/tutorial/TutorialController.h"

#include "gameplay/LevelBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/tutorial/TutorialHandBehaviour.h"

// Only level 1 has an entry, so its strokes end at (120, -120); a start of level 2 finds nothing
// and leaves the hand alone.
TutorialController::TutorialController() : _typeDictionary{{1, {120.0f, -120.0f}}} {
    _subscriptions.emplace_back(ThrowingBallBehaviour::BallThrown, [this] { OnBallThrown(); });
    _subscriptions.emplace_back(LevelBehaviour::LevelStarted, [this](int level) { OnLevelStarted(level); });
    // A hint must not outlive its level: a game over or leaving before the first throw ends it too.
    _subscriptions.emplace_back(LevelBehaviour::GameOver, [this](bool) { FinishHint(); });
    _subscriptions.emplace_back(LevelBehaviour::Destroyed, [this] { FinishHint(); });
}

void TutorialController::SetHand(TutorialHandBehaviour* hand) {
    _hand = hand;
}

void TutorialController::OnLevelStarted(int newLevel) {
    const auto entry = _typeDictionary.find(newLevel);
    if (entry == _typeDictionary.end()) return;
    if (TutorialHandBehaviour* hand = _hand.Get()) hand->OnTutorialStart(entry->second);
}

void TutorialController::OnBallThrown() {
    FinishHint();
}

void TutorialController::OnDestroy() {
    // The callbacks capture this, so they are dropped before the component goes away.
    _subscriptions.clear();
}

void TutorialController::FinishHint() {
    if (TutorialHandBehaviour* hand = _hand.Get()) hand->OnTutorialFinish();
}
