/*
 * Flattens the UI trees into one cached list of vertices, indices and commands, which Draw copies
 * out. The input phase fits the canvases; the layout phase rebuilds the cache if the scene's
 * visual version or the display size differs from the last build. In a rebuild, each graphic
 * visited passes through Append, which reuses the vertices kept in the graphic's own draw cache
 * while nothing they depend on has changed.
 */
#include "engine/ui/CanvasRenderer.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextureAtlas.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {

namespace {

ClipRect ToWindowClip(const UiWalkState& state, int displayHeight) {
    ClipRect clip;
    if (!state.clipped) {
        return clip;
    }
    clip.enabled = true;
    // Edges are rounded rather than sizes, so neighbouring clips still meet: 0 to 10.4 and 10.4 to
    // 20.8 become 0 to 10 and 10 to 21.
    int x0 = int(std::lround(state.clip.XMin()));
    int x1 = int(std::lround(state.clip.XMax()));
    // UI space has its origin at the bottom, the window at the top, so YMax becomes the top edge.
    // At display height 1000, a clip from 200 to 500 gets top 500 and bottom 800.
    int top = int(std::lround(float(displayHeight) - state.clip.YMax()));
    int bottom = int(std::lround(float(displayHeight) - state.clip.YMin()));
    clip.x = x0;
    clip.y = top;
    clip.width = x1 - x0;
    clip.height = bottom - top;
    return clip;
}

// Answers 0 while the scene has no font library. Rebuild only compares two answers, so the value
// itself has no meaning.
uint64_t AtlasGeneration(const Scene& scene) {
    const FontLibrary* fonts = scene.FindService<FontLibrary>();
    return fonts ? fonts->AtlasGeneration() : 0;
}

}  // namespace

CanvasRenderer::CanvasRenderer(Scene& scene) : scene(scene) {}

void CanvasRenderer::Tick(FramePhase phase) {
    if (phase == FramePhase::Input) {
        Canvas::CollectRootCanvases(scene, canvases);
        for (Canvas* canvas : canvases) {
            // Comes before the event system's turn in this phase, so hit tests use rectangles
            // fitted to the current display.
            canvas->Refresh();
        }
        return;
    }
    if (phase != FramePhase::Layout) {
        return;
    }
    const Display& display = scene.GetDisplay();
    if (scene.VisualVersion() == builtVersion && display.Width() == builtWidth &&
        display.Height() == builtHeight) {
        return;
    }
    Rebuild();
}

void CanvasRenderer::Rebuild() {
    // Building a text may add glyphs to an atlas and resize it, which moves the glyphs of texts already built
    // in this pass; they notice and are built again in the next pass.
    for (int pass = 0; pass < 3; ++pass) {
        uint64_t atlasBefore = AtlasGeneration(scene);
        RebuildPass();
        if (AtlasGeneration(scene) == atlasBefore) {
            break;
        }
    }
    // Read after the passes, so a change marked while building does not cause another rebuild in
    // the next frame.
    builtVersion = scene.VisualVersion();
    builtWidth = scene.GetDisplay().Width();
    builtHeight = scene.GetDisplay().Height();
    ++rebuildCount;
}

void CanvasRenderer::RebuildPass() {
    cache.Clear();
    // Set before the walk, because Append takes the display height from the cache.
    cache.displayWidth = scene.GetDisplay().Width();
    cache.displayHeight = scene.GetDisplay().Height();
    // Collected again, since canvases may have been switched on or off since the input phase.
    Canvas::CollectRootCanvases(scene, canvases);
    auto visit = [this](Graphic& graphic, const UiWalkState& state) { Append(graphic, state); };
    for (Canvas* canvas : canvases) {
        WalkUiTree(canvas->GetGameObject(), UiWalkState{}, kinds, visit);
    }
}

