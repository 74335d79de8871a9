#include "engine/core/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Texture.h"

namespace engine {

namespace {

// Beyond this share of the display, one pass over everything is cheaper than several over parts.
constexpr int64_t WholeDisplayShare = 2;  // as in: more than half

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return std::memcmp(&a, &b, sizeof(DrawVertex)) == 0;
}

}  // namespace

const std::vector<PixelRect>& DamageTracker::Update(const DrawData& frame) {
    const bool sizeChanged = frame.displayWidth != width || frame.displayHeight != height;
    width = frame.displayWidth;
    height = frame.displayHeight;
    current.clear();
    for (const DrawCommand& command : frame.commands) {
        Command& c = current.emplace_back();
        if (command.texture) {
            c.textureId = command.texture->Id();
            c.textureVersion = command.texture->Version();
        }
        c.clip = command.clip;
        c.firstIndex = command.firstIndex;
        c.indexCount = command.indexCount;
        c.inRange = Measure(frame, command, c.bounds);
    }
    regions.clear();
    if (!valid || sizeChanged) {
        regions.push_back(Display());
    } else {
        Compare(frame);
    }
    int64_t damaged = 0;
    for (const PixelRect& r : regions) {
        damaged += r.Area();
    }
    if (damaged * WholeDisplayShare > Display().Area()) {
        regions.assign(1, Display());
    }
    Keep(frame);
    return regions;
}

void DamageTracker::Compare(const DrawData& frame) {
    // Both lists in drawing order; where they part, the nearest point where they meet again is sought a
    // little way ahead, so a command that appears or goes damages itself, not every command after it.
    constexpr size_t LookAhead = 16;
    size_t was = 0, now = 0;
    while (was < previous.size() && now < current.size()) {
        if (Same(previous[was], frame, current[now])) {
            ++was;
            ++now;
            continue;
        }
        size_t skipWas = 1, skipNow = 1;  // one changed command, when they meet nowhere near
        for (size_t d = 1; d <= LookAhead; ++d) {
            const auto meets = [&](size_t a, size_t b) {
                return was + a < previous.size() && now + b < current.size() &&
                       Same(previous[was + a], frame, current[now + b]);
            };
            if (meets(d, d)) {
                skipWas = skipNow = d;
            } else if (meets(d, 0)) {
                skipWas = d;
                skipNow = 0;
            } else if (meets(0, d)) {
                skipWas = 0;
                skipNow = d;
            } else {
                continue;
            }
            break;
        }
        // A command changed in place (the same texture, clip and number of triangles: particles, a line
        // that follows the finger) damages only the triangles that changed.
        for (; skipWas > 0 && skipNow > 0 && Comparable(previous[was], current[now]); --skipWas, --skipNow) {
            AddChangedTriangles(frame, previous[was++], current[now++]);
        }
        for (; skipWas > 0; --skipWas) {
            Add(previous[was++].bounds);
        }
        for (; skipNow > 0; --skipNow) {
            Add(current[now++].bounds);
        }
    }
    for (; was < previous.size(); ++was) {
        Add(previous[was].bounds);
    }
    for (; now < current.size(); ++now) {
        Add(current[now].bounds);
    }
}

bool DamageTracker::Measure(const DrawData& frame, const DrawCommand& command, PixelRect& bounds) const {
    const PixelRect display = Display();
    bounds = display;  // the backend reports a broken command; nothing can be said of where it lands
    const int indexTotal = static_cast<int>(frame.indices.size());
    if (command.indexCount <= 0) {
        bounds = {};
        return true;
    }
    if (command.firstIndex < 0 || command.indexCount > indexTotal - command.firstIndex) {
        return false;
    }
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    bool visible = false;
    for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
        const int index = frame.indices[static_cast<size_t>(i)];
        if (index < 0 || index >= static_cast<int>(frame.vertices.size())) {
            return false;
        }
        const DrawVertex& v = frame.vertices[static_cast<size_t>(index)];
        visible = visible || v.a != 0;
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    if (!visible) {
        bounds = {};  // wholly transparent: it changes no pixel wherever it is
        return true;
    }
    bounds = Bounds(left, top, right, bottom, command.clip);
    return true;
}

