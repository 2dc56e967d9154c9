#include "engine/world/Screen.h"

#include "engine/render/RenderSystem.h"

namespace engine {

int Screen::Width() {
    return RenderSystem::Current().ScreenSize().x;
}

int Screen::Height() {
    return RenderSystem::Current().ScreenSize().y;
}

ScreenRect Screen::SafeArea() {
    return ScreenRect{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

}  // namespace engine
