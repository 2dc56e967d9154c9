#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

class ImageFile {
public:
    // False, with the reason in error, when the file cannot be written.
    static bool SavePng(const Image& image, const std::string& path, std::string& error);
};

}  // namespace engine
