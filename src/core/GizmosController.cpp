/*
 * Accepts debug shapes and discards them, so a call has no effect.
 */
#include "core/GizmosController.h"

void GizmosController::DrawLine(const LineDebugPack& /*pack*/) {}

void GizmosController::DrawSphere(const SphereDebugPack& /*pack*/) {}
