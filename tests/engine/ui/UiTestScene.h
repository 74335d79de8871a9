#pragma once

#include <string>

#include "engine/core/DrawData.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

// A scene with one canvas on a display of the given size, and small builders for the objects the UI tests
// use. Positions are reference units from the canvas centre.
struct UiTestScene {
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
    engine::DrawData draw;

    explicit UiTestScene(int width = 1080, int height = 1920) {
        scene.GetDisplay().SetSize(width, height);
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    engine::GameObject& Object(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                               engine::GameObject* parent = nullptr) {
        auto& o = scene.CreateObject(name, parent ? parent : canvas);
        o.Transform().SetAnchoredPosition(position);
        o.Transform().SetSizeDelta(size);
        return o;
    }

    engine::Image& Box(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                       engine::GameObject* parent = nullptr) {
        return Object(name, position, size, parent).AddComponent<engine::Image>();
    }

    void Frame() { scene.Frame(1.0f / 60, &draw); }

    engine::CanvasRenderer& Renderer() { return scene.Service<engine::CanvasRenderer>(); }
    engine::EventSystem& Events() { return scene.Service<engine::EventSystem>(); }

    // Screen pixels of a point given in reference units from the canvas centre.
    engine::Vector2 Screen(engine::Vector2 reference) {
        return canvas->Transform().TransformPoint(reference);
    }
};
