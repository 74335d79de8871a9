#pragma once

#include <filesystem>

#include "engine/core/RgbaImage.h"

namespace engine {

class PngWriter {
  public:
    // Writes the image opaque (a screenshot has nothing behind it). Creates missing parent directories.
    // Returns false, and logs why, on failure.
    static bool Write(const std::filesystem::path& path, const RgbaImage& image);
};

}  // namespace engine
