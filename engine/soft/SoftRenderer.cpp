/*
 * Turns a frame of draw data into pixels on a surface that still shows the frame before, touching
 * only what changed. DrawChanges drives it: Attach wraps the surface, Settled makes a copy with
 * quad corners rounded as they will be drawn, and the rectangles the damage tracker finds from
 * that copy become `region`. These are filled black, then DrawCommands walks the commands in order
 * with `clipped` as the limit of each, sending axis-aligned quads to DrawQuad and runs of other
 * triangles to SoftTriangles. The caches end their frame last, after the drawing that uses their
 * pictures.
 */
#include "engine/soft/SoftRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

pixman_box32_t Box(const PixelRect& r) {
    return {r.x, r.y, r.Right(), r.Bottom()};
}

// Within a thousandth of a texel: drawn pixel for pixel.
bool Whole(float value) {
    return std::fabs(value - std::round(value)) < 1e-3f;
}

}  // namespace

// Both regions must be initialised before any pixman call takes them: DrawChanges releases
// `region` each time before it fills it anew, the first time included.
SoftRenderer::SoftRenderer(SurfaceSource source) : source(std::move(source)) {
    pixman_region32_init(&region);
    pixman_region32_init(&clipped);
}

SoftRenderer::~SoftRenderer() {
    pixman_region32_fini(&region);
    pixman_region32_fini(&clipped);
}

// Pixel pointer, size, stride and format are compared together, so a change in any of them wraps
// the surface again. If pixman refuses to make the image, `target` stays null while `surface` is
// already set; the test for a null target makes the next frame try again.
bool SoftRenderer::Attach() {
    const SoftSurface now = source();
    if (!now.pixels || now.width <= 0 || now.height <= 0) {
        target.reset();
        surface = {};
        return false;
    }
    if (now != surface || !target) {
        // New pixels show nothing drawn yet.
        target.reset(pixman_image_create_bits(now.format, now.width, now.height,
                                              static_cast<uint32_t*>(now.pixels), now.stride));
        surface = now;
        damage.Invalidate();
    }
    return target != nullptr;
}

void SoftRenderer::Draw(const DrawData& data) {
    damage.Invalidate();
    DrawChanges(data);
}

const std::vector<PixelRect>& SoftRenderer::DrawChanges(const DrawData& data) {
    drawn.clear();
    inPart = false;
    if (!Attach()) {
        drawErrors.Report("there is no surface to draw into");
        return drawn;
    }
    const PixelRect output{0, 0, surface.width, surface.height};
    // A frame made for another size than the target's cannot be compared pixel for pixel.
    const bool fits = output == PixelRect{0, 0, data.displayWidth, data.displayHeight};
    if (!fits) {
        damage.Invalidate();
    }
    drawn = damage.Update(Settled(data));
    // Rectangles found for another display size do not fit this surface, so one rectangle over the
    // whole output replaces them. An empty result stays empty: nothing is drawn.
    if (!drawn.empty() && (!fits || damage.WholeDisplay())) {
        drawn.assign(1, output);
    }
    inPart = !drawn.empty() && drawn.front() != output;
    if (!drawn.empty()) {
        boxes.clear();
        for (const PixelRect& r : drawn) {
            boxes.push_back(Box(PixelRect::Intersection(r, output)));
        }
        // Initialising from rectangles overwrites the region without freeing it, so what the last
        // frame left is released first.
        pixman_region32_fini(&region);
        pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
        const pixman_color_t black{0, 0, 0, 0xffff};
        // Filling honours the target's clip, so none may be set here. The black is needed because
        // the old frame is still in these pixels and translucent commands would blend with it.
        pixman_image_set_clip_region32(target.get(), nullptr);
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target.get(), &black, static_cast<int>(boxes.size()),
                                boxes.data());
        // Drawn from the original data, not the settled copy: DrawQuad rounds the edges itself by
        // the same rule, and the other triangles keep their fractions.
        DrawCommands(data);
        pixman_image_set_clip_region32(target.get(), nullptr);
    }
    // Textures of commands left as they were are still on screen: they stay converted.
    for (const DrawCommand& command : data.commands) {
        if (command.texture) {
            textures.Get(*command.texture);
        }
    }
    textures.EndFrame();
    scaledPictures.EndFrame();
    constexpr size_t MostSolids = 512;
    // Cleared only after the last composite, since DrawQuad works with pointers this map owns.
    // Changing tints would otherwise add entries without end.
    if (solids.size() > MostSolids) {
        solids.clear();
    }
    return drawn;
}

