/*
 * Draws lists of triangles, textured or not, by gathering neighbours in the list that can be drawn
 * together and compositing each group at once. Draw collects triangles into `group` while they
 * agree on being flat, on their flat colour and on their texture mapping; when one differs, Flush
 * draws the group and a new one starts. Flush limits the work to GroupBounds, then draws flat
 * groups through a coverage mask made by pixman and others from colours that Shade computes per
 * pixel. Target, texture, bounds and group are members set by Draw for its helpers, so they mean
 * something only during a call.
 */
#include "engine/soft/SoftTriangles.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

bool SameColour(const DrawVertex& a, const DrawVertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool Flat(const DrawVertex* const* corner) {
    return SameColour(*corner[0], *corner[1]) && SameColour(*corner[0], *corner[2]);
}

// pixman takes corners in 16.16 fixed point, so positions are kept to 1/65536 of a pixel.
pixman_point_fixed_t Fixed(const DrawVertex& v) {
    return {pixman_double_to_fixed(v.x), pixman_double_to_fixed(v.y)};
}

PixmanImage Solid(const DrawVertex& v) {
    const pixman_color_t colour = PremultipliedColour(v.r, v.g, v.b, v.a);
    return PixmanImage(pixman_image_create_solid_fill(&colour));
}

bool White(const DrawVertex& v) {
    // Alpha counts too: only then does the texture go through the mask with no colour applied.
    return v.r == 255 && v.g == 255 && v.b == 255 && v.a == 255;
}

// Calls `run(x, y, width)` for each row of an a8 mask with the span from its first to its last covered
// pixel. A thin thing drawn at a slant (a band of light, the selection line) covers little of its bounds,
// and filtering a texture there is the dearest part of drawing it.
template <class Run>
void ForEachSpan(const std::vector<uint32_t>& mask, int stride, int width, int height, Run run) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(mask.data());
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = bytes + static_cast<ptrdiff_t>(y) * stride;
        const uint8_t* first = std::find_if(row, row + width, [](uint8_t a) { return a != 0; });
        if (first == row + width) {
            continue;
        }
        // Searches backwards, and base() gives the position just after the last covered pixel. A
        // row of 0 0 9 0 7 0 gives first 2 and last 5, so run(2, y, 3); the gap inside the span is
        // included and its zero coverage draws nothing.
        const uint8_t* last =
            std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first),
                         [](uint8_t a) { return a != 0; })
                .base();
        run(static_cast<int>(first - row), y, static_cast<int>(last - first));
    }
}

}  // namespace

bool SoftTriangles::Mapping::Near(const Mapping& o) const {
    constexpr double Tolerance = 1e-6;
    // The tolerance grows with the value, because the two halves of one quad give mappings that
    // differ by rounding: around 999 it is 0.001, around 0 it is 0.000001.
    const auto near = [](double x, double y) { return std::fabs(x - y) <= Tolerance * (1 + std::fabs(x)); };
    return near(a, o.a) && near(b, o.b) && near(c, o.c) && near(d, o.d) && near(e, o.e) && near(f, o.f);
}

bool SoftTriangles::MapOf(const Triangle& t, const SoftTextureCache::Picture& picture, Mapping& m) {
    const DrawVertex &p0 = *t.corner[0], &p1 = *t.corner[1], &p2 = *t.corner[2];
    const double x1 = double(p1.x) - p0.x, y1 = double(p1.y) - p0.y;
    const double x2 = double(p2.x) - p0.x, y2 = double(p2.y) - p0.y;
    // Solves for the mapping from target pixels to texels, s = a * x + b * y + c and t = d * x + e
    // * y + f, from the two edges that leave corner 0. For corners (0, 0), (10, 0) and (0, 10)
    // with u 0, 1 and 0 on a picture 20 wide, det is 100, a is 20 * 10 / 100 = 2 and b is 0: two
    // texels for each pixel to the right.
    const double det = x1 * y2 - x2 * y1;
    if (std::fabs(det) < 1e-9) {
        return false;  // no area: it covers no pixel
    }
    const double w = picture.width, h = picture.height;
    const double s0 = p0.u * w, s1 = p1.u * w - s0, s2 = p2.u * w - s0;
    const double t0 = p0.v * h, t1 = p1.v * h - t0, t2 = p2.v * h - t0;
    m.a = (s1 * y2 - s2 * y1) / det;
    m.b = (x1 * s2 - x2 * s1) / det;
    m.c = s0 - m.a * p0.x - m.b * p0.y;
    m.d = (t1 * y2 - t2 * y1) / det;
    m.e = (x1 * t2 - x2 * t1) / det;
    m.f = t0 - m.d * p0.x - m.e * p0.y;
    return true;
}

