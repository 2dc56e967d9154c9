#pragma once

#include "core/LineDebugPack.h"
#include "core/SingletonBehaviour.h"
#include "core/SphereDebugPack.h"

// Takes the debug shapes that gameplay code registers; the running game draws none of them.
class GizmosController : public SingletonBehaviour<GizmosController> {
public:
    void DrawLine(const LineDebugPack& pack);
    void DrawSphere(const SphereDebugPack& pack);

protected:
    void OnAwake() override {}
};