// Vertices are marked in one pass and rounded in a second because they can be shared: one that
// both a quad and a loose triangle use must not move. Commands with bad indices are passed over
// here; DrawCommands reports them.
const DrawData& SoftRenderer::Settled(const DrawData& data) {
    settled.displayWidth = data.displayWidth;
    settled.displayHeight = data.displayHeight;
    settled.vertices.assign(data.vertices.begin(), data.vertices.end());
    settled.indices.assign(data.indices.begin(), data.indices.end());
    settled.commands.assign(data.commands.begin(), data.commands.end());
    // Which vertices only corners of axis-aligned quads use, found as DrawCommands finds the quads.
    enum Use : uint8_t { Unused, Corner, Other };
    uses.assign(data.vertices.size(), Unused);
    const int indexTotal = static_cast<int>(data.indices.size());
    const int vertexCount = static_cast<int>(data.vertices.size());
    for (const DrawCommand& command : data.commands) {
        if (command.firstIndex < 0 || command.indexCount <= 0 ||
            command.indexCount > indexTotal - command.firstIndex) {
            continue;
        }
        const int* indices = data.indices.data() + command.firstIndex;
        if (std::any_of(indices, indices + command.indexCount,
                        [vertexCount](int i) { return i < 0 || i >= vertexCount; })) {
            continue;
        }
        AxisQuad quad;
        // This walk must split the indices just as DrawCommands does, six for a quad and three
        // otherwise, or corners would be rounded here that are not rounded when drawn.
        for (int i = 0; i + 3 <= command.indexCount;) {
            const bool isQuad =
                i + 6 <= command.indexCount && AxisQuad::Find(data.vertices.data(), indices + i, quad);
            const int count = isQuad ? 6 : 3;
            for (int k = i; k < i + count; ++k) {
                uint8_t& use = uses[static_cast<size_t>(indices[k])];
                use = isQuad && use != Other ? Corner : Other;
            }
            i += count;
        }
    }
    // Such a corner is drawn on the pixel boundary nearest it, so it is compared there: a quad drifting by
    // fractions of a pixel changes no pixel until its edges cross into the next one.
    for (size_t v = 0; v < uses.size(); ++v) {
        if (uses[v] == Corner) {
            // The same rule as `snap` in DrawQuad, and the two must agree. A corner moving from
            // 10.3 to 10.45 gives 10 both times, ceil(9.8) and ceil(9.95), so it is no change; at
            // 10.6 it gives 11.
            settled.vertices[v].x = std::ceil(settled.vertices[v].x - 0.5f);
            settled.vertices[v].y = std::ceil(settled.vertices[v].y - 0.5f);
        }
    }
    return settled;
}

