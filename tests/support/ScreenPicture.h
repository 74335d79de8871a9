#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>

#include "engine/core/DrawData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RgbaImage.h"
#include "engine/sdl/PngWriter.h"
#include "engine/soft/SoftOffscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace testsupport {

// One frame drawn by the software renderer the way the game draws it, and what a player's eye would tell
// about it. Places are screen points (pixels, origin bottom left, y up, as the harness uses them) or
// objects, whose rectangle comes from their rect transform, so the checks follow the layout.
class ScreenPicture {
  public:
    struct Rgb {
        int r = 0, g = 0, b = 0;

        static Rgb Of(engine::Color c) {
            auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            return {channel(c.r), channel(c.g), channel(c.b)};
        }
        int Brightness() const { return (r + g + b) / 3; }
    };

    explicit ScreenPicture(const engine::DrawData& frame) {
        auto target = engine::SoftOffscreen::Create(frame.displayWidth, frame.displayHeight);
        if (!target) {
            ADD_FAILURE() << "no software renderer for a " << frame.displayWidth << " x "
                          << frame.displayHeight << " picture";
            return;
        }
        target->Renderer().Draw(frame);
        image = target->Renderer().ReadPixels();
    }

    // Kept as a PNG for a person to look at.
    bool Save(const std::filesystem::path& path) const { return engine::PngWriter::Write(path, image); }
    const engine::RgbaImage& Image() const { return image; }

