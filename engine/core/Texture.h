#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 pixel buffer owned by the engine. Backends upload it once per version: a glyph atlas that grows or
// a generated shape that is redrawn bumps the version.
//
// A texture may be painted on demand: its painter runs the first time its pixels are read, and a backend may
// drop the pixels once it holds its own copy, since they can be painted again. A texture offered to an atlas
// is copied onto an atlas page when it is first drawn, and is drawn from that page afterwards (Page(),
// PageX(), PageY()); it can still be read on its own.
class Texture {
  public:
    enum class Filter { Linear, Point };
    using Painter = std::function<void(std::vector<uint8_t>& pixels)>;

    Texture(int width, int height, std::string name = {});
    // Painted by `painter` (into zeroed pixels, rows from the top) when the pixels are first needed.
    Texture(int width, int height, std::string name, Painter painter);

    int Width() const { return width; }
    int Height() const { return height; }
    uint32_t Id() const { return id; }
    uint32_t Version() const { return version; }
    const std::string& Name() const { return name; }
    Filter GetFilter() const { return filter; }
    void SetFilter(Filter f) { filter = f; }

    const std::vector<uint8_t>& Pixels() const;
    // Write access; call MarkChanged() afterwards so backends upload again. The texture is no longer painted
    // on demand: what is written here is the only copy.
    std::vector<uint8_t>& MutablePixels();
    void MarkChanged() { ++version; }
    void Resize(int newWidth, int newHeight);
    // Frees the pixels of a texture that can paint them again; others keep theirs.
    void ReleasePixels() const;
    bool PixelsHeld() const { return !pixels.empty(); }

    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    // May share an atlas page with others (generated art does; a texture whose pixels change must not).
    void OfferToAtlas() { atlasOffer = true; }
    // Offered and not placed or refused yet.
    bool OfferedToAtlas() const { return atlasOffer && !page; }
    // Where it is drawn from is a matter of drawing, not of its content: the atlas sets it on a shared
    // texture.
    void WithdrawAtlasOffer() const { atlasOffer = false; }
    // The atlas page holding a copy of this texture at (x, y), page pixels; null when it stands alone.
    void SetPageRegion(std::shared_ptr<const Texture> holder, int x, int y) const;
    const Texture* Page() const { return page.get(); }
    int PageX() const { return pageX; }
    int PageY() const { return pageY; }

  private:
    int width;
    int height;
    uint32_t id;
    uint32_t version = 1;
    Filter filter = Filter::Linear;
    std::string name;
    mutable std::vector<uint8_t> pixels;
    Painter painter;
    mutable bool atlasOffer = false;
    mutable std::shared_ptr<const Texture> page;
    mutable int pageX = 0;
    mutable int pageY = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
