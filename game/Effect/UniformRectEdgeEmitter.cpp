/*
 * Walks the perimeter of the effect's rectangle in equal steps, emitting and logging a particle at
 * each stop. Start reads the size, and PointOnEdge turns each distance into a point relative to
 * the centre.
 */
#include "game/Effect/UniformRectEdgeEmitter.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace Ferlo {

namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

std::string Point(engine::Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", double(p.x), double(p.y));
    return text;
}

}  // namespace

// Takes off the sides already passed until the distance falls within one. With w 4, h 2 and d 5,
// the top uses up 4 and the last 1 runs down the right side, giving (2, 0).
engine::Vector2 UniformRectEdgeEmitter::PointOnEdge(float w, float h, float d) {
    if (d < w) {
        return {d - w / 2, h / 2};
    }
    if (d - w < h) {
        return {w / 2, h / 2 - (d - w)};
    }
    const float e = d - w - h;
    if (e < w) {
        return {w / 2 - e, -h / 2};
    }
    return {-w / 2, e - w - h / 2};
}

void UniformRectEdgeEmitter::Start() {
    engine::Log::Info("Starting particle emission...");
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system) {
        return;
    }
    // Every object here has a rectangle, so the effect's size is always its rectangle's.
    const engine::RectTransform& rect = system->Transform();
    rectWidth = rect.Width();
    rectHeight = rect.Height();
    engine::Log::Info("RectTransform detected. Width: " + Number(rectWidth) +
                      ", Height: " + Number(rectHeight));

    const float perimeter = 2 * (rectWidth + rectHeight);
    engine::Log::Info("Starting to emit " + std::to_string(totalParticles) +
                      " particles around the perimeter: " + Number(perimeter));
    for (int i = 0; i < totalParticles; ++i) {
        // Dividing by the count, not the count less one, keeps the last particle off the first
        // one's corner: 80 particles on a perimeter of 400 stop at 395.
        const float distance = perimeter * float(i) / float(totalParticles);
        const engine::Vector2 at = PointOnEdge(rectWidth, rectHeight, distance);
        engine::Log::Info("Emitting particle " + std::to_string(i + 1) + " at position " + Point(at));
        engine::Log::Info("Particle emitted at " + Point(at));
        system->Emit(at, engine::Color::White(), 0.1f);
    }
}

}  // namespace Ferlo
