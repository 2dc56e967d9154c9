/*
 * Creates ball objects from ball records. Create settles the kind first, from the level's pool for
 * Random or from the ring's counts for Easy and Hard, then instantiates the matching template,
 * gives the ball its own copy of the record and initialises it. Templates are cached by kind until
 * Dispose. Without a game state or a usable pool the colour choice falls back to any of the four.
 */
#include "gameplay/BallObjectFactory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/DeepCopyExtension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/BallNames.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"

namespace {

// The upper end is exclusive, so this yields 1 to 4, Yellow to Orange.
BallId AnyColour() {
    return static_cast<BallId>(engine::Random::Shared().Range(1, 5));
}

}  // namespace

BallBehaviour* BallObjectFactory::Create(BallState* state) {
    if (!state) {
        engine::Log::Warning("***** Ball State is NULL!!!!");
        throw std::invalid_argument("Ball State is NULL");
    }
    BallState* record = state;
    // Declared outside the switch because record may point to it until the ball has taken its
    // State.
    BallState copy;
    switch (state->IdDefinition) {
        case BallIdDefinition::Random:
            // The drawn colour is written into the caller's record, so creating a ball from the
            // same record again gives the same colour.
            if (state->BallId == BallId::Empty) state->BallId = RandomColour();
            break;
        case BallIdDefinition::Easy:
        case BallIdDefinition::Hard:
            // Unlike Random, the caller's record stays as it is; only the ball's copy receives the
            // colour, which is worked out afresh on each call.
            copy = DeepCopyExtension::DeepCopy(*state);
            copy.BallId = RingColour(state->IdDefinition == BallIdDefinition::Easy);
            record = &copy;
            break;
        default:
            break;
    }
    BallBehaviour* ball = LoadBallObjectFromResources(record->BallId, record->Specialty());
    // Must come before Initialize, which reads the ball's State and ignores its argument.
    ball->State = *record;
    ball->Initialize(ball->State);
    return ball;
}

// The cache key is the kind alone; the specialty only decides the path on a miss. Entries hold
// just for the CurrentBallSetID they were found under.
BallBehaviour* BallObjectFactory::LoadBallObjectFromResources(BallId id, BallSpecialty specialty) {
    auto cached = _cachedBalls.find(id);
    const engine::ObjectTemplate* ballTemplate = cached != _cachedBalls.end() ? cached->second : nullptr;
    if (!ballTemplate) {
        const std::string path =
            specialty != BallSpecialty::None ? GetResourcePath(specialty) : GetResourcePath(id);
        ballTemplate = engine::Resources::FindTemplate(path);
        // Thrown before the cache is written, so a failed lookup is tried again next time.
        if (!ballTemplate) throw std::runtime_error(fmt::format("Ball template not found: {}", path));
        _cachedBalls[id] = ballTemplate;
    }
    LevelBehaviour* level = GameController::CurrentLevel.Get();
    // The ball becomes a child of the running level, or has no parent when there is none.
    engine::GameObject& object = engine::Engine::Current()->GetScene().Instantiate(
        *ballTemplate, level ? &level->transform() : nullptr);
    BallBehaviour* ball = object.GetComponent<BallBehaviour>();
    if (!ball) throw std::runtime_error(fmt::format("Ball template without a ball: {}", ballTemplate->name));
    return ball;
}

// Green in the Colored set gives BallSets/Colored/Balls/Green.
std::string BallObjectFactory::GetResourcePath(BallId id) const {
    return fmt::format("BallSets/{}/Balls/{}", BallNames::Name(CurrentBallSetID), BallNames::Name(id));
}

std::string BallObjectFactory::GetResourcePath(BallSpecialty specialty) const {
    return fmt::format("BallSets/Specials/{}", BallNames::Name(specialty));
}

// Drops only the cached pointers; the templates stay registered with the resources.
void BallObjectFactory::Dispose() {
    _cachedBalls.clear();
}

BallId BallObjectFactory::RandomColour() const {
    GameStateController* controller = GameStateController::Instance();
    const std::vector<BallId>* pool = controller ? &controller->RandomBallIDs() : nullptr;
    if (!pool || pool->empty()) {
        engine::Log::Warning("The level has no colours for random balls; any colour is taken");
        return AnyColour();
    }
    return (*pool)[engine::Random::Shared().Range(0, static_cast<int>(pool->size()))];
}

// A ring of Green, Blue, Green, Yellow counts 2, 1 and 1: the most frequent is Green, the least
// frequent Blue, which appears before Yellow.
BallId BallObjectFactory::RingColour(bool mostFrequent) {
    GameStateController* controller = GameStateController::Instance();
    const ::GameInfo* info = controller ? controller->GameInfo() : nullptr;
    if (!info) return AnyColour();
    // Kinds in order of first appearance on the ring, with their counts.
    std::vector<std::pair<BallId, int>> counts;
    for (const BallState& ball : info->CurrentState.Balls) {
        // Easy and Hard entries have their colour settled only in the ball's copy, so their ring
        // records say nothing about the colours in play.
        if (ball.IdDefinition == BallIdDefinition::Easy || ball.IdDefinition == BallIdDefinition::Hard)
            continue;
        if (ball.Specialty() != BallSpecialty::None) continue;
        auto entry =
            std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == ball.BallId; });
        if (entry == counts.end())
            counts.emplace_back(ball.BallId, 1);
        else
            ++entry->second;
    }
    // A ring with only special, Easy or Hard balls leaves nothing to compare.
    if (counts.empty()) return AnyColour();
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // Strict comparisons keep the earlier kind on a tie, so the result follows ring order and
        // not chance.
        if (mostFrequent ? it->second > best->second : it->second < best->second) best = it;
    }
    return best->first;
}
