/*
 * Gives modifiers their default life: copied from a template, attached to a ball with an optional
 * visual, then removed. Execute and ForceExecute both end in Remove, which destroys the visual and
 * calls the virtual Dispose to clear Active.
 */
#include "gameplay/BallModifierBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"

// Makes a plain base object; a derived class has to override this with CopyInto of its own type to
// keep its behaviour.
std::unique_ptr<BallModifierBehaviour> BallModifierBehaviour::CreateInstance() const {
    return CopyInto<BallModifierBehaviour>();
}

void BallModifierBehaviour::Initialize(BallBehaviour& ball, const Modifier&, const glm::vec3& position,
                                       engine::Transform& parent) {
    _ball = &ball;
    if (!VisualTemplate) return;
    engine::GameObject& visual = parent.gameObject().GetScene().Instantiate(*VisualTemplate, &parent);
    visual.transform().SetPosition(position);
    visual.transform().SetLocalRotation(VisualTemplate->localRotation);
    ConcreteObject = &visual;
}

void BallModifierBehaviour::Execute(int, int, bool) {
    Remove(true);
}

void BallModifierBehaviour::Dispose(bool shouldInvokeEvent) {
    Active = false;
    if (shouldInvokeEvent) Disposed.Raise(_ball.Get(), GetModifier());
}

void BallModifierBehaviour::ForceExecute(bool isLevelEndExplosion) {
    // At level end this passes false, so the modifier goes without raising Disposed.
    Remove(!isLevelEndExplosion);
}

void BallModifierBehaviour::Remove(bool shouldInvokeEvent) {
    if (engine::GameObject* visual = ConcreteObject.Get()) visual->GetScene().Destroy(*visual);
    ConcreteObject.Reset();
    Dispose(shouldInvokeEvent);
}

int BallModifierBehaviour::BallCount() {
    LevelBehaviour* level = GameController::CurrentLevel.Get();
    return level ? level->BallCount() : 0;
}