void SoftRenderer::DrawCommands(const DrawData& data) {
    const int indexTotal = static_cast<int>(data.indices.size());
    const int vertexCount = static_cast<int>(data.vertices.size());
    for (const DrawCommand& command : data.commands) {
        if (command.indexCount <= 0) {
            continue;
        }
        // Written as a subtraction because firstIndex + indexCount could overflow.
        if (command.firstIndex < 0 || command.indexCount > indexTotal - command.firstIndex) {
            drawErrors.Report("a draw command points past the index list");
            continue;
        }
        const int* indices = data.indices.data() + command.firstIndex;
        if (std::any_of(indices, indices + command.indexCount,
                        [vertexCount](int i) { return i < 0 || i >= vertexCount; })) {
            drawErrors.Report("a draw command points past the vertex list");
            continue;
        }
        if (command.clip.enabled) {
            // A negative size becomes zero before the cast, which would make it a huge unsigned
            // one. An enabled clip without area empties the region, and the command is skipped.
            pixman_region32_intersect_rect(&clipped, &region, command.clip.x, command.clip.y,
                                           static_cast<unsigned>(std::max(command.clip.width, 0)),
                                           static_cast<unsigned>(std::max(command.clip.height, 0)));
        } else {
            pixman_region32_copy(&clipped, &region);
        }
        if (!pixman_region32_not_empty(&clipped)) {
            continue;
        }
        const SoftTextureCache::Picture* picture = command.texture ? textures.Get(*command.texture) : nullptr;
        // Further down a null picture means an untextured shape, so a texture without a picture
        // stops here instead of being filled with plain colour.
        if (command.texture && !picture) {
            continue;
        }
        pixman_image_set_clip_region32(target.get(), &clipped);
        const pixman_box32_t* extents = pixman_region32_extents(&clipped);
        const PixelRect area{extents->x1, extents->y1, extents->x2 - extents->x1, extents->y2 - extents->y1};
        const DrawVertex* vertices = data.vertices.data();
        int pending = -1;  // the first of the triangles not drawn yet
        // Draws the triangles collected so far, up to index `end`, before a quad goes over them,
        // which keeps the order of the command. With a triangle, a quad and a triangle in 12
        // indices, it draws indices 0 to 2, then DrawQuad takes 3 to 8, and the last call draws 9
        // to 11.
        const auto drawPending = [&](int end) {
            if (pending >= 0) {
                triangles.Draw(target.get(), picture, vertices, indices + pending, end - pending, area);
                pending = -1;
            }
        };
        int i = 0;
        for (AxisQuad quad; i + 3 <= command.indexCount;) {
            if (i + 6 <= command.indexCount && AxisQuad::Find(vertices, indices + i, quad)) {
                drawPending(i);
                DrawQuad(quad, picture);
                i += 6;
            } else {
                pending = pending < 0 ? i : pending;
                i += 3;
            }
        }
        drawPending(i);
    }
}

void SoftRenderer::DrawQuad(const AxisQuad& quad, const SoftTextureCache::Picture* picture) {
    const DrawVertex& colour = quad.colour;
    if (colour.a == 0) {
        return;
    }
    // Each edge goes to the pixel boundary nearest it, as a triangle's pixels are those whose centres it
    // covers: quads that meet at a fraction of a pixel still meet.
    const auto snap = [](float edge) {
        // The clamp keeps the conversion to int in range, and also the differences taken for width
        // and height. An edge at 10.5 goes to 10, so a quad from 10.6 to 11.4 becomes 11 to 11 and
        // is not drawn.
        return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), -1e8f, 1e8f));
    };
    const int left = snap(quad.left), top = snap(quad.top), right = snap(quad.right),
              bottom = snap(quad.bottom);
    if (left >= right || top >= bottom) {
        return;  // covers no pixel's centre
    }
    pixman_box32_t box{left, top, right, bottom};
    if (pixman_region32_contains_rectangle(&clipped, &box) == PIXMAN_REGION_OUT) {
        return;
    }
    const int width = right - left, height = bottom - top;
    if (!picture) {
        if (colour.a == 255) {
            const pixman_color_t fill = PremultipliedColour(colour.r, colour.g, colour.b, 255);
            pixman_image_fill_boxes(PIXMAN_OP_SRC, target.get(), &fill, 1, &box);
        } else {
            pixman_image_composite32(PIXMAN_OP_OVER, SolidImage(colour), nullptr, target.get(), 0, 0, 0, 0,
                                     left, top, width, height);
        }
        return;
    }
    // The texels the quad shows, and whether they land pixel for pixel.
    const float sLeft = quad.uLeft * float(picture->width), sRight = quad.uRight * float(picture->width);
    const float tTop = quad.vTop * float(picture->height), tBottom = quad.vBottom * float(picture->height);
    // With a picture 64 texels wide, u from 0.25 to 0.5 is texels 16 to 32; on 16 pixels that is a
    // plain copy from column 16. A mirrored quad has a negative texel span, so it is never exact.
    const bool exact = std::fabs(sRight - sLeft - float(width)) < 1e-3f &&
                       std::fabs(tBottom - tTop - float(height)) < 1e-3f && Whole(sLeft) && Whole(tTop);
    const bool untinted = colour.r == 255 && colour.g == 255 && colour.b == 255;
    // White texels (with what a filter reads beside them) are drawn from the alpha alone: the colour
    // through it is the cheapest thing to composite.
    picture = &picture->For(static_cast<int>(std::floor(std::min(sLeft, sRight))) - 1,
                            static_cast<int>(std::floor(std::min(tTop, tBottom))) - 1,
                            static_cast<int>(std::ceil(std::max(sLeft, sRight))) + 1,
                            static_cast<int>(std::ceil(std::max(tTop, tBottom))) + 1);
    pixman_image_t* image = picture->image;
    int sourceX = 0, sourceY = 0;
    bool transformed = false;
    if (exact) {
        sourceX = static_cast<int>(std::lround(sLeft));
        sourceY = static_cast<int>(std::lround(tTop));
    } else if (pixman_image_t* scaled =
                   scaledPictures.Get(*picture, {sLeft, sRight, tTop, tBottom, width, height})) {
        image = scaled;
    } else {
        pixman_f_transform f{};
        // Maps pixels counted from the quad's corner to texels, which is why the source offset
        // stays 0. Texels 16 to 48 over 64 pixels give a step of 0.5, so the first pixel's centre,
        // 0.5, reads at 16.25. A mirrored quad gets a negative step.
        f.m[0][0] = (double(sRight) - sLeft) / width;
        f.m[0][2] = sLeft;
        f.m[1][1] = (double(tBottom) - tTop) / height;
        f.m[1][2] = tTop;
        f.m[2][2] = 1;
        pixman_transform_t transform;
        if (!pixman_transform_from_pixman_f_transform(&transform, &f)) {
            return;
        }
        pixman_image_set_transform(image, &transform);
        transformed = true;
    }
    if (picture->alphaOnly) {
        // A white picture tinted is the colour through the picture's alpha.
        pixman_image_composite32(PIXMAN_OP_OVER, SolidImage(colour), image, target.get(), 0, 0, sourceX,
                                 sourceY, left, top, width, height);
    } else if (untinted && colour.a == 255) {
        // SRC skips blending, which is right only where every texel is opaque.
        pixman_image_composite32(picture->opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, image, nullptr,
                                 target.get(), sourceX, sourceY, 0, 0, left, top, width, height);
    } else if (untinted) {
        // A colour that only fades needs only its alpha.
        DrawVertex fade = colour;
        // The mask is read for its alpha alone, so clearing the colour lets equal fades share one
        // entry in `solids`.
        fade.r = fade.g = fade.b = 0;
        pixman_image_composite32(PIXMAN_OP_OVER, image, SolidImage(fade), target.get(), sourceX, sourceY, 0,
                                 0, left, top, width, height);
    } else {
        TintedComposite{sourceX, sourceY, 0, 0, left, top, width, height}.Run(image, SolidImage(colour),
                                                                              target.get());
    }
    if (transformed) {
        // The image belongs to the texture cache, and a transform left on it would distort the
        // next quad copied from it.
        pixman_image_set_transform(image, nullptr);
    }
}

