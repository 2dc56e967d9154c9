#pragma once

#include <string>

#include "core/ValueStat.h"

// A text holder; the collection and model holders keep their JSON text in Current.
class StringStat : public ValueStat<std::string> {
public:
    explicit StringStat(std::string current) : ValueStat(std::move(current)) {}

    // Takes a stored text as it is, without an event and without touching the dirty mark.
    virtual void Reconstruct(const std::string& value);
};
