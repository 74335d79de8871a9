/*
 * Creates the scene's basic interface parts in code: child objects, labels, pictures, panels and
 * buttons. Child makes the object, Stretched and Placed lay it out, and the other helpers add a
 * component to an object they are given or, for buttons, put all of this together. Parts are
 * created deaf to presses, and the button builders switch that back on for their face alone.
 * Textures and the icon font come from the scene's services, so these must be registered before
 * the helpers that use them are called.
 */
#include "scene/SceneKit.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace scene {

using engine::GameObject;

engine::ShapeTextures& SceneKit::Shapes(GameObject& object) {
    return object.GetScene().Service<engine::ShapeTextures>();
}

GameObject& SceneKit::Child(GameObject& parent, const char* name) {
    return parent.GetScene().CreateObject(name, &parent);
}

GameObject& SceneKit::Stretched(GameObject& parent, const char* name) {
    GameObject& child = Child(parent, name);
    child.Transform().Stretch();
    return child;
}

GameObject& SceneKit::Placed(GameObject& parent, const char* name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size) {
    GameObject& child = Child(parent, name);
    auto& t = child.Transform();
    // With both anchors on one point, the size delta is the object's real size and the position is
    // measured from that point. Anchor {1, 1} with position {-76, -76} thus lies 76 in from the
    // parent's right and upper edges.
    t.SetAnchors(anchor, anchor);
    t.SetAnchoredPosition(position);
    t.SetSizeDelta(size);
    return child;
}

engine::Text& SceneKit::Label(GameObject& object, std::string text, int size, engine::Color color, bool bold,
                              engine::TextAnchor alignment) {
    auto& label = object.AddComponent<engine::Text>();
    Style(label, std::move(text), size, color, bold, alignment);
    return label;
}

// Works on a label that already exists as well, but replaces its text, size, style, alignment and
// colour together and turns off its presses.
void SceneKit::Style(engine::Text& label, std::string text, int size, engine::Color color, bool bold,
                     engine::TextAnchor alignment) {
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetFontStyle(bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal);
    label.SetAlignment(alignment);
    label.SetColor(color);
    label.SetRaycastTarget(false);
}

engine::Text& SceneKit::Caption(GameObject& object, std::string text, int size, engine::Color color,
                                bool bold) {
    engine::Text& label = Label(object, std::move(text), size, color, bold);
    // The text may run past its box instead of wrapping, so a caption stays on one line even in a
    // narrow object.
    label.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    return label;
}

engine::Text& SceneKit::Icon(GameObject& object, const char* glyph, int size, engine::Color color) {
    engine::Text& icon = Caption(object, glyph, size, color, false);
    // Set after Caption because the glyphs belong to the icon font; in the label's usual font they
    // would not show as icons.
    icon.SetFont(object.GetScene().Service<engine::FontLibrary>().Get("FontAwesome"));
    return icon;
}

engine::Image& SceneKit::Picture(GameObject& object, engine::TexturePtr texture, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetTexture(std::move(texture));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& SceneKit::Panel(GameObject& object, engine::Color color, float radius) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(Shapes(object).RoundedPanel(radius));
    // Slicing stretches only the middle of the sprite, so the corners keep their radius whatever
    // the object's size.
    image.SetType(engine::Image::Type::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& SceneKit::Badge(GameObject& object, float radius, engine::Color color) {
    engine::Image& face = Panel(object, color, radius);
    // The rim is a child, because the object already carries the face's image. Only the face is
    // returned, so recolouring the result leaves the rim as it is.
    auto& rim = Stretched(object, "Rim").AddComponent<engine::Image>();
    rim.SetSprite(Shapes(object).RoundedRim(radius, BadgeRim));
    rim.SetType(engine::Image::Type::Sliced);
    rim.SetColor(BadgeRimColor);
    rim.SetRaycastTarget(false);
    return face;
}

engine::VerticalLayoutGroup& SceneKit::Column(GameObject& object, float spacing) {
    auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    // Children fill the column's width but keep their own height; height left over stays empty
    // instead of being shared out among them.
    column.SetChildForceExpandHeight(false);
    return column;
}

engine::Button& SceneKit::TextButton(GameObject& parent, const char* name, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size, engine::Color face,
                                     std::string text, engine::Color ink, int fontSize) {
    GameObject& root = Placed(parent, name, anchor, position, size);
    // A radius of half the height makes the ends full half circles: a button 140 high gets a
    // radius of 70.
    engine::Image& panel = Panel(root, face, size.y / 2);
    // Panel has just switched presses off; without this line the button would have no graphic that
    // takes them, since its label ignores them too.
    panel.SetRaycastTarget(true);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&panel);
    // ButtonLabel finds the text by this name, so the two must change together.
    GameObject& label = Stretched(root, "Label");
    Label(label, std::move(text), fontSize, ink, true);
    return button;
}

engine::Button& SceneKit::IconButton(GameObject& parent, const char* name, engine::Vector2 anchor,
                                     engine::Vector2 position, float side, const char* glyph,
                                     engine::Color face, engine::Color ink) {
    GameObject& root = Placed(parent, name, anchor, position, {side, side});
    engine::Image& disc = Picture(root, Shapes(root).Disc(int(side)), face);
    disc.SetRaycastTarget(true);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&disc);
    GameObject& icon = Stretched(root, "Icon");
    // The glyph takes a little under half of the disc, with the fraction cut off: a side of 126
    // gives 57.96 and so size 57.
    Icon(icon, glyph, int(side * 0.46f), ink);
    return button;
}

engine::Text& SceneKit::ButtonLabel(const engine::Button& button) {
    // Meant for buttons made by TextButton. One made by IconButton names its child "Icon" and has
    // no "Label" to find, and the result is dereferenced without a test.
    return *button.GetGameObject().Find("Label")->GetComponent<engine::Text>();
}

}  // namespace scene
