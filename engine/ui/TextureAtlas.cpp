/*
 * Packs small textures into one shared page by filling shelves from left to right and stacking
 * them downwards. Add reserves a bordered block through Place, which calls Grow when the block
 * would run past the bottom, and then copies the pixels in. The shelf cursor is the only record of
 * used space, so a placed block is never given back.
 */
#include "engine/ui/TextureAtlas.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {
constexpr int PageWidth = 1024;
constexpr int InitialHeight = 256;
constexpr int MaxHeight = 4096;
}  // namespace

TextureAtlas::TextureAtlas(std::string name)
    : page(std::make_shared<Texture>(PageWidth, InitialHeight, std::move(name))) {
    page->Fill(255, 255, 255, 0);
}

bool TextureAtlas::Place(int width, int height, int& x, int& y) {
    if (width > PageWidth) {
        return false;
    }
    // With shelfX at 1000, a block 30 wide would end at 1030, past 1024, so a new shelf opens
    // below the tallest block of the current one.
    if (shelfX + width > PageWidth) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    // A loop, because one doubling may not make enough room for a tall block.
    while (shelfY + height > page->Height()) {
        if (!Grow()) {
            return false;
        }
    }
    x = shelfX;
    y = shelfY;
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

bool TextureAtlas::Add(const Texture& texture) {
    const int w = texture.Width();
    const int h = texture.Height();
    // The page is filtered linearly; a texture meant to be drawn with hard pixel edges stays on its own.
    if (w <= 0 || h <= 0 || w > MaxBlockSide || h > MaxBlockSide ||
        texture.GetFilter() != page->GetFilter() || texture.Page()) {
        return false;
    }
    int x = 0;
    int y = 0;
    if (!Place(w + 2, h + 2, x, y)) {
        return false;
    }
    const auto& from = texture.Pixels();
    // Taken only after Place, since growing there resizes the pixel buffer.
    auto& to = page->MutablePixels();
    for (int row = -1; row <= h; ++row) {
        // Clamping fills the border: row -1 copies row 0 and row h copies row h - 1.
        const int sourceRow = std::clamp(row, 0, h - 1);
        for (int col = -1; col <= w; ++col) {
            const int sourceCol = std::clamp(col, 0, w - 1);
            const size_t at = (size_t(y + 1 + row) * PageWidth + size_t(x + 1 + col)) * 4;
            std::memcpy(&to[at], &from[(size_t(sourceRow) * size_t(w) + size_t(sourceCol)) * 4], 4);
        }
    }
    page->MarkChanged();
    texture.SetPageRegion(page, x + 1, y + 1);
    return true;
}

bool TextureAtlas::Grow() {
    const int height = page->Height();
    if (height >= MaxHeight) {
        return false;
    }
    // Same width: the old rows are a prefix of the new buffer.
    std::vector<uint8_t> old = page->Pixels();
    page->Resize(PageWidth, height * 2);
    page->Fill(255, 255, 255, 0);
    std::memcpy(page->MutablePixels().data(), old.data(), old.size());
    page->MarkChanged();
    ++generation;
    return true;
}

}  // namespace engine
