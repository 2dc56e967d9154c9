/*
 * Asks the running engine anew on each call and caches nothing, so callers get the size the render
 * system reports at that moment.
 */
#include "engine/world/Screen.h"

#include "engine/Engine.h"

namespace engine {

glm::ivec2 Screen::Size() {
    Engine* engine = Engine::Current();
    return engine ? engine->Render().ScreenSize() : RenderSystem::kDefaultScreenSize;
}

int Screen::Width() {
    return Size().x;
}

int Screen::Height() {
    return Size().y;
}

ScreenRect Screen::SafeArea() {
    return ScreenRect{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

}  // namespace engine
