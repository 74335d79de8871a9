#include "engine/sdl/PngWriter.h"

#include <stb_image_write.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/FileWriter.h"

namespace engine {

bool PngWriter::Write(const std::filesystem::path& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0) {
        Log::Error("[Screenshot] Nothing to write to " + path.string());
        return false;
    }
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
    // Encoded in memory and written by a writer that checks every write and the close: stb's own file
    // writer reports success for a file cut short by a full disk.
    std::string png;
    auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, 3, rgb.data(), image.width * 3)) {
        Log::Error("[Screenshot] Cannot encode the picture for " + path.string());
        return false;
    }
    if (std::optional<std::string> failure = FileWriter::Write(path, png)) {
        Log::Error("[Screenshot] Cannot write " + path.string() + ": " + *failure);
        return false;
    }
    return true;
}

}  // namespace engine