void SoftTriangles::Draw(pixman_image_t* into, const SoftTextureCache::Picture* picture,
                         const DrawVertex* vertices, const int* indices, int indexCount,
                         const PixelRect& area) {
    // The group stores pointers into `vertices`, so it is emptied by the last Flush before this
    // returns. Indices are used unchecked; the caller has to have tested them.
    target = into;
    texture = picture;
    bounds = area;
    group.clear();
    for (int i = 0; i + 3 <= indexCount; i += 3) {
        const Triangle t{{&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]}};
        // Skipped before the comparison below, so an invisible triangle does not split a group.
        if (t.corner[0]->a == 0 && t.corner[1]->a == 0 && t.corner[2]->a == 0) {
            continue;  // wholly transparent
        }
        Mapping m;
        if (texture && !MapOf(t, *texture, m)) {
            continue;
        }
        const bool isFlat = Flat(t.corner);
        // A group is drawn with one colour source and one transform, hence these conditions.
        // Drawing the old group before the new triangle joins keeps the order of the list.
        if (!group.empty() &&
            (isFlat != flat || (flat && !SameColour(*t.corner[0], *group.front().corner[0])) ||
             (texture && !m.Near(mapping)))) {
            Flush();
        }
        // The first triangle sets what the others are compared with, so small differences in
        // mapping cannot add up along a long strip.
        if (group.empty()) {
            flat = isFlat;
            mapping = m;
        }
        group.push_back(t);
    }
    Flush();
}

PixelRect SoftTriangles::GroupBounds() const {
    float left = group.front().corner[0]->x, right = left;
    float top = group.front().corner[0]->y, bottom = top;
    for (const Triangle& t : group) {
        for (const DrawVertex* v : t.corner) {
            left = std::min(left, v->x);
            right = std::max(right, v->x);
            top = std::min(top, v->y);
            bottom = std::max(bottom, v->y);
        }
    }
    if (!(left <= right && top <= bottom)) {
        return {};  // not a number somewhere
    }
    const auto toInt = [](float value) { return static_cast<int>(std::clamp(value, -1e8f, 1e8f)); };
    // Rounded outwards so that partly covered pixels are inside: 10.2 to 14.6 becomes 10 to 15, a
    // width of 5. The clamp keeps the conversion to int in range, and cutting to `bounds` keeps
    // the buffers no larger than the clip's extents.
    const int x0 = toInt(std::floor(left)), y0 = toInt(std::floor(top));
    const int x1 = toInt(std::ceil(right)), y1 = toInt(std::ceil(bottom));
    return PixelRect::Intersection({x0, y0, x1 - x0, y1 - y0}, bounds);
}

pixman_image_t* SoftTriangles::MappedTexture() {
    pixman_f_transform f{};
    f.m[0][0] = mapping.a;
    f.m[0][1] = mapping.b;
    f.m[0][2] = mapping.c;
    f.m[1][0] = mapping.d;
    f.m[1][1] = mapping.e;
    f.m[1][2] = mapping.f;
    f.m[2][2] = 1;
    pixman_transform_t transform;
    if (!pixman_transform_from_pixman_f_transform(&transform, &f)) {
        return nullptr;  // a mapping beyond pixman's fixed-point range
    }
    pixman_image_set_transform(texture->image, &transform);
    return texture->image;
}

