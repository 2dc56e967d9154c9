#include "app/Screenshot.h"

#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

bool Screenshot::Save(engine::Engine& engine, const std::string& path, std::string& error) {
    const engine::Image frame = engine::RenderSystem::Of(engine).RenderOffscreen(kWidth, kHeight);
    return engine::ImageFile::SavePng(frame, path, error);
}
