/*
 * Builds a fixed UI scene for benchmarks to draw, change and measure. The constructor adds panels,
 * rows, icons and labels through Add, which counts them, and stops at TreeSize objects. It then
 * runs frames into draw, so a benchmark can use the draw data without stepping the scene itself.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"

namespace bench {

constexpr int TreeSize = 2000;

// A 1080 x 1920 screen of 2,000 UI objects: panels of rows, each row a rounded background, an icon and a
// label.
struct UiTree {
    engine::Scene scene;
    engine::DrawData draw;
    engine::GameObject* content = nullptr;
    // Points at components that live in scene, in creation order; rows have no entry of their own.
    std::vector<engine::Graphic*> graphics;
    int objects = 0;

    UiTree() {
        scene.GetDisplay().SetSize(1080, 1920);
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        content = &scene.CreateObject("Content", &canvas);
        content->Transform().SetSizeDelta({1000, 1800});
        auto& shapes = scene.Service<engine::ShapeTextures>();
        engine::Sprite panel = shapes.RoundedPanel(24);
        engine::TexturePtr disc = shapes.Disc(64);
        // Canvas and Content were created without Add, so they are counted here.
        objects = 2;
        for (int p = 0; objects < TreeSize; ++p) {
            // Panels repeat ten heights, from y -800 to 730, so panel 10 lies over panel 0.
            auto& panelObject =
                Add("panel" + std::to_string(p), content, {0, float(p % 10) * 170 - 800}, {980, 160});
            auto& bg = panelObject.AddComponent<engine::Image>();
            bg.SetSprite(panel);
            bg.SetType(engine::Image::Type::Sliced);
            graphics.push_back(&bg);
            for (int r = 0; r < 8 && objects < TreeSize; ++r) {
                auto& row = Add("row", &panelObject, {float(r) * 120 - 420, 0}, {110, 140});
                // A full panel takes 25 objects, so the limit falls inside panel 79: its eighth
                // row uses up the count and gets no icon or label.
                if (objects < TreeSize) {
                    auto& icon = Add("icon", &row, {0, 30}, {64, 64}).AddComponent<engine::Image>();
                    icon.SetTexture(disc);
                    graphics.push_back(&icon);
                }
                if (objects < TreeSize) {
                    auto& label = Add("label", &row, {0, -40}, {110, 50}).AddComponent<engine::Text>();
                    label.SetFontSize(28);
                    label.SetText("Lv " + std::to_string(r + p * 8));
                    graphics.push_back(&label);
                }
            }
        }
        scene.Frame(1.0f / 60, &draw);
        scene.Frame(1.0f / 60, &draw);
    }

    engine::GameObject& Add(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                            engine::Vector2 size) {
        auto& o = scene.CreateObject(name, parent);
        o.Transform().SetAnchoredPosition(position);
        o.Transform().SetSizeDelta(size);
        ++objects;
        return o;
    }
};

}  // namespace bench
