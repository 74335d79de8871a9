#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "GameSceneFixture.h"
#include "XvfbDisplay.h"
#include "engine/core/DrawData.h"
#include "engine/core/Log.h"
#include "engine/core/RgbaImage.h"
#include "engine/core/Texture.h"
#include "engine/gl/GlRenderer.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlSubsystem.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/soft/SoftOffscreen.h"
#include "game/Manager/GamePlayController.h"
#include "game/UI/ScreensManager.h"

namespace e2e {
namespace {

using engine::DrawData;
using engine::RgbaImage;
using engine::Texture;

constexpr int Width = 540;
constexpr int Height = 960;

// The GL renderer must show what the software path shows, but the two put an edge in its own place: the
// software path moves the edges of every rectangle to whole pixels and copies its texels as they are, where
// GL draws it where it is and filters its texels; the software path fills other triangles with the nearest
// texel, GL with filtered ones. So an edge may lie up to a pixel apart or be softer, and a magnified
// picture's texel borders differ. A pixel counts as different when it lies outside what the other picture
// shows around it (within one pixel) by more than `Tolerance` in a channel: a shifted or softened edge
// passes, a wrong colour, blend, clip, texture or row order does not.
constexpr int Tolerance = 8;

// Where two pictures of the same frame differ.
struct Difference {
    int largest = 0;        // the largest difference of one channel between the same pixels
    double shareExact = 0;  // the share of pixels that differ by more than the tolerance, pixel for pixel
    double shareNear = 0;   // the share that differs from every pixel around it in the other picture
    RgbaImage map;          // the latter pixels white, the others black
};

int Distance(const uint8_t* a, const uint8_t* b) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
        worst = std::max(worst, std::abs(int(a[c]) - int(b[c])));
    }
    return worst;
}

// Whether `from`'s pixel at (x, y) lies outside what `to` shows within one pixel of it: in some channel
// beyond the range of those pixels' values, by more than `Tolerance`.
bool Unmatched(const RgbaImage& from, const RgbaImage& to, int x, int y) {
    for (int c = 0; c < 3; ++c) {
        int low = 255, high = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(to.height - 1, y + 1); ++ny) {
            for (int nx = std::max(0, x - 1); nx <= std::min(to.width - 1, x + 1); ++nx) {
                low = std::min(low, int(to.At(nx, ny)[c]));
                high = std::max(high, int(to.At(nx, ny)[c]));
            }
        }
        const int value = from.At(x, y)[c];
        if (value < low - Tolerance || value > high + Tolerance) {
            return true;
        }
    }
    return false;
}

Difference Compare(const RgbaImage& gl, const RgbaImage& software) {
    Difference d;
    if (gl.width != software.width || gl.height != software.height) {
        ADD_FAILURE() << "GL drew " << gl.width << " x " << gl.height << ", software " << software.width
                      << " x " << software.height;
        return d;
    }
    int64_t exact = 0, near = 0;
    d.map = {gl.width, gl.height, std::vector<uint8_t>(gl.pixels.size(), 0)};
    for (int y = 0; y < gl.height; ++y) {
        for (int x = 0; x < gl.width; ++x) {
            const int distance = Distance(gl.At(x, y), software.At(x, y));
            d.largest = std::max(d.largest, distance);
            exact += distance > Tolerance;
            const bool unmatched =
                distance > Tolerance && (Unmatched(gl, software, x, y) || Unmatched(software, gl, x, y));
            near += unmatched;
            uint8_t* shown = d.map.pixels.data() + (static_cast<size_t>(y) * gl.width + x) * 4;
            std::fill(shown, shown + 3, unmatched ? 255 : 0);
            shown[3] = 255;
        }
    }
    const double all = double(gl.width) * gl.height;
    d.shareExact = double(exact) / all;
    d.shareNear = double(near) / all;
    return d;
}

// A picture of `width` x `height` with a colour and alpha that change across it, so scaling, filtering and
// blending all show.
std::shared_ptr<Texture> Gradient(int width, int height, Texture::Filter filter) {
    auto texture = std::make_shared<Texture>(width, height, "gradient");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool check = ((x / 4) + (y / 4)) % 2 == 0;
            texture->SetPixel(x, y, uint8_t(255 * x / (width - 1)), check ? 220 : 40,
                              uint8_t(255 * y / (height - 1)),
                              uint8_t(64 + 191 * (x + y) / (width + height - 2)));
        }
    }
    texture->SetFilter(filter);
    return texture;
}

