#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Pictures drawn larger or smaller than their texture, kept scaled to the size they are drawn at, for SDL's
// software renderer. Its scaled copies lose their proportions when a clip rectangle cuts them (a texture
// magnified many times over can vanish from a small clip altogether), and blending one scales it into a
// temporary surface on every draw. A copy at the drawn size is drawn pixel for pixel instead: the same
// pixels whole or clipped, and at the cost of an unscaled blend. Copies not drawn for a while are released.
class ScaledCopies {
  public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;  // null when SDL cannot make it
        bool opaque = false;             // every pixel fully opaque
    };
    // `source` (uploaded for the engine texture `id` at `version`) scaled from `from` to `width` x `height`.
    Picture Get(SDL_Texture* source, uint32_t id, uint32_t version, const SDL_Rect& from, int width,
                int height);
    void EndFrame();
    size_t Count() const { return copies.size(); }

  private:
    struct Copy {
        uint32_t id = 0;
        uint32_t version = 0;
        SDL_Rect from{};
        int width = 0;
        int height = 0;
        Picture picture;
        uint64_t lastUsed = 0;
    };
    Picture Make(SDL_Texture* source, const SDL_Rect& from, int width, int height);

    // Long enough for a picture that comes and goes with a screen; copies are as large as what they cover.
    static constexpr uint64_t KeepUnusedFrames = 120;

    SDL_Renderer* renderer;
    std::vector<Copy> copies;
    uint64_t frame = 0;
    std::vector<uint8_t> pixels;  // a copy read back, to see whether it is opaque; kept to reuse its memory
};

}  // namespace engine
