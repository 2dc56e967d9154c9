#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "gameplay/BallModifier.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BallBehaviour;
struct Modifier;

// A modifier acting on one ball; the catalogue holds one template per modifier and each ball gets
// its own instance. Removed modifiers stay with their ball, inactive.
class BallModifierBehaviour {
public:
    // A modifier was removed by play.
    static inline engine::Event<BallBehaviour*, BallModifier> Disposed;

    virtual ~BallModifierBehaviour() = default;

    const engine::ObjectTemplate* VisualTemplate = nullptr;
    engine::ObjectRef<engine::GameObject> ConcreteObject;
    bool Active = true;

    virtual std::unique_ptr<BallModifierBehaviour> CreateInstance() const;
    virtual BallModifier GetModifier() const { return BallModifier::None; }
    virtual bool Matchable() const { return false; }
    virtual void Initialize(BallBehaviour& ball, const Modifier& modifier, const glm::vec3& position,
                            engine::Transform& parent);
    virtual void Execute(int selfIndex, int explodedIndex, bool sameId);
    virtual void Dispose(bool shouldInvokeEvent);

    void ForceExecute(bool isLevelEndExplosion);
    // Balls on the running level's ring.
    static int BallCount();

protected:
    // Copies the template's settings into a fresh instance of the concrete class.
    template <typename T>
    std::unique_ptr<BallModifierBehaviour> CopyInto() const {
        auto instance = std::make_unique<T>();
        instance->VisualTemplate = VisualTemplate;
        instance->Active = Active;
        return instance;
    }
    void Remove(bool shouldInvokeEvent);

    engine::ObjectRef<BallBehaviour> _ball;
};
