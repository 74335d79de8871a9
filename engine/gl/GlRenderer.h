#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DamageTracker.h"
#include "engine/core/DrawData.h"
#include "engine/core/DrawErrorLog.h"
#include "engine/core/PixelRect.h"
#include "engine/core/Renderer.h"
#include "engine/core/RgbaImage.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextureCache.h"

namespace engine {

// Draws the engine's draw data with OpenGL ES 3 (WebGL 2 in a browser) into the current context's default
// framebuffer: the frame's vertices and indices go up in one buffer each, then one draw call per run of
// commands with the same texture and clip rectangle, alpha-blended as SDL blends (straight alpha), so both
// paths give the same picture. What the framebuffer shows is lost once presented, so any change redraws the
// whole frame.
//
// It knows nothing of windows: whoever made the context keeps it current while the renderer is used and
// destroyed, and tells it the framebuffer's size.
class GlRenderer : public Renderer {
  public:
    // The framebuffer's size in pixels, asked for on every frame (a window's changes as it is resized).
    struct Size {
        int width = 0;
        int height = 0;
    };
    using SizeSource = std::function<Size()>;

    // Null and a log line when the context cannot run the renderer's shaders.
    static std::unique_ptr<GlRenderer> Create(SizeSource size);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const DrawData& data) override;
    const std::vector<PixelRect>& DrawChanges(const DrawData& data) override;
    void Invalidate() override { damage.Invalidate(); }
    const std::vector<PixelRect>& Drawn() const override { return drawn; }
    bool DrawnInPart() const override { return false; }
    RgbaImage ReadPixels() const override;
    int OutputWidth() const override { return size().width; }
    int OutputHeight() const override { return size().height; }
    // "gl (" and the driver's name for the GPU ")".
    std::string_view Name() const override { return name; }
    const GlTextureCache& Textures() const { return textures; }

    GlRenderer(SizeSource size, std::unique_ptr<GlProgram> program);

  private:
    void Upload(const DrawData& data);
    void DrawCommands(const DrawData& data, const PixelRect& output);
    // Whether `command`'s indices are all in the index list and each names a vertex (reported once when
    // not): WebGL refuses a draw that reaches past its buffers, and a desktop driver may read anything there.
    bool Drawable(const DrawData& data, const DrawCommand& command);

    SizeSource size;
    std::unique_ptr<GlProgram> program;
    GlTextureCache textures;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    DamageTracker damage;
    std::vector<PixelRect> drawn;
    std::string name;
    DrawErrorLog drawErrors;
};

}  // namespace engine
