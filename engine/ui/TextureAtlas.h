#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Texture.h"

namespace engine {

// One page texture shared by the glyphs of every font and the small generated shapes of a scene, so that
// texts and the shapes under them draw with one texture and batch into few draw commands. The page keeps its
// width and grows downwards (shelves of blocks, left to right), so placed blocks keep their pixel positions;
// growing changes the page height, and with it every normalised coordinate, which Generation() announces.
class TextureAtlas {
  public:
    explicit TextureAtlas(std::string name);

    const TexturePtr& Page() const { return page; }
    uint64_t Generation() const { return generation; }

    // Room for a width x height block of pixels; false when the page is full.
    bool Place(int width, int height, int& x, int& y);
    // Copies `texture` in, framed by a one-pixel border that repeats its edge (so filtering at its edge
    // samples what the texture alone would), and makes it a region of the page. False when it does not fit.
    bool Add(const Texture& texture);

    // Blocks wider or taller than this stay textures of their own.
    static constexpr int MaxBlockSide = 256;

  private:
    bool Grow();

    TexturePtr page;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    uint64_t generation = 0;
};

}  // namespace engine
