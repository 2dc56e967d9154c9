#pragma once

#include "engine/Component.h"

// A short-lived bit of feedback that animates itself and then disappears. One that is not pooled
// starts its sequence on its first frame; a pooled one is started by its spawner.
class FloatingUIObject : public engine::Component {
public:
    float scaleTime = 1.0f;
    float fadeTime = 0.5f;
    float moveTime = 1.0f;

    virtual bool IsPooled() const = 0;
    virtual void SetSequence() = 0;
    void Setup() {}

protected:
    void Start() override;
};
