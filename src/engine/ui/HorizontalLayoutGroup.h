/*
 * Selects the row direction; placement and sizing come from LayoutGroup.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine::ui
