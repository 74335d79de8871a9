/*
 * Small value types for 2D geometry and colour, plus scalar helpers. Angles are given in degrees
 * and turned into radians only inside Matrix2D::TRS. The Lerp functions of the vector and colour
 * types extrapolate when t leaves 0 to 1, while Mathf::Lerp clamps it. Operations that would
 * divide by something close to zero return zeros instead, as in Normalized, Inverse and
 * InverseLerp.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Component-wise product, as scaling by a size.
    constexpr Vector2 Scale(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of floats; computed values that should be equal may differ in the last
    // bits.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths, and saves the square root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // (3, 4) has length 5 and gives (0.6, 0.8). A vector no longer than 1e-5 gives zero, so the
    // result is not always of length 1.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // With t = 1.5, going from 0 to 10 gives 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Lets a Vector2 be passed where a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: mirrors 2D engines' implicit widening

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) {
        Vector3 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
};

// Axis-aligned rectangle: x, y is the minimum corner (y grows upwards).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Channels normally run from 0 to 1, but nothing here clamps them. The default is opaque white,
// which leaves a colour unchanged when multiplied with it.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // 0xRRGGBB (opaque) or, with hasAlpha, 0xRRGGBBAA.
    static constexpr Color FromHex(uint32_t v, bool hasAlpha = false) {
        // 0xFF800080 gives r = 1, g = 128/255, b = 0, a = 128/255. Without hasAlpha the top byte
        // is ignored, so the same value reads as r = 128/255, g = 0, b = 128/255, opaque.
        if (hasAlpha) {
            return {((v >> 24) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f,
                    (v & 255) / 255.0f};
        }
        return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1.0f};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix2D {
    // (a, b) is where the x axis goes, (c, d) where the y axis goes, and (tx, ty) where the origin
    // goes.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates counterclockwise (y up), then moves. With t = (10, 0), 90 degrees
    // and s = (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    static Matrix2D TRS(Vector2 t, float degrees, Vector2 s) {
        float rad = degrees * Deg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    constexpr Vector2 MultiplyPoint(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // For directions and sizes: the translation is left out.
    constexpr Vector2 MultiplyVector(Vector2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The right-hand map is applied first: (m * o) on p equals m on (o on p). A parent's matrix
    // therefore goes on the left of its child's.
    constexpr Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Matrix2D Inverse() const {
        float det = a * d - b * c;
        // A map that flattens the plane, such as one with a scale of 0, has no inverse. The
        // all-zero result sends every point to the origin, so callers get finite numbers but no
        // round trip.
        if (std::fabs(det) < 1e-12f) {
            return {0, 0, 0, 0, 0, 0};
        }
        float id = 1.0f / det;
        Matrix2D r{d * id, -b * id, -c * id, a * id, 0, 0};
        // Undoes the move: the inverse linear part applied to the negated translation. It reads
        // r's new a to d, so they have to be set first.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

namespace Mathf {
inline constexpr float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// Expects lo <= hi.
inline constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Where v lies between a and b, as 0 to 1. a may be the larger: from 10 to 0, v = 2.5 gives -7.5 /
// -10 = 0.75. Equal ends give 0 instead of dividing by zero.
inline constexpr float InverseLerp(float a, float b, float v) {
    return a == b ? 0 : Clamp01((v - a) / (b - a));
}
// The tolerance grows with the larger magnitude but never drops below 1e-6: near 1000 it is about
// 0.001, near 0 it is 1e-6.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace Mathf

}  // namespace engine
