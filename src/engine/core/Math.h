#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// Game arithmetic is 32-bit float. Angles are degrees, counter-clockwise, and y is up.
namespace Math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;

// Truncate; NaN gives 0, and what does not fit gives the nearest value that does.
int ToInt(double value);
std::int64_t ToLong(double value);

// Halves go to the even neighbour.
int RoundInt(double value);
std::int64_t RoundLong(double value);
int CeilInt(double value);
int FloorInt(double value);

// NaN gives `low`.
template <class T>
constexpr T Clamp(T value, T low, T high)
{
    return value > high ? high : value > low ? value : low;
}

constexpr float ClampUnit(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnbounded(T from, T to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return LerpUnbounded(from, to, ClampUnit(t));
}

// A sum of integers that stops at the type's bounds instead of overflowing.
template <std::integral T>
constexpr T AddSaturating(T value, T amount)
{
    T sum{};
    if (!__builtin_add_overflow(value, amount, &sum))
        return sum;
    return amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// 0 when the whole is 0.
constexpr float Fraction(float part, float whole)
{
    return whole == 0 ? 0 : part / whole;
}

// The turn from one angle to another the short way round, from -180 to 180.
float AngleDifference(float from, float to);

} // namespace Math

struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 All(float value) { return {value, value}; }
    static Vec2 FromAngle(float degrees);

    float Length() const;
    constexpr float SqrLength() const { return x * x + y * y; }
    // A zero vector stays zero.
    Vec2 Normalized() const;
    float Angle() const;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

float Distance(Vec2 a, Vec2 b);

struct Rect {
    Vec2 min;
    Vec2 size;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min, max - min}; }

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Center() const { return min + size * 0.5f; }

    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < min.x + size.x && point.y >= min.y && point.y < min.y + size.y;
    }

    // Grown to hold the point.
    Rect Including(Vec2 point) const;

    constexpr bool operator==(const Rect&) const = default;
};

// Margins inside a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

// A placement in the plane: where the unit axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float rotation, Vec2 scale);

    constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }

    // First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    // An axis of scale 0 maps everything to 0, not to NaN.
    Affine Inverse() const;
};