    Rgb At(engine::Vector2 screen) const {
        const int x = int(std::floor(screen.x));
        const int y = image.height - 1 - int(std::floor(screen.y));
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            ADD_FAILURE() << "(" << screen.x << ", " << screen.y << ") is off the picture";
            return {};
        }
        return Pixel(x, y);
    }
    // The point at (fx, fy) of the object's rectangle: (0, 0) its bottom left corner, (1, 1) its top right.
    static engine::Vector2 PointIn(const engine::GameObject& object, float fx, float fy) {
        const engine::RectTransform& t = object.Transform();
        const engine::Rect& r = t.GetRect();
        return t.TransformPoint({r.x + r.width * fx, r.y + r.height * fy});
    }
    Rgb At(const engine::GameObject& object, float fx = 0.5f, float fy = 0.5f) const {
        return At(PointIn(object, fx, fy));
    }

    // The share (0 to 1) of the pixels inside the object's rectangle on screen that `pick` holds for; 0 for
    // a rectangle that is off the picture or has no size.
    float Share(const engine::GameObject& object, const std::function<bool(Rgb)>& pick) const {
        const Area area = AreaOf(object);
        int picked = 0;
        for (int y = area.y0; y < area.y1; ++y) {
            for (int x = area.x0; x < area.x1; ++x) {
                picked += pick(Pixel(x, y)) ? 1 : 0;
            }
        }
        return area.Size() > 0 ? float(picked) / float(area.Size()) : 0.0f;
    }
    // The share of places where `pick` holds in one of the two objects' rectangles and not in the other,
    // the rectangles laid over each other by their top left corners: how much two marks differ in shape.
    float Unlike(const engine::GameObject& a, const engine::GameObject& b,
                 const std::function<bool(Rgb)>& pick) const {
        const Area one = AreaOf(a);
        const Area other = AreaOf(b);
        const int width = std::min(one.x1 - one.x0, other.x1 - other.x0);
        const int height = std::min(one.y1 - one.y0, other.y1 - other.y0);
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                differing +=
                    pick(Pixel(one.x0 + x, one.y0 + y)) != pick(Pixel(other.x0 + x, other.y0 + y)) ? 1 : 0;
            }
        }
        return width > 0 && height > 0 ? float(differing) / float(width * height) : 0.0f;
    }

    // A button: its face in its own colour below the label (the graphic it tints, or its own), and the
    // label's `ink` on it.
    void ExpectButton(const engine::GameObject& button, const engine::GameObject& label,
                      bool (*ink)(Rgb)) const {
        const auto* control = button.GetComponent<engine::Button>();
        const engine::Graphic* graphic =
            control ? control->TargetGraphic() : button.GetComponent<engine::Graphic>();
        ASSERT_NE(graphic, nullptr) << button.Name();
        // Beside the label, inside the rounded end where no light sweeps over it. A translucent face lets
        // some of what is under it through.
        const Rgb face = At(button, 0.06f, 0.5f);
        const int seeThrough = int((1 - graphic->Color().a) * 255);
        EXPECT_TRUE(Near(face, Rgb::Of(graphic->Color()), 12 + seeThrough)) << button.Name() << ": " << face;
        EXPECT_GT(Share(label, ink), 0.01f) << button.Name() << " shows no label";
    }
    // A line in `colour` from a to b; a spark or a glow drifting over some of it is no fault.
    void ExpectLine(engine::Vector2 a, engine::Vector2 b, Rgb colour) const {
        int on = 0;
        for (int k = 1; k <= 9; ++k) {
            on += LooksLike(At(engine::Vector2::Lerp(a, b, float(k) / 10)), colour) ? 1 : 0;
        }
        EXPECT_GE(on, 4) << "a line in " << colour << " from (" << a.x << ", " << a.y << ") to (" << b.x
                         << ", " << b.y << ")";
    }
    // A popup drawn over what `before` showed: its panel's face on top, and everything at the `outside`
    // points dimmed.
    void ExpectPopupOver(const ScreenPicture& before, const engine::GameObject& panel,
                         std::initializer_list<engine::Vector2> outside) const {
        const engine::Vector2 face = PointIn(panel, 0.04f, 0.5f);
        EXPECT_GT(At(face).Brightness(), 220) << "the panel's face: " << At(face);
        EXPECT_FALSE(Near(At(face), before.At(face), 8)) << "no panel over " << before.At(face);
        for (engine::Vector2 point : outside) {
            const Rgb was = before.At(point);
            const Rgb now = At(point);
            EXPECT_LT(now.Brightness(), was.Brightness() * 3 / 4)
                << "not dimmed at (" << point.x << ", " << point.y << "): " << was << " -> " << now;
        }
    }

    static bool Near(Rgb a, Rgb b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // `c` shows `colour`, perhaps lightened by a translucent white glow or darkened by a dimming layer
    // over it: the same strongest channel, and at least half of the colour's saturation left. A grey or
    // white face under a missing coloured thing fails it.
    static bool LooksLike(Rgb c, Rgb colour) {
        auto strongest = [](Rgb v) { return v.r >= v.g && v.r >= v.b ? 0 : v.g >= v.b ? 1 : 2; };
        auto saturation = [](Rgb v) { return std::max({v.r, v.g, v.b}) - std::min({v.r, v.g, v.b}); };
        return strongest(c) == strongest(colour) && 2 * saturation(c) >= saturation(colour);
    }
    // The white of letters on filled cells, buttons and pills.
    static bool White(Rgb c) { return std::min({c.r, c.g, c.b}) > 225; }
    // The colour of filled discs, bars and buttons, unlike the white, grey and dark of faces and ink.
    static bool Coloured(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80; }
    // The dark ink of letters and icons on light discs and panels.
    static bool Dark(Rgb c) { return std::max({c.r, c.g, c.b}) < 110; }

  private:
    // Image pixels, rows from the top, half open.
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int Size() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
    };
    Area AreaOf(const engine::GameObject& object) const {
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (engine::Vector2 corner : object.Transform().GetWorldCorners()) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
        return {std::max(0, int(std::ceil(left))), std::max(0, image.height - int(std::floor(top))),
                std::min(image.width, int(std::floor(right))),
                std::min(image.height, image.height - int(std::ceil(bottom)))};
    }
    Rgb Pixel(int x, int y) const {
        const uint8_t* p = image.At(x, y);
        return {p[0], p[1], p[2]};
    }

    engine::RgbaImage image;
};

inline std::ostream& operator<<(std::ostream& out, ScreenPicture::Rgb c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

}  // namespace testsupport
