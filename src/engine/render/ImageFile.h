#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class ImageFile {
public:
    // False, with the reason in error, when the file cannot be written.
    static bool SavePng(const Image& image, const std::string& path, std::string& error);
    // Reads a PNG (or any picture the image library reads); none, with the reason in error, when the
    // file cannot be read.
    static std::optional<Image> Load(const std::string& path, std::string& error);
};

}  // namespace engine
