#pragma once

#include "engine/Object.h"
#include "gameplay/BallModifierBehaviour.h"

class BallBehaviour;

// Keeps its ball out of matches while the level editor is switched on; does nothing else.
class EditorBallModifier : public BallModifierBehaviour {
public:
    engine::ObjectRef<BallBehaviour> Ball;

    std::unique_ptr<BallModifierBehaviour> CreateInstance() const override;
    BallModifier GetModifier() const override { return BallModifier::EditorBall; }
    // The ball still exists, has a kind, and the editor is off or gone.
    bool Matchable() const override;
    void Initialize(BallBehaviour& ball, const Modifier& modifier, const glm::vec3& position,
                    engine::Transform& parent) override;
    void Execute(int selfIndex, int explodedIndex, bool sameId) override;
};