void CanvasRenderer::Append(Graphic& graphic, const UiWalkState& state) {
    // Tested before the mesh is rebuilt, so a hidden graphic stays dirty and costs nothing until
    // it shows.
    if (state.alpha <= 0) {
        return;
    }
    graphic.RebuildIfDirty();
    const VertexHelper& mesh = graphic.Mesh();
    if (mesh.CurrentIndexCount() == 0) {
        return;
    }
    const RectTransform& transform = graphic.Transform();
    int displayHeight = cache.displayHeight;
    // A texture on an atlas page is drawn from the page: its coordinates are mapped onto its part of it.
    const Texture* texture = graphic.MainTexture();
    if (texture && texture->OfferedToAtlas()) {
        PlaceOnAtlas(*texture);
    }
    const Texture* page = texture ? texture->Page() : nullptr;
    const uint32_t textureId = texture ? texture->Id() : 0;
    const int pageHeight = page ? page->Height() : 0;
    Graphic::DrawCache& dc = graphic.drawCache;
    // Everything the finished vertices depend on is compared here. The page height counts because
    // a page that grows changes the v coordinates of textures already on it. The clip is left out,
    // as it belongs to the command.
    if (dc.transformVersion != transform.Version() || dc.meshVersion != graphic.MeshVersion() ||
        dc.alpha != state.alpha || dc.displayHeight != displayHeight || dc.textureId != textureId ||
        dc.pageHeight != pageHeight) {
        const Matrix2D m = transform.LocalToWorld();
        const auto& local = mesh.Vertices();
        const float height = float(displayHeight);
        const float alpha = state.alpha;
        // Without a page the coordinates pass unchanged. A texture 64 high at PageY 128 on a page
        // 512 high gets scale 0.125 and offset 0.25; once the page is 1024 high, these become
        // 0.0625 and 0.125.
        float scaleU = 1, scaleV = 1, offsetU = 0, offsetV = 0;
        if (page) {
            scaleU = float(texture->Width()) / float(page->Width());
            scaleV = float(texture->Height()) / float(page->Height());
            offsetU = float(texture->PageX()) / float(page->Width());
            offsetV = float(texture->PageY()) / float(page->Height());
        }
        dc.vertices.resize(local.size());
        DrawVertex* out = dc.vertices.data();
        for (size_t i = 0; i < local.size(); ++i) {
            const UIVertex& v = local[i];
            Vector2 p = m.MultiplyPoint(v.position.XY());
            // The cast cuts off the fraction, so adding 0.5 rounds: 255 at alpha 0.5 gives 128.
            uint8_t a = alpha >= 1 ? v.color.a : uint8_t(float(v.color.a) * alpha + 0.5f);
            out[i] = {p.x,
                      height - p.y,
                      v.color.r,
                      v.color.g,
                      v.color.b,
                      a,
                      v.uv.x * scaleU + offsetU,
                      v.uv.y * scaleV + offsetV};
        }
        dc.transformVersion = transform.Version();
        dc.meshVersion = graphic.MeshVersion();
        dc.alpha = state.alpha;
        dc.displayHeight = displayHeight;
        dc.textureId = textureId;
        dc.pageHeight = pageHeight;
    }
    // Swapped only after the comparison above, which needs the texture's own id. From here on,
    // different textures on one page count as the same and can share a command.
    if (page) {
        texture = page;
    }

    // Mesh indices start at 0 for each graphic, so they are moved past the vertices already
    // cached: after 4 vertices, 0, 1, 2 become 4, 5, 6.
    int base = int(cache.vertices.size());
    int firstIndex = int(cache.indices.size());
    cache.vertices.insert(cache.vertices.end(), dc.vertices.begin(), dc.vertices.end());
    for (int i : mesh.Indices()) {
        cache.indices.push_back(base + i);
    }
    ClipRect clip = ToWindowClip(state, displayHeight);
    // Only the last command may be extended, since joining an earlier one would change the drawing
    // order: textures A, B, A need three commands.
    if (!cache.commands.empty() && cache.commands.back().texture == texture &&
        cache.commands.back().clip == clip) {
        cache.commands.back().indexCount += mesh.CurrentIndexCount();
    } else {
        cache.commands.push_back({texture, clip, firstIndex, mesh.CurrentIndexCount()});
    }
}

void CanvasRenderer::PlaceOnAtlas(const Texture& texture) {
    // Placed when first drawn, so art that is never shown is never painted. The page may grow, which the
    // rebuild notices as a new atlas generation.
    if (scene.Service<FontLibrary>().SharedAtlas()->Add(texture)) {
        texture.ReleasePixels();  // the page holds them, and they can be painted again
    } else {
        // The texture is then drawn on its own and not tried again at each rebuild.
        texture.WithdrawAtlasOffer();
    }
}

void CanvasRenderer::Draw(DrawData& out) {
    int vertexBase = int(out.vertices.size());
    int indexBase = int(out.indices.size());
    out.vertices.insert(out.vertices.end(), cache.vertices.begin(), cache.vertices.end());
    // Behind data that is already in the output, indices must be shifted: after 100 vertices,
    // index 3 becomes 103.
    if (vertexBase == 0) {
        out.indices.insert(out.indices.end(), cache.indices.begin(), cache.indices.end());
    } else {
        for (int i : cache.indices) {
            out.indices.push_back(vertexBase + i);
        }
    }
    // Each command is copied, so the shift does not reach the cache, which later frames draw
    // again.
    for (DrawCommand command : cache.commands) {
        command.firstIndex += indexBase;
        out.commands.push_back(command);
    }
}

}  // namespace engine
