#pragma once
// Small value types shared by the engine: vectors, colours, rectangles, 3D affine matrices.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tisa::engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
  // Linear blend from a towards b by t (not clamped, as the rules use factors above 1).
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Moves `from` towards `to` by at most `maxStep`.
  static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    Vector3 d = to - from;
    float len = d.Length();
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // From 0xRRGGBB and an alpha.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner (y up)
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Column-major 3x4 affine matrix: columns are the images of the x, y, z axes, plus translation.
struct Matrix {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};  // m[row][col], col 3 = translation

  static Matrix Identity() { return {}; }
  // Translation, Euler rotation (degrees, applied z then x then y, as the editor does) and scale.
  static Matrix TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s);
  Matrix operator*(const Matrix& o) const;
  Vector3 MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  Vector3 MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  // Inverse of an affine matrix. A matrix that flattens depth (z scale 0) inverts its
  // screen-plane part and keeps depth; identity when even that is singular.
  Matrix Inverse() const;
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Repeat(float t, float length) { return t - std::floor(t / length) * length; }

}  // namespace tisa::engine
