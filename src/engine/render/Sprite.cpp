/*
 * Builds a sprite around a whole image, with an empty region for a null one.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromImage(std::string name, std::shared_ptr<const Image> image) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // Must read the size before image is moved from.
    sprite->region = PixelRect{0, 0, image ? image->Width() : 0, image ? image->Height() : 0};
    sprite->image = std::move(image);
    return sprite;
}

}  // namespace engine
