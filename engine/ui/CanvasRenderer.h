#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {

class Canvas;
class Graphic;
class Scene;
struct UiWalkState;

// Turns the canvases of a scene into draw data. At the start of a frame it fits root canvases to the display;
// after layout it rebuilds dirty meshes and, only when something visible changed, the whole frame's draw
// data: each root canvas in sorting order, each tree in hierarchy order, skipping inactive objects and
// graphics under fully transparent groups, with consecutive meshes of the same texture and clip rectangle
// merged into one command. A frame in which nothing changed copies the previous draw data and allocates
// nothing.
class CanvasRenderer : public SceneSystem {
  public:
    explicit CanvasRenderer(Scene& scene);

    int Order() const override { return 200; }
    void Tick(FramePhase phase) override;
    void Draw(DrawData& out) override;

    // How often the draw data has been rebuilt (steady frames do not add to it).
    uint64_t RebuildCount() const { return rebuildCount; }
    // The draw data of the last rebuild.
    const DrawData& Cached() const { return cache; }

  private:
    void Rebuild();
    void RebuildPass();
    void Append(Graphic& graphic, const UiWalkState& state);
    void PlaceOnAtlas(const Texture& texture);

    Scene& scene;
    DrawData cache;
    std::vector<Canvas*> canvases;
    UiComponentKinds kinds;
    uint64_t builtVersion = 0;
    int builtWidth = -1;
    int builtHeight = -1;
    uint64_t rebuildCount = 0;
};

}  // namespace engine
