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
// drawn on a canvas, each that the page takes is copied onto the page the scene's fonts use, so a shape and
// the text over it draw with one texture.
class ShapeTextures {
  public:
    TexturePtr Disc(int diameter);
    TexturePtr Ring(int diameter, float thickness);
    TexturePtr RoundedRect(int width, int height, float radius);
    // A small rounded square as a nine-slice picture: draws a rounded panel of any size
    // (Image::Type::Sliced).
    Sprite RoundedPanel(float radius);
    // The edge of RoundedPanel(radius) alone, `thickness` wide on its inside, nine-slice as well.
    Sprite RoundedRim(float radius, float thickness);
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
    TexturePtr Cached(const std::string& key, const std::function<TexturePtr()>& make);
    // A white rounded box; `kind` starts its cache key.
    TexturePtr RoundedBox(const std::string& kind, int width, int height, float radius);

    std::unordered_map<std::string, TexturePtr> cache;
};

}  // namespace engine
