/*
 * Draws one frame offscreen at the asked size and writes it as a PNG; the shorter Save forwards
 * the phone's portrait size to the longer.
 */
#include "app/Screenshot.h"

#include "engine/Engine.h"
#include "engine/render/ImageFile.h"

bool Screenshot::Save(engine::Engine& engine, const std::string& path, std::string& error) {
    return Save(engine, {kWidth, kHeight}, path, error);
}

bool Screenshot::Save(engine::Engine& engine, glm::ivec2 size, const std::string& path, std::string& error) {
    const engine::Image frame = engine.Render().RenderOffscreen(size.x, size.y);
    return engine::ImageFile::SavePng(frame, path, error);
}
