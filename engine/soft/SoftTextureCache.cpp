#include "engine/soft/SoftTextureCache.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

const SoftTextureCache::Picture* SoftTextureCache::Get(const Texture& texture) {
    auto [it, added] = entries.try_emplace(texture.Id());
    Entry& entry = it->second;
    entry.lastUsed = frame;
    if ((added || entry.version != texture.Version()) && !Convert(texture, entry)) {
        return nullptr;
    }
    return entry.image ? &entry.picture : nullptr;
}

bool SoftTextureCache::Convert(const Texture& texture, Entry& entry) {
    // A texture that cannot be converted is tried again only when its pixels change, so it is logged once
    // per version.
    entry.version = texture.Version();
    entry.image.reset();
    const int width = texture.Width(), height = texture.Height();
    const std::vector<uint8_t>& rgba = texture.Pixels();
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(std::max(height, 0));
    if (width <= 0 || height <= 0 || rgba.size() < count * 4) {
        Log::Error("[Renderer] Texture " + texture.Name() + " has no pixels to draw");
        return false;
    }
    bool opaque = true, alphaOnly = true;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = rgba.data() + i * 4;
        opaque = opaque && p[3] == 255;
        alphaOnly = alphaOnly && (p[3] == 0 || (p[0] == 255 && p[1] == 255 && p[2] == 255));
    }
    Picture& picture = entry.picture;
    picture = {nullptr, width, height, opaque, alphaOnly && !opaque};
    if (picture.alphaOnly) {
        // Rows of an a8 image start on 32-bit boundaries.
        const int stride = (width + 3) / 4 * 4;
        entry.pixels.assign(static_cast<size_t>(stride / 4) * static_cast<size_t>(height), 0);
        auto* alpha = reinterpret_cast<uint8_t*>(entry.pixels.data());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                alpha[static_cast<size_t>(y) * stride + x] =
                    rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
            }
        }
        entry.image.reset(pixman_image_create_bits(PIXMAN_a8, width, height, entry.pixels.data(), stride));
    } else {
        entry.pixels.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = rgba.data() + i * 4;
            const uint32_t a = p[3];
            const auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
            entry.pixels[i] = a << 24 | premultiply(p[0]) << 16 | premultiply(p[1]) << 8 | premultiply(p[2]);
        }
        entry.image.reset(
            pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, entry.pixels.data(), width * 4));
    }
    if (!entry.image) {
        Log::Error("[Renderer] Cannot make a picture of texture " + texture.Name());
        return false;
    }
    picture.image = entry.image.get();
    // Filtering at an edge samples the edge again, as the texture alone would (atlas pages frame every
    // region with a copy of its edge for the same reason).
    pixman_image_set_repeat(picture.image, PIXMAN_REPEAT_PAD);
    pixman_image_set_filter(
        picture.image,
        texture.GetFilter() == Texture::Filter::Point ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
        nullptr, 0);
    // The renderer has its copy; a texture that can paint its pixels again need not keep them.
    texture.ReleasePixels();
    ++uploads;
    return true;
}

void SoftTextureCache::EndFrame() {
    ++frame;
    std::erase_if(entries,
                  [this](const auto& item) { return frame - item.second.lastUsed > KeepUnusedFrames; });
}

}  // namespace engine
