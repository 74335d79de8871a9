#include "engine/sdl/SdlGlContext.h"

#include <array>
#include <string>

namespace engine {

void SdlGlContext::PrepareWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is opaque; a framebuffer without alpha keeps a compositing desktop from showing through.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

std::unique_ptr<SdlGlContext> SdlGlContext::Create(SDL_Window* window, LogLevel level) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Write(level, std::string("[Window] Cannot create an OpenGL ES 3 context: ") + SDL_GetError());
        return nullptr;
    }
    auto made = std::make_unique<SdlGlContext>(Token{}, window, context);
    if (!made->renderer) {
        return nullptr;
    }
    return made;
}

SdlGlContext::SdlGlContext(Token, SDL_Window* window, SDL_GLContext context)
    : window(window), context(context) {
    // The frame loop keeps the pace; waiting for the display on every swap would add to its wait.
    SDL_GL_SetSwapInterval(0);
    renderer = GlRenderer::Create([window] {
        GlRenderer::Size size;
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
        return size;
    });
}

SdlGlContext::~SdlGlContext() {
    // The renderer deletes its buffers and textures in its own context.
    SDL_GL_MakeCurrent(window, context);
    renderer.reset();
    SDL_GL_DeleteContext(context);
}

GlRenderer& SdlGlContext::Renderer() {
    // Nothing to do when it is current already, as it is unless another window drew in between.
    SDL_GL_MakeCurrent(window, context);
    return *renderer;
}

bool SdlGlContext::Emulated() const {
    const auto* gpu = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return gpu && EmulatedGpu(gpu);
}

bool SdlGlContext::EmulatedGpu(std::string_view gpuName) {
    constexpr std::array<std::string_view, 4> Emulators{"llvmpipe", "softpipe", "swrast",
                                                        "Software Rasterizer"};
    for (std::string_view emulator : Emulators) {
        if (gpuName.find(emulator) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

void SdlGlContext::Swap() {
    SDL_GL_SwapWindow(window);
}

}  // namespace engine