// Builds draw data the way the canvas does: quads and triangles, each command its texture and clip.
class FrameBuilder {
  public:
    FrameBuilder() {
        frame.displayWidth = Width;
        frame.displayHeight = Height;
    }

    // A rectangle from (x0, y0) to (x1, y1), window pixels, showing the texture between (u0, v0) and (u1,
    // v1).
    FrameBuilder& Quad(const Texture* texture, float x0, float y0, float x1, float y1, uint32_t rgba,
                       engine::ClipRect clip = {}, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
        const int first = int(frame.vertices.size());
        const auto [r, g, b, a] = Channels(rgba);
        frame.vertices.push_back({x0, y0, r, g, b, a, u0, v0});
        frame.vertices.push_back({x1, y0, r, g, b, a, u1, v0});
        frame.vertices.push_back({x1, y1, r, g, b, a, u1, v1});
        frame.vertices.push_back({x0, y1, r, g, b, a, u0, v1});
        return Command(texture, clip, {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    // A triangle whose corners each have their own colour.
    FrameBuilder& Triangle(float x0, float y0, uint32_t c0, float x1, float y1, uint32_t c1, float x2,
                           float y2, uint32_t c2) {
        const int first = int(frame.vertices.size());
        for (const auto& [x, y, rgba] : {std::tuple{x0, y0, c0}, {x1, y1, c1}, {x2, y2, c2}}) {
            const auto [r, g, b, a] = Channels(rgba);
            frame.vertices.push_back({x, y, r, g, b, a, 0, 0});
        }
        return Command(nullptr, {}, {first, first + 1, first + 2});
    }
    FrameBuilder& Command(const Texture* texture, engine::ClipRect clip, std::initializer_list<int> indices) {
        frame.commands.push_back({texture, clip, int(frame.indices.size()), int(indices.size())});
        frame.indices.insert(frame.indices.end(), indices);
        return *this;
    }
    DrawData frame;

  private:
    static std::tuple<uint8_t, uint8_t, uint8_t, uint8_t> Channels(uint32_t rgba) {
        return {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
    }
};

// The GL renderer on Mesa's OpenGL ES 3 (llvmpipe, in a private Xvfb) against the software path that
// headless runs and windows without a GPU draw with, frame for frame. One window serves the whole suite:
// SDL's video stays open for the rest of the process once started.
class GlRendererTest : public GameSceneFixture {
  protected:
    static void SetUpTestSuite() {
        engine::Log::SetEchoToStderr(false);
        if (!XvfbDisplay::ToolsAvailable()) {
            skipReason = "Xvfb or xdotool not installed";
            return;
        }
        display = std::make_unique<XvfbDisplay>("800x1000x24");
        if (!display->Running()) {
            skipReason = "Xvfb did not start";
            return;
        }
        setenv("DISPLAY", display->Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // As in the other window tests: SDL's X11 and GL libraries stay loaded until the process ends, so the
        // leak checker can name them.
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        video = std::make_unique<engine::SdlSubsystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        window = engine::SdlWindow::Create("lw-gl", Width, Height, engine::RendererChoice::Gl);
        if (!window) {
            skipReason = std::string("no OpenGL ES 3 context on this display: ") + SDL_GetError();
        }
    }
    static void TearDownTestSuite() {
        window.reset();
        video.reset();
        display.reset();
    }

    void SetUp() override {
        if (!skipReason.empty()) {
            GTEST_SKIP() << skipReason;
        }
        ASSERT_EQ(window->PixelWidth(), Width);
        ASSERT_EQ(window->PixelHeight(), Height);
        software = engine::SoftOffscreen::Create(Width, Height);
        ASSERT_TRUE(software);
    }

    engine::Renderer& Gl() { return window->Renderer(); }

    // Draws `frame` through both renderers, keeps both pictures as PNGs for a person to look at, and
    // checks that they match.
    void ExpectSamePicture(const DrawData& frame, const std::string& name, double allowedShare) {
        Gl().Draw(frame);
        const RgbaImage gl = Gl().ReadPixels();
        window->Present();
        software->Renderer().Draw(frame);
        const RgbaImage soft = software->Renderer().ReadPixels();
        const auto dir = std::filesystem::path(LW_SCREENSHOT_DIR);
        engine::PngWriter::Write(dir / ("gl_" + name + ".png"), gl);
        engine::PngWriter::Write(dir / ("gl_" + name + "_software.png"), soft);
        const Difference d = Compare(gl, soft);
        engine::PngWriter::Write(dir / ("gl_" + name + "_difference.png"), d.map);
        std::cout << name << ": " << d.shareExact * 100 << "% of the pixels differ by more than " << Tolerance
                  << " (largest " << d.largest << "), " << d.shareNear * 100
                  << "% from every pixel around them\n";
        EXPECT_LE(d.shareNear, allowedShare) << name << " differs from the software path; see " << dir;
        RecordProperty(name + "_largest_difference", d.largest);
    }

    static inline std::unique_ptr<XvfbDisplay> display;
    static inline std::unique_ptr<engine::SdlSubsystem> video;
    static inline std::unique_ptr<engine::SdlWindow> window;
    static inline std::string skipReason;
    std::unique_ptr<engine::SoftOffscreen> software;
};

TEST_F(GlRendererTest, NamesTheGpuItDrawsWith) {
    EXPECT_TRUE(Gl().Name().starts_with("gl (")) << Gl().Name();
    EXPECT_TRUE(dynamic_cast<engine::GlRenderer*>(&Gl()));
}

// Mesa's GL under Xvfb is emulated on the CPU: left to itself a window draws in software, and says why.
TEST_F(GlRendererTest, AWindowOnAnEmulatedGpuDrawsInSoftwareUnlessGlIsAskedFor) {
    for (const auto choice : {engine::RendererChoice::Automatic, engine::RendererChoice::Software}) {
        auto other = engine::SdlWindow::Create("lw-gl-other", 100, 100, choice);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->Renderer().Name(), "pixman");
    }
    EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Info, "[Window] Not drawing with gl (llvmpipe"));
    EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Info, "a CPU emulates that GPU"));
}