void SoftTriangles::Flush() {
    if (group.empty()) {
        return;
    }
    const PixelRect box = GroupBounds();
    const SoftTextureCache::Picture* whole = texture;
    if (texture) {
        // White texels are drawn from the alpha alone.
        float u0 = group.front().corner[0]->u, u1 = u0, v0 = group.front().corner[0]->v, v1 = v0;
        for (const Triangle& t : group) {
            for (const DrawVertex* v : t.corner) {
                u0 = std::min(u0, v->u);
                u1 = std::max(u1, v->u);
                v0 = std::min(v0, v->v);
                v1 = std::max(v1, v->v);
            }
        }
        const auto texel = [](float c, int size) {
            // Clamped so that the conversion to int stays in range. It cuts the fraction off, so
            // the upper end adds 2: 12.7 becomes 12 and then 14, an exclusive end that takes in
            // texel 13, the neighbour a filter may read.
            return static_cast<int>(std::clamp(c * float(size), -1e6f, 1e6f));
        };
        texture = &texture->For(texel(u0, texture->width) - 1, texel(v0, texture->height) - 1,
                                texel(u1, texture->width) + 2, texel(v1, texture->height) + 2);
    }
    pixman_image_t* source = nullptr;
    // `source` is assigned inside the condition and stays null for an empty box or a mapping that
    // fails; non-null therefore means that a transform was set and has to be cleared below.
    if (!box.Empty() && (!texture || (source = MappedTexture()))) {
        if (flat) {
            // Coverage of the whole group in one mask: shared edges add up to a whole pixel.
            const int stride = (box.width + 3) / 4 * 4;
            // Has to start at zero, since the triangles are added to what the mask holds.
            coverage.assign(static_cast<size_t>(stride / 4) * static_cast<size_t>(box.height), 0);
            PixmanImage mask(
                pixman_image_create_bits(PIXMAN_a8, box.width, box.height, coverage.data(), stride));
            fixed.clear();
            for (const Triangle& t : group) {
                fixed.push_back({Fixed(*t.corner[0]), Fixed(*t.corner[1]), Fixed(*t.corner[2])});
            }
            // The offsets move the triangles from target positions to the mask, whose first pixel
            // is the box's corner.
            pixman_add_triangles(mask.get(), -box.x, -box.y, static_cast<int>(fixed.size()), fixed.data());
            const DrawVertex& colour = *group.front().corner[0];
            if (!texture) {
                PixmanImage solid = Solid(colour);
                pixman_image_composite32(PIXMAN_OP_OVER, solid.get(), mask.get(), target, 0, 0, 0, 0, box.x,
                                         box.y, box.width, box.height);
            } else if (texture->alphaOnly) {
                // The texture's alpha times the coverage, then the colour through that.
                ForEachSpan(coverage, stride, box.width, box.height, [&](int x, int y, int width) {
                    // Multiplies the coverage by the texture's alpha in place. ForEachSpan has
                    // finished searching the row by then, so changing it does no harm, and pixels
                    // outside the span are zero already.
                    pixman_image_composite32(PIXMAN_OP_IN, source, nullptr, mask.get(), box.x + x, box.y + y,
                                             0, 0, x, y, width, 1);
                });
                PixmanImage solid = Solid(colour);
                pixman_image_composite32(PIXMAN_OP_OVER, solid.get(), mask.get(), target, 0, 0, 0, 0, box.x,
                                         box.y, box.width, box.height);
            } else if (White(colour)) {
                ForEachSpan(coverage, stride, box.width, box.height, [&](int x, int y, int width) {
                    pixman_image_composite32(PIXMAN_OP_OVER, source, mask.get(), target, box.x + x, box.y + y,
                                             x, y, box.x + x, box.y + y, width, 1);
                });
            } else {
                // The colour times the coverage, channel by channel, tints the texture.
                colours.assign(static_cast<size_t>(box.width) * static_cast<size_t>(box.height), 0);
                PixmanImage tint(pixman_image_create_bits(PIXMAN_a8r8g8b8, box.width, box.height,
                                                          colours.data(), box.width * 4));
                PixmanImage solid = Solid(colour);
                // Without blending, this leaves the premultiplied colour scaled by the coverage,
                // so uncovered pixels are zero and tint nothing onto the target.
                pixman_image_composite32(PIXMAN_OP_SRC, solid.get(), mask.get(), tint.get(), 0, 0, 0, 0, 0, 0,
                                         box.width, box.height);
                ForEachSpan(coverage, stride, box.width, box.height, [&](int x, int y, int width) {
                    TintedComposite{box.x + x, box.y + y, x, y, box.x + x, box.y + y, width, 1}.Run(
                        source, tint.get(), target);
                });
            }
        } else {
            // Has to run before the image is made, because it resizes the memory that image points
            // to.
            Shade(box);
            PixmanImage shade(pixman_image_create_bits(PIXMAN_a8r8g8b8, box.width, box.height, colours.data(),
                                                       box.width * 4));
            if (!texture) {
                pixman_image_composite32(PIXMAN_OP_OVER, shade.get(), nullptr, target, 0, 0, 0, 0, box.x,
                                         box.y, box.width, box.height);
            } else if (texture->alphaOnly) {
                pixman_image_composite32(PIXMAN_OP_IN, source, nullptr, shade.get(), box.x, box.y, 0, 0, 0, 0,
                                         box.width, box.height);
                pixman_image_composite32(PIXMAN_OP_OVER, shade.get(), nullptr, target, 0, 0, 0, 0, box.x,
                                         box.y, box.width, box.height);
            } else {
                TintedComposite{box.x, box.y, 0, 0, box.x, box.y, box.width, box.height}.Run(
                    source, shade.get(), target);
            }
        }
    }
    if (source) {
        pixman_image_set_transform(source, nullptr);
    }
    // Puts back the full picture: For may have chosen the alpha alone for this group, and the next
    // one may need the colours.
    texture = whole;
    group.clear();
}

