#include "app/Screenshot.h"

#include "engine/Engine.h"
#include "engine/render/ImageFile.h"

bool Screenshot::Save(engine::Engine& engine, const std::string& path, std::string& error) {
    const engine::Image frame = engine.Render().RenderOffscreen(kWidth, kHeight);
    return engine::ImageFile::SavePng(frame, path, error);
}
