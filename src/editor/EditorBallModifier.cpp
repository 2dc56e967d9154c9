#include "editor/EditorBallModifier.h"

#include "editor/EditorViewController.h"
#include "engine/Engine.h"
#include "gameplay/BallBehaviour.h"

std::unique_ptr<BallModifierBehaviour> EditorBallModifier::CreateInstance() const {
    return CopyInto<EditorBallModifier>();
}

bool EditorBallModifier::Matchable() const {
    const BallBehaviour* ball = Ball.Get();
    if (!ball || ball->State.BallId == BallId::Empty) return false;
    // Looked up without the singleton's warning: in the shipped game the editor is gone.
    const EditorViewController* editor = engine::FindObjectOfType<EditorViewController>();
    return !editor || !editor->isEditorOpen();
}

void EditorBallModifier::Initialize(BallBehaviour& ball, const Modifier& modifier, const glm::vec3& position,
                                    engine::Transform& parent) {
    Ball = &ball;
    BallModifierBehaviour::Initialize(ball, modifier, position, parent);
}

void EditorBallModifier::Execute(int, int, bool) {}
