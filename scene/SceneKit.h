#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Image;
class ShapeTextures;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace scene {

// The building blocks every builder of the scene uses: placed rectangles, labels, icons, pictures, rounded
// panels and buttons, and the look of the screens around the puzzle.
class SceneKit {
  public:
    // Colours of the screens around the puzzle (text contrast at least 4.5:1 on its background).
    static constexpr engine::Color Ink{0.14f, 0.16f, 0.23f, 1};
    static constexpr engine::Color SoftInk{0.28f, 0.31f, 0.4f, 1};
    static constexpr engine::Color PanelFace{1, 1, 1, 0.96f};
    // Dialogs hide what lies under them completely.
    static constexpr engine::Color PopupFace{0.98f, 0.98f, 0.97f, 1};
    static constexpr engine::Color Action{0.13f, 0.36f, 0.72f, 1};
    static constexpr engine::Color DarkBadge{0.1f, 0.12f, 0.2f, 0.78f};
    // The rim of a dark badge: 3:1 against the lightest and the darkest background.
    static constexpr engine::Color BadgeRimColor{1, 1, 1, 0.8f};
    static constexpr float BadgeRim = 5;
    static constexpr engine::Color Backdrop{0.02f, 0.03f, 0.08f, 0.66f};
    static constexpr engine::Color Track{0.86f, 0.88f, 0.93f, 1};
    static constexpr engine::Color Gold{1, 0.8f, 0.25f, 1};

    // Icon font code points (UTF-8).
    static constexpr const char* BackGlyph = "\xEF\x81\x93";      // chevron-left
    static constexpr const char* SettingsGlyph = "\xEF\x80\x93";  // cog
    static constexpr const char* BookGlyph = "\xEF\x80\xAD";      // book
    static constexpr const char* LockGlyph = "\xEF\x80\xA3";      // lock
    static constexpr const char* CheckGlyph = "\xEF\x80\x8C";     // check
    static constexpr const char* PlayGlyph = "\xEF\x81\x8B";      // play
    static constexpr const char* StarGlyph = "\xEF\x80\x85";      // star
    static constexpr const char* CloseGlyph = "\xEF\x80\x8D";     // times
    static constexpr const char* HeartGlyph = "\xEF\x80\x84";     // heart

    // Anchors: the parent's centre and the middle of its lower edge.
    static constexpr engine::Vector2 Centre{0.5f, 0.5f};
    static constexpr engine::Vector2 BottomCentre{0.5f, 0};

    static engine::ShapeTextures& Shapes(engine::GameObject& object);

    static engine::GameObject& Child(engine::GameObject& parent, const char* name);
    static engine::GameObject& Stretched(engine::GameObject& parent, const char* name);
    // Anchored at `anchor` of the parent (a fraction of it), its centre `position` away from there.
    static engine::GameObject& Placed(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size);

    static engine::Text& Label(engine::GameObject& object, std::string text, int size, engine::Color color,
                               bool bold, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A text of any kind (a label, or a graphic derived from one) given a label's look.
    static void Style(engine::Text& label, std::string text, int size, engine::Color color, bool bold,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A label kept on one line: it runs past its rectangle rather than wrapping (letters, prices, counts).
    static engine::Text& Caption(engine::GameObject& object, std::string text, int size, engine::Color color,
                                 bool bold);
    static engine::Text& Icon(engine::GameObject& object, const char* glyph, int size, engine::Color color);
    static engine::Image& Picture(engine::GameObject& object, engine::TexturePtr texture,
                                  engine::Color color);
    // A rounded rectangle of any size; `radius` in reference units. It takes no presses.
    // A picture that takes no presses; `texture` null draws a plain rectangle of `color`.
    static engine::Image& Panel(engine::GameObject& object, engine::Color color, float radius);
    // A dark badge straight on the background (a counter): a light rim keeps its edge plain against a dark
    // sky as against a light one.
    static engine::Image& Badge(engine::GameObject& object, float radius, engine::Color face = DarkBadge);

    // A vertical layout on `object` whose rows take its whole width at their preferred heights.
    static engine::VerticalLayoutGroup& Column(engine::GameObject& object, float spacing);

    // A rounded button with a centred label (child "Label"); the face takes the presses.
    static engine::Button& TextButton(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size, engine::Color face,
                                      std::string text, engine::Color ink, int fontSize);
    // A round button with an icon.
    static engine::Button& IconButton(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                      engine::Vector2 position, float side, const char* glyph,
                                      engine::Color face, engine::Color ink);
    static engine::Text& ButtonLabel(const engine::Button& button);
};

}  // namespace scene
