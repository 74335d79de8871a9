/*
 * Creates the parent directory, strips the alpha bytes and hands the packed RGB rows to
 * stb_image_write.
 */
#include "engine/sdl/PngWriter.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

bool PngWriter::Write(const std::filesystem::path& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0) {
        Log::Error("[Screenshot] Nothing to write to " + path.string());
        return false;
    }
    // ec is not checked: if the directory is still missing, the write below fails and logs it.
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        rgb.push_back(image.pixels[i]);
        rgb.push_back(image.pixels[i + 1]);
        rgb.push_back(image.pixels[i + 2]);
    }
    // The last argument is the row stride; rows have no padding, so 100 pixels take 300 bytes.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 3, rgb.data(), image.width * 3)) {
        Log::Error("[Screenshot] Cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