TEST_F(GlRendererTest, ColoursBlendsTexturesAndClipsAsTheSoftwarePathDraws) {
    const auto linear = Gradient(32, 32, Texture::Filter::Linear);
    const auto point = Gradient(16, 16, Texture::Filter::Point);
    const auto pixelForPixel = Gradient(64, 48, Texture::Filter::Linear);
    FrameBuilder b;
    // A background, then vertex colours blended across a triangle, half transparent over it.
    b.Quad(nullptr, 0, 0, Width, Height, 0x203050ff)
        .Triangle(20, 20, 0xff0000ff, 500, 60, 0x00ff0080, 120, 400, 0x0000ffc0)
        // Pictures drawn at their own size, scaled up with and without filtering, tinted and faded, mirrored
        // (at their own size: the software path fills a mirrored picture from its nearest texels, where GL
        // filters them).
        .Quad(pixelForPixel.get(), 300, 420, 364, 468, 0xffffffff)
        .Quad(linear.get(), 40, 440, 264, 664, 0xffffffff)
        .Quad(point.get(), 300, 500, 460, 660, 0xffffffff)
        .Quad(linear.get(), 40, 700, 200, 860, 0xff8040a0)
        .Quad(linear.get(), 240, 700, 272, 732, 0xffffffff, {}, 1, 0, 0, 1)
        .Quad(linear.get(), 300, 700, 332, 732, 0xffffffff, {}, 0, 1, 1, 0)
        // A clip that cuts a picture and a colour in half; GL counts its rows from the bottom.
        .Quad(linear.get(), 400, 100, 528, 228, 0xffffffff, {true, 400, 100, 128, 64})
        .Quad(nullptr, 400, 250, 528, 378, 0xffff00ff, {true, 464, 250, 64, 128})
        // Neighbours with one texture and clip go as one call.
        .Quad(point.get(), 420, 700, 480, 760, 0xffffffff)
        .Quad(point.get(), 470, 780, 530, 840, 0x80ff80ff);
    ExpectSamePicture(b.frame, "shapes", 0.001);
}

