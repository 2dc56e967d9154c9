#pragma once

#include <memory>

#include "navigation/PopupParams.h"

// Popup records are equal by content type (PopupParams::Equals); absent records are never equal.
struct PopupParamsEqual {
    bool operator()(const std::shared_ptr<PopupParams>& a, const std::shared_ptr<PopupParams>& b) const {
        return a && a->Equals(b.get());
    }
};