bool DamageTracker::Same(const Command& was, const DrawData& frame, const Command& now) const {
    if (was.textureId != now.textureId || was.textureVersion != now.textureVersion || was.clip != now.clip ||
        was.indexCount != now.indexCount || was.bounds != now.bounds || !was.inRange || !now.inRange) {
        return false;
    }
    for (int i = 0; i < now.indexCount; ++i) {
        const DrawVertex& a =
            previousVertices[static_cast<size_t>(previousIndices[static_cast<size_t>(was.firstIndex + i)])];
        const DrawVertex& b =
            frame.vertices[static_cast<size_t>(frame.indices[static_cast<size_t>(now.firstIndex + i)])];
        if (!SameVertex(a, b)) {
            return false;
        }
    }
    return true;
}

bool DamageTracker::Comparable(const Command& was, const Command& now) {
    return was.textureId == now.textureId && was.textureVersion == now.textureVersion &&
           was.clip == now.clip && was.indexCount == now.indexCount && was.indexCount % 3 == 0 &&
           was.inRange && now.inRange;
}

void DamageTracker::AddChangedTriangles(const DrawData& frame, const Command& was, const Command& now) {
    const auto vertexOf = [](const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                             int i) {
        return &vertices[static_cast<size_t>(indices[static_cast<size_t>(i)])];
    };
    for (int i = 0; i < now.indexCount; i += 3) {
        const DrawVertex* before[3];
        const DrawVertex* after[3];
        bool same = true;
        for (int k = 0; k < 3; ++k) {
            before[k] = vertexOf(previousVertices, previousIndices, was.firstIndex + i + k);
            after[k] = vertexOf(frame.vertices, frame.indices, now.firstIndex + i + k);
            same = same && SameVertex(*before[k], *after[k]);
        }
        if (!same) {
            Add(TriangleBounds(before, was.clip));
            Add(TriangleBounds(after, now.clip));
        }
    }
}

PixelRect DamageTracker::TriangleBounds(const DrawVertex* const* corners, const ClipRect& clip) const {
    if (corners[0]->a == 0 && corners[1]->a == 0 && corners[2]->a == 0) {
        return {};  // wholly transparent
    }
    float left = corners[0]->x, right = left, top = corners[0]->y, bottom = top;
    for (int k = 1; k < 3; ++k) {
        left = std::min(left, corners[k]->x);
        right = std::max(right, corners[k]->x);
        top = std::min(top, corners[k]->y);
        bottom = std::max(bottom, corners[k]->y);
    }
    return Bounds(left, top, right, bottom, clip);
}

PixelRect DamageTracker::Bounds(float left, float top, float right, float bottom,
                                const ClipRect& clip) const {
    if (!(left <= right && top <= bottom)) {
        return Display();  // not a number somewhere: the display, to be safe
    }
    // A pixel of margin on each side: edges are filtered and rounded into the pixels next to them.
    const auto clampToInt = [](float value) { return static_cast<int>(std::clamp(value, -1e9f, 1e9f)); };
    const int x0 = clampToInt(std::floor(left)) - 1, y0 = clampToInt(std::floor(top)) - 1;
    const int x1 = clampToInt(std::ceil(right)) + 1, y1 = clampToInt(std::ceil(bottom)) + 1;
    return clip.Limit(PixelRect::Intersection({x0, y0, x1 - x0, y1 - y0}, Display()));
}

void DamageTracker::Add(PixelRect rect) {
    if (rect.Empty()) {
        return;
    }
    // Overlapping regions become one, so no pixel is drawn twice in a frame.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < regions.size(); ++i) {
            if (!PixelRect::Intersection(regions[i], rect).Empty()) {
                rect = PixelRect::Union(regions[i], rect);
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    if (regions.size() == MaxRegions) {
        // Join the region whose union with this one adds the least area.
        size_t best = 0;
        int64_t bestGrowth = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < regions.size(); ++i) {
            const int64_t growth =
                PixelRect::Union(regions[i], rect).Area() - regions[i].Area() - rect.Area();
            if (growth < bestGrowth) {
                bestGrowth = growth;
                best = i;
            }
        }
        rect = PixelRect::Union(regions[best], rect);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(best));
        Add(rect);  // the joined region may now overlap another
        return;
    }
    regions.push_back(rect);
}

void DamageTracker::Keep(const DrawData& frame) {
    previous.swap(current);
    previousVertices.assign(frame.vertices.begin(), frame.vertices.end());
    previousIndices.assign(frame.indices.begin(), frame.indices.end());
    valid = true;
}

}  // namespace engine
