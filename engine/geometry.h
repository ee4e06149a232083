#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

/// Plane geometry. The origin is at the lower left, y points up, and angles are degrees, clockwise.
namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

/// A factor for each axis. One number stands for both.
struct Scale {
  float x;
  float y;

  constexpr Scale(float both = 1) : x(both), y(both) {}
  constexpr Scale(float horizontal, float vertical) : x(horizontal), y(vertical) {}
  friend constexpr bool operator==(Scale, Scale) = default;
};

/// A rectangle from its lower left corner. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Vec2 point) const { return intersects({point.x, point.y, 0, 0}); }
  constexpr bool intersects(Rect other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
};

constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns, then moves.
  static Transform of(Vec2 position, float rotation, Scale scale) {
    // After whole turns a picture is exactly upright again, which is much cheaper to draw.
    const float angle = radians(std::fmod(rotation, 360.f));
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
  }

  constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The upright box around the image of a rectangle.
  constexpr Rect operator()(Rect rect) const {
    const auto [a, b, c, d] = std::array{(*this)(Vec2{rect.x, rect.y}), (*this)(Vec2{rect.right(), rect.y}),
                                         (*this)(Vec2{rect.x, rect.top()}), (*this)(Vec2{rect.right(), rect.top()})};
    return Rect::between({std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
                         {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})});
  }

  /// `inner` first, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer(inner.origin)};
  }

  /// A map that flattens the plane has no inverse: what comes back then yields points that lie in no rectangle.
  Transform inverse() const {
    const float factor = determinant() == 0 ? NAN : 1 / determinant();
    Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    result.origin = result.direction(origin) * -1;
    return result;
  }
};

}  // namespace engine
