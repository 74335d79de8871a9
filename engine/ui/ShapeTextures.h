#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

// The game's art, generated: RGBA textures rasterised from signed distance functions with anti-aliased
// edges. Shapes are white (tint them with the graphic colour) except the coin, which has its own golds. One
// service per scene (scene.Service<ShapeTextures>()) hands out each shape once and shares it afterwards.
//
// Shapes are painted when their pixels are first needed, and offered to the atlas (Texture::OfferToAtlas):
// drawn on a canvas, small ones are copied onto the page the scene's fonts use, so a shape and the text over
// it draw with one texture. The two kinds drawn far larger than they are painted, glows and the nine-slice
// panels, stay textures of their own: SDL's software renderer (2.26) fills a triangle by multiplying one
// texel coordinate by the triangle's area in 32 bits, so a big triangle that samples far into a page reads
// memory outside it (a 2-pixel panel centre 1,000 pixels into the page overflows once the panel is about
// 730 x 730 pixels). On a texture of its own a coordinate stays within the texture's size (256 pixels for the
// largest glow), which puts that limit at about 1,450 x 1,450 pixels. On a page grown to its full 4,096 rows
// a region may be drawn no larger than about 360 x 360 pixels, so only shapes up to MaxSharedSide are
// offered: they may be drawn at up to 2.8 times their size; larger ones are the ones drawn larger still (the
// wheel's 256-pixel waves grow to over 700 pixels).
class ShapeTextures {
  public:
    // The largest shape, in pixels a side, offered to the atlas page.
    static constexpr int MaxSharedSide = 128;

    TexturePtr Disc(int diameter);
    TexturePtr Ring(int diameter, float thickness);
    TexturePtr RoundedRect(int width, int height, float radius);
    // A small rounded square as a nine-slice picture: draws a rounded panel of any size
    // (Image::Type::Sliced).
    Sprite RoundedPanel(float radius);
    // White at the centre fading smoothly to nothing at the rim.
    TexturePtr Glow(int diameter);
    // A star with its first point up; innerRatio is the inner radius over the outer.
    TexturePtr Star(int diameter, int points = 5, float innerRatio = 0.5f);
    TexturePtr Coin(int diameter);
    // Pointed at the top and bottom.
    TexturePtr Leaf(int width, int height);
    // Round at the bottom, pointed at the top.
    TexturePtr Drop(int width, int height);
    // Puffs of different sizes on a flat base.
    TexturePtr Cloud(int width, int height);
    // A thin rim around a faint body, with a bright spot towards the top left.
    TexturePtr Bubble(int diameter);
    // A bar with round ends, opaque at the left end and fading to nothing at the right (light trails,
    // rain streaks).
    TexturePtr Streak(int width, int height);
    // A copy of `texture` with every pixel multiplied by `tint`: coloured versions of the white shapes.
    TexturePtr Tinted(const TexturePtr& texture, Color tint);

    // A texture painted by `paint`, called with each pixel centre relative to the texture centre (pixels, y
    // up); it returns the pixel's colour with straight alpha.
    static TexturePtr Paint(int width, int height, std::string name,
                            const std::function<Color(Vector2)>& paint);
    // A white shape from its signed distance function.
    static TexturePtr Shape(int width, int height, std::string name,
                            const std::function<float(Vector2)>& sdf);

  private:
    using PaintFunction = std::function<Color(Vector2)>;
    using DistanceFunction = std::function<float(Vector2)>;

    // Painted on demand: the functions are kept, so they hold what they need by value.
    static TexturePtr Lazy(int width, int height, std::string name, PaintFunction paint);
    static TexturePtr LazyShape(int width, int height, std::string name, DistanceFunction sdf);
    // Whether a shape is offered to the shared atlas page or always drawn from a texture of its own.
    enum class Sharing { Page, Alone };
    TexturePtr Cached(const std::string& key, const std::function<TexturePtr()>& make,
                      Sharing sharing = Sharing::Page);
    // A white rounded box; `kind` starts its cache key, so a panel and a rounded rectangle of the same size
    // are shared differently.
    TexturePtr RoundedBox(const std::string& kind, int width, int height, float radius, Sharing sharing);

    std::unordered_map<std::string, TexturePtr> cache;
};

}  // namespace engine
