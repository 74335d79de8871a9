/*
 * Puts a DayGiftManager object under the managers and fills its gift list: three coin entries that
 * share one texture from the scene's ShapeTextures service, and a star painted here from two
 * nested polygons.
 */
#include "scene/DailyGiftScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Sdf.h"
#include "engine/ui/ShapeTextures.h"
#include "game/Popup/DayGiftManager.h"

namespace scene {

namespace {

using engine::Color;
using engine::Vector2;

constexpr int PictureSide = 150;

// A five-pointed gold star with a lighter heart, painted (the plain star shape is white).
engine::TexturePtr GoldStar() {
    constexpr float Pi = 3.14159265f;
    // Half the side less two pixels, 75 - 2 = 73, so the tips and their soft edge stay inside the
    // picture.
    constexpr float Outer = PictureSide / 2.0f - 2;
    auto points = [](float outer, float inner) {
        std::vector<Vector2> v;
        for (int k = 0; k < 10; ++k) {
            // Ten corners a tenth of a turn apart, starting at (0, r): even ones are tips, odd
            // ones notches, so with tips at 73 the notches sit at 73 * 0.48 = 35.04.
            const float angle = Pi / 2 + float(k) * Pi / 5;
            const float r = k % 2 == 0 ? outer : inner;
            v.push_back({r * std::cos(angle), r * std::sin(angle)});
        }
        return v;
    };
    const std::vector<Vector2> star = points(Outer, Outer * 0.48f);
    const std::vector<Vector2> heart = points(Outer * 0.62f, Outer * 0.62f * 0.48f);
    const Color rim{0.85f, 0.55f, 0.08f, 1};
    const Color face{1.0f, 0.8f, 0.2f, 1};
    return engine::ShapeTextures::Paint(PictureSide, PictureSide, "gift-star", [=](Vector2 p) {
        Color c = rim.WithAlpha(engine::Sdf::Coverage(engine::Sdf::Polygon(p, star)));
        const float inner = engine::Sdf::Coverage(engine::Sdf::Polygon(p, heart));
        // Coverage 0 keeps the rim and 1 gives the face; values between blend the two into a
        // smooth edge.
        c = Color::Lerp(c, face, inner);
        c.a = std::max(c.a, inner);
        return c;
    });
}

}  // namespace

Ferlo::DayGiftManager& BuildDailyGift(engine::GameObject& managers) {
    auto& gifts =
        managers.GetScene().CreateObject("DayGiftManager", &managers).AddComponent<Ferlo::DayGiftManager>();
    const engine::TexturePtr coin = managers.GetScene().Service<engine::ShapeTextures>().Coin(PictureSide);
    gifts.showIfDebug = false;
    gifts.giftInfo = {
        {"coin", 20, coin},
        {"coin1", 50, coin},
        {"coin2", 100, coin},
        {"star", 1, GoldStar()},
    };
    return gifts;
}

}  // namespace scene
