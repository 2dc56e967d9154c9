#pragma once

#include <memory>

#include "economy/notices/InformationType.h"
#include "engine/render/Sprite.h"

// The picture of one information type.
struct InformationImagesDictionary {
    InformationType Type = InformationType::UpdateRequired;
    std::shared_ptr<const engine::Sprite> Sprite;
};
