/*
 * Begins the animation from Start, but only for unpooled objects.
 */
#include "gameplay/score/FloatingUIObject.h"

void FloatingUIObject::Start() {
    if (!IsPooled()) SetSequence();
}
