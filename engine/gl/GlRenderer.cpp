#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

// The index buffer holds the frame's indices as they are.
static_assert(sizeof(int) == sizeof(GLuint));

std::unique_ptr<GlRenderer> GlRenderer::Create(SizeSource size) {
    auto program = GlProgram::Create();
    if (!program) {
        return nullptr;
    }
    return std::make_unique<GlRenderer>(std::move(size), std::move(program));
}

GlRenderer::GlRenderer(SizeSource size, std::unique_ptr<GlProgram> program)
    : size(std::move(size)), program(std::move(program)) {
    const auto* gpu = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    name = std::string("gl (") + (gpu ? gpu : "unknown") + ")";
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    constexpr GLsizei Stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(GlProgram::PositionAttribute);
    glVertexAttribPointer(GlProgram::PositionAttribute, 2, GL_FLOAT, GL_FALSE, Stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, x)));
    glEnableVertexAttribArray(GlProgram::ColourAttribute);
    glVertexAttribPointer(GlProgram::ColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, r)));
    glEnableVertexAttribArray(GlProgram::UvAttribute);
    glVertexAttribPointer(GlProgram::UvAttribute, 2, GL_FLOAT, GL_FALSE, Stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlRenderer::Draw(const DrawData& data) {
    damage.Invalidate();
    DrawChanges(data);
}

const std::vector<PixelRect>& GlRenderer::DrawChanges(const DrawData& data) {
    const PixelRect output{0, 0, OutputWidth(), OutputHeight()};
    // A frame made for another size than the framebuffer's cannot be compared pixel for pixel.
    if (output != PixelRect{0, 0, data.displayWidth, data.displayHeight}) {
        damage.Invalidate();
    }
    drawn.clear();
    if (damage.Update(data).empty()) {
        return drawn;
    }
    drawn.push_back(output);
    glViewport(0, 0, output.width, output.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Straight alpha, as SDL blends; the target's own alpha stays opaque, so a browser's page never shows
    // through the canvas.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquation(GL_FUNC_ADD);
    program->Use(output.width, output.height);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    Upload(data);
    DrawCommands(data, output);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    textures.EndFrame();
    return drawn;
}

void GlRenderer::Upload(const DrawData& data) {
    // Each frame's arrays replace the last ones whole; a new store lets the driver keep drawing from the old
    // one meanwhile.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(DrawVertex)),
                 data.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(int)),
                 data.indices.data(), GL_STREAM_DRAW);
}

void GlRenderer::DrawCommands(const DrawData& data, const PixelRect& output) {
    const auto& commands = data.commands;
    for (size_t c = 0; c < commands.size();) {
        const DrawCommand& command = commands[c];
        if (!Drawable(data, command)) {
            ++c;
            continue;
        }
        // Neighbours with the same texture and clip whose indices follow on are one call; a broken one
        // ends the run, so it costs only itself.
        int indexCount = command.indexCount;
        size_t next = c + 1;
        while (next < commands.size() && commands[next].texture == command.texture &&
               commands[next].clip == command.clip &&
               commands[next].firstIndex == command.firstIndex + indexCount &&
               Drawable(data, commands[next])) {
            indexCount += commands[next].indexCount;
            ++next;
        }
        c = next;
        const PixelRect area = command.clip.Limit(output);
        if (indexCount == 0 || area.Empty()) {
            continue;  // nothing to draw, or clipped away entirely
        }
        const GLuint texture = command.texture ? textures.Get(*command.texture) : textures.White();
        if (!texture) {
            continue;
        }
        if (command.clip.enabled) {
            // GL counts rows from the bottom.
            glEnable(GL_SCISSOR_TEST);
            glScissor(area.x, output.height - area.Bottom(), area.width, area.height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElements(
            GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(int)));
    }
}

bool GlRenderer::Drawable(const DrawData& data, const DrawCommand& command) {
    if (command.firstIndex < 0 || command.indexCount < 0 ||
        command.indexCount > static_cast<int>(data.indices.size()) - command.firstIndex) {
        drawErrors.Report("a draw command points past the index list");
        return false;
    }
    const int* indices = data.indices.data() + command.firstIndex;
    const int vertexCount = static_cast<int>(data.vertices.size());
    if (!std::all_of(indices, indices + command.indexCount,
                     [vertexCount](int i) { return i >= 0 && i < vertexCount; })) {
        drawErrors.Report("a draw command points past the vertex list");
        return false;
    }
    return true;
}

RgbaImage GlRenderer::ReadPixels() const {
    RgbaImage image;
    image.width = OutputWidth();
    image.height = OutputHeight();
    const size_t row = static_cast<size_t>(image.width) * 4;
    image.pixels.resize(row * static_cast<size_t>(image.height));
    // Only an error of the read itself counts; one an earlier call left behind would otherwise be taken
    // for it.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("[Renderer] Cannot read pixels: GL error " + std::to_string(error));
        return {};
    }
    // GL hands the rows over bottom first; pictures here run top to bottom.
    std::vector<uint8_t> swap(row);
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = image.pixels.data() + static_cast<size_t>(top) * row;
        uint8_t* b = image.pixels.data() + static_cast<size_t>(bottom) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return image;
}

}  // namespace engine
