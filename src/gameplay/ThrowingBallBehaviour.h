#pragma once

#include "engine/Component.h"

// The centre ball and the throw.
class ThrowingBallBehaviour : public engine::Component {
public:
    // A ball's spawn animation runs.
    static inline bool Creating = false;
};
