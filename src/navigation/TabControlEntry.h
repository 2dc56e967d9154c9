#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Toggle.h"

// One tab: its content panel and its toggle.
struct TabControlEntry {
    engine::ObjectRef<engine::GameObject> Panel;
    engine::ObjectRef<engine::ui::Toggle> Tab;
};