void SoftTriangles::Shade(const PixelRect& box) {
    // Pixels that no triangle covers stay transparent black, which leaves the target as it is.
    colours.assign(static_cast<size_t>(box.width) * static_cast<size_t>(box.height), 0);
    for (const Triangle& t : group) {
        const DrawVertex* p[3] = {t.corner[0], t.corner[1], t.corner[2]};
        // Screen y grows downwards; with the corners in this winding every inside point has positive
        // edge functions.
        double area = (double(p[1]->x) - p[0]->x) * (double(p[2]->y) - p[0]->y) -
                      (double(p[2]->x) - p[0]->x) * (double(p[1]->y) - p[0]->y);
        // Twice the signed area. Swapping two corners turns the winding round, and the colours
        // follow because they are read through `p` afterwards.
        if (area < 0) {
            std::swap(p[1], p[2]);
            area = -area;
        }
        // Untextured triangles do not pass through MapOf, so flat slivers can get here; without
        // area the division below would be by zero.
        if (area <= 0) {
            continue;
        }
        // Edge i faces corner i. A pixel centre on an edge belongs to the triangle whose edge is a top or
        // a left one, so neighbours sharing that edge cover it once.
        double ex[3], ey[3], ec[3];
        bool topLeft[3];
        for (int i = 0; i < 3; ++i) {
            const DrawVertex& a = *p[(i + 1) % 3];
            const DrawVertex& b = *p[(i + 2) % 3];
            ex[i] = double(a.y) - b.y;
            ey[i] = double(b.x) - a.x;
            ec[i] = double(a.x) * b.y - double(b.x) * a.y;
            topLeft[i] = (ex[i] == 0 && ey[i] < 0) || ex[i] > 0;
        }
        // Colour and alpha are interpolated apart and multiplied per pixel, as a GPU blends straight
        // alpha: interpolating premultiplied corners would darken the middle of a fade.
        double straight[3][4];
        for (int i = 0; i < 3; ++i) {
            straight[i][0] = p[i]->a;
            straight[i][1] = p[i]->r;
            straight[i][2] = p[i]->g;
            straight[i][3] = p[i]->b;
        }
        for (int y = 0; y < box.height; ++y) {
            const double cy = box.y + y + 0.5;
            for (int x = 0; x < box.width; ++x) {
                const double cx = box.x + x + 0.5;
                double w[3];
                bool inside = true;
                for (int i = 0; i < 3 && inside; ++i) {
                    // Each value is the weight of the corner opposite, and the three add up to
                    // `area`. For (0, 0), (10, 0) and (0, 10), the pixel centre (0.5, 0.5) gets
                    // 90, 5 and 5 of 100, so corner 0 supplies nine tenths of the colour.
                    w[i] = ex[i] * cx + ey[i] * cy + ec[i];
                    inside = w[i] > 0 || (w[i] == 0 && topLeft[i]);
                }
                if (!inside) {
                    continue;
                }
                double value[4];
                for (int c = 0; c < 4; ++c) {
                    // Rounding in the sums can end just outside the range of a byte, hence the
                    // clamp.
                    value[c] = std::clamp(
                        (w[0] * straight[0][c] + w[1] * straight[1][c] + w[2] * straight[2][c]) / area, 0.0,
                        255.0);
                }
                const double alpha = value[0] / 255.0;
                uint32_t pixel = static_cast<uint32_t>(std::lround(value[0])) << 24;
                for (int c = 1; c < 4; ++c) {
                    // Channels go to bits 16, 8 and 0 below the alpha. Red 200 at alpha 128 is 200
                    // * 128 / 255, rounded to 100, so the pixel is 0x80640000 if green and blue
                    // are 0.
                    pixel |= static_cast<uint32_t>(std::lround(value[c] * alpha)) << (24 - 8 * c);
                }
                colours[static_cast<size_t>(y) * box.width + x] = pixel;
            }
        }
    }
}

}  // namespace engine
