/*
 * Serves pictures resampled to the size they are drawn at, from a cache keyed by texture, version,
 * channels and placement. Get looks a copy up and, on a miss, has Filter compute its pixels from
 * two Taps tables, one for columns and one for rows. A successful Get stamps the copy with the
 * current frame; EndFrame advances that count and drops copies by age, then by total size. The
 * images stay owned by the cache, so drawing with them has to come before the EndFrame that may
 * erase them.
 */
#include "engine/soft/ScaledPictures.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// For each pixel along an axis of `size` pixels showing texels [from, to) of `texels`: the two texels it
// lies between (padded at the ends) and the weight of the second, out of 256. Point filtering takes the
// nearest texel alone.
struct Taps {
    std::vector<int> first, second;
    std::vector<uint32_t> weight;

    Taps(float from, float to, int size, int texels, bool point) {
        first.resize(static_cast<size_t>(size));
        second.resize(static_cast<size_t>(size));
        weight.resize(static_cast<size_t>(size));
        // Reversed edges make the step negative, which is all that mirroring takes: 4 to 0 over 4
        // pixels reads at 3.5, 2.5, 1.5 and 0.5.
        const double step = (double(to) - from) / size;
        for (int i = 0; i < size; ++i) {
            // Texel centres are at half texels, as pixel centres are at half pixels.
            const double at = from + (i + 0.5) * step;
            // Two texels over 4 pixels: pixel 1 reads at 0.75, so left is 0 and the second texel
            // weighs 64 of 256. Pixel 0 reads at 0.25, so left is -1 and both taps clamp to texel
            // 0.
            const double left = point ? std::floor(at) : std::floor(at - 0.5);
            const double fraction = point ? 0 : at - 0.5 - left;
            const int a = static_cast<int>(std::clamp(left, 0.0, double(texels - 1)));
            const int b = static_cast<int>(std::clamp(left + 1, 0.0, double(texels - 1)));
            first[static_cast<size_t>(i)] = a;
            second[static_cast<size_t>(i)] = b;
            weight[static_cast<size_t>(i)] = static_cast<uint32_t>(std::lround(fraction * 256));
        }
    }
};

}  // namespace

pixman_image_t* ScaledPictures::Get(const SoftTextureCache::Picture& picture, const Placement& p) {
    constexpr int Largest = 8192;
    const pixman_format_code_t format = pixman_image_get_format(picture.image);
    const int channels = format == PIXMAN_a8 ? 1 : 4;
    // Filter blends byte by byte, so only formats with whole-byte channels are taken.
    if ((format != PIXMAN_a8 && format != PIXMAN_a8r8g8b8) || p.width <= 0 || p.height <= 0 ||
        p.width > Largest || p.height > Largest) {
        return nullptr;
    }
    auto [it, added] = copies.try_emplace(Key{picture.id, picture.version, channels, p});
    Copy& copy = it->second;
    copy.lastUsed = frame;
    if (added) {
        // Rows start on 32-bit boundaries.
        const int stride = (p.width * channels + 3) / 4 * 4;
        // The stride is in bytes but the storage in 32-bit words: an a8 copy 5 pixels wide has a
        // stride of 8, two words a row.
        copy.pixels.resize(static_cast<size_t>(stride / 4) * static_cast<size_t>(p.height));
        Filter(picture, p, channels, reinterpret_cast<uint8_t*>(copy.pixels.data()), stride);
        // The image draws from the vector's own memory, so pixels must not be resized from here
        // on. Map entries keep their address as others come and go.
        copy.image.reset(pixman_image_create_bits(format, p.width, p.height, copy.pixels.data(), stride));
        bytes += copy.pixels.size() * sizeof(uint32_t);
    }
    return copy.image.get();
}

void ScaledPictures::Filter(const SoftTextureCache::Picture& picture, const Placement& p, int channels,
                            uint8_t* out, int stride) {
    const auto* texels = reinterpret_cast<const uint8_t*>(pixman_image_get_data(picture.image));
    const int texelStride = pixman_image_get_stride(picture.image);
    const Taps columns(p.sLeft, p.sRight, p.width, picture.width, picture.point);
    const Taps rows(p.tTop, p.tBottom, p.height, picture.height, picture.point);
    const int rowBytes = picture.width * channels;
    std::vector<uint32_t> blended(static_cast<size_t>(rowBytes));
    for (int y = 0; y < p.height; ++y) {
        // The two texel rows blended first, then each pixel between its two columns, byte by byte: the
        // channels of a premultiplied pixel blend alike.
        const uint8_t* above =
            texels + static_cast<ptrdiff_t>(rows.first[static_cast<size_t>(y)]) * texelStride;
        const uint8_t* below =
            texels + static_cast<ptrdiff_t>(rows.second[static_cast<size_t>(y)]) * texelStride;
        const uint32_t down = rows.weight[static_cast<size_t>(y)];
        for (int x = 0; x < rowBytes; ++x) {
            // Left unrounded, at 256 times the byte's scale, so that rounding happens only once,
            // after the columns are blended.
            blended[static_cast<size_t>(x)] = above[x] * (256 - down) + below[x] * down;
        }
        uint8_t* row = out + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < p.width; ++x) {
            const auto i = static_cast<size_t>(x);
            const uint32_t across = columns.weight[i];
            const size_t left = static_cast<size_t>(columns.first[i] * channels);
            const size_t right = static_cast<size_t>(columns.second[i] * channels);
            for (int c = 0; c < channels; ++c) {
                const uint32_t value = blended[left + c] * (256 - across) + blended[right + c] * across;
                // Each pair of weights adds up to 256, so value is 65536 times the byte and 32768
                // rounds it. A full 255 gives 16744448, which shifts back to 255 and cannot wrap.
                row[x * channels + c] = static_cast<uint8_t>((value + 32768) >> 16);
            }
        }
    }
}

void ScaledPictures::EndFrame() {
    ++frame;
    for (auto it = copies.begin(); it != copies.end();) {
        // A copy last used in frame 10 goes when the count reaches 131.
        if (frame - it->second.lastUsed > KeepUnusedFrames) {
            bytes -= it->second.pixels.size() * sizeof(uint32_t);
            it = copies.erase(it);
        } else {
            ++it;
        }
    }
    // Even copies drawn in the frame just ended can go here if they exceed the limit together; the
    // next Get filters them again.
    while (bytes > MostBytes) {
        auto oldest = std::min_element(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        bytes -= oldest->second.pixels.size() * sizeof(uint32_t);
        copies.erase(oldest);
    }
}

}  // namespace engine
