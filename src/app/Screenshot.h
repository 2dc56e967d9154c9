#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Engine;
}

// The frame as a phone's portrait screen shows it, drawn offscreen and saved as a PNG.
class Screenshot {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // False, with the reason in error, when the file cannot be written.
    static bool Save(engine::Engine& engine, const std::string& path, std::string& error);
    // The frame drawn at another size.
    static bool Save(engine::Engine& engine, glm::ivec2 size, const std::string& path, std::string& error);
};
