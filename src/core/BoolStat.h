/*
 * Provides the bool form of the shared value holder, adding only its starting value.
 */
#pragma once

#include "core/ValueStat.h"

class BoolStat final : public ValueStat<bool> {
public:
    explicit BoolStat(bool current) : ValueStat(current) {}
};