// Red is the key's top byte and alpha its lowest: 255, 0, 0 at alpha 128 is 0xFF000080. The map
// keeps ownership, so the pointer is good until DrawChanges clears the map.
pixman_image_t* SoftRenderer::SolidImage(const DrawVertex& colour) {
    const uint32_t key =
        uint32_t(colour.r) << 24 | uint32_t(colour.g) << 16 | uint32_t(colour.b) << 8 | colour.a;
    PixmanImage& image = solids[key];
    if (!image) {
        const pixman_color_t premultiplied = PremultipliedColour(colour.r, colour.g, colour.b, colour.a);
        image.reset(pixman_image_create_solid_fill(&premultiplied));
    }
    return image.get();
}

RgbaImage SoftRenderer::ReadPixels() const {
    RgbaImage image;
    if (!target) {
        return image;
    }
    image.width = surface.width;
    image.height = surface.height;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Bytes R, G, B, A in memory, whatever the host's byte order.
    constexpr pixman_format_code_t Rgba =
        std::endian::native == std::endian::little ? PIXMAN_a8b8g8r8 : PIXMAN_r8g8b8a8;
    // Wraps the result's own memory, so the composite below converts from the surface's format
    // straight into `image.pixels`.
    PixmanImage out(pixman_image_create_bits(
        Rgba, image.width, image.height, reinterpret_cast<uint32_t*>(image.pixels.data()), image.width * 4));
    pixman_image_composite32(PIXMAN_OP_SRC, target.get(), nullptr, out.get(), 0, 0, 0, 0, 0, 0, image.width,
                             image.height);
    return image;
}

}  // namespace engine