TEST_F(GlRendererTest, BrokenCommandsAreSkippedAndTheRestDrawn) {
    FrameBuilder b;
    b.Quad(nullptr, 0, 0, Width, Height, 0x000000ff)
        .Quad(nullptr, 100, 100, 200, 200, 0xff0000ff)
        .Command(nullptr, {}, {0, 1, 999});             // names a vertex that is not there
    b.frame.commands.push_back({nullptr, {}, 3, 600});  // runs past the index list
    b.Quad(nullptr, 300, 300, 400, 400, 0x00ff00ff);
    Gl().Draw(b.frame);
    const RgbaImage gl = Gl().ReadPixels();
    EXPECT_EQ(gl.At(150, 150)[0], 255) << "the good command before the broken ones";
    EXPECT_EQ(gl.At(350, 350)[1], 255) << "the good command after them";
    EXPECT_EQ(gl.At(250, 250)[0], 0);
    EXPECT_TRUE(h->Logs().Contains("[Renderer] Cannot draw")) << "a broken command is reported";
}

TEST_F(GlRendererTest, ATextureLargerThanTheGpuTakesIsReportedAndLeftOut) {
    Gl();  // its context current
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    auto wide = std::make_shared<Texture>(largest + 1, 1, "too wide");
    wide->Fill(255, 255, 255, 255);
    FrameBuilder b;
    b.Quad(nullptr, 0, 0, Width, Height, 0x0000ffff)
        .Quad(wide.get(), 100, 100, 200, 200, 0xffffffff)
        .Quad(nullptr, 300, 300, 400, 400, 0x00ff00ff);
    Gl().Draw(b.frame);
    const RgbaImage gl = Gl().ReadPixels();
    EXPECT_EQ(gl.At(150, 150)[2], 255) << "the background shows where it would be";
    EXPECT_EQ(gl.At(350, 350)[1], 255) << "what follows is drawn";
    EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Error, "is larger than this GPU takes"));
}

TEST_F(GlRendererTest, OnlyAChangeRedrawsAndThenTheWholeFrame) {
    auto texture = std::make_shared<Texture>(8, 8, "changing");
    texture->Fill(255, 0, 0, 255);
    FrameBuilder b;
    b.Quad(nullptr, 0, 0, Width, Height, 0x000000ff).Quad(texture.get(), 10, 10, 90, 90, 0xffffffff);
    auto& gl = dynamic_cast<engine::GlRenderer&>(Gl());
    gl.Draw(b.frame);
    const int uploads = gl.Textures().Uploads();
    EXPECT_TRUE(gl.DrawChanges(b.frame).empty()) << "the same frame again draws nothing";

    // New pixels in the same texture: uploaded again, and the frame redrawn whole.
    texture->Fill(0, 0, 255, 255);
    texture->MarkChanged();
    const auto& drawn = gl.DrawChanges(b.frame);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front(), (engine::PixelRect{0, 0, Width, Height}));
    EXPECT_FALSE(gl.DrawnInPart());
    EXPECT_EQ(gl.Textures().Uploads(), uploads + 1);
    const RgbaImage picture = gl.ReadPixels();
    EXPECT_EQ(picture.At(50, 50)[0], 0);
    EXPECT_EQ(picture.At(50, 50)[2], 255);
    window->Present();

    // A texture no longer drawn is deleted after a while.
    FrameBuilder without;
    without.Quad(nullptr, 0, 0, Width, Height, 0x000000ff);
    for (int frame = 0; frame < 400; ++frame) {
        without.frame.vertices[0].r = uint8_t(frame % 2);  // a change each frame, so each one is drawn
        gl.DrawChanges(without.frame);
    }
    EXPECT_EQ(gl.Textures().Count(), 0u);
}

TEST_F(GlRendererTest, TheHomeScreenLooksAsInSoftware) {
    h->SetDisplaySize(Width, Height);
    Start();
    h->StepSeconds(2.0f);
    ExpectSamePicture(h->Render(), "home", 0.002);
}

TEST_F(GlRendererTest, AGameLevelLooksAsInSoftware) {
    h->SetDisplaySize(Width, Height);
    MarkGuidesDone();
    Start();
    ASSERT_TRUE(Ferlo::GamePlayController::Instance()->BeginLevel(3));
    Ferlo::ScreensManager::Instance()->ShowScreen("game");
    h->StepSeconds(2.0f);
    ExpectSamePicture(h->Render(), "level", 0.002);
}

}  // namespace
}  // namespace e2e
