/*
 * Conversions from double, and the geometry that is not inline. The rounding functions round as
 * double first and then pass through Truncate, so NaN and values too large for the integer have a
 * defined result.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Math {
namespace {

template <class T>
T Truncate(double value)
{
    using Limits = std::numeric_limits<T>;
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // The largest 64-bit integer becomes 2^63 as a double, one more than fits, so equality must be
    // caught here as well.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(value);
}

} // namespace

int ToInt(double value)
{
    return Truncate<int>(value);
}

std::int64_t ToLong(double value)
{
    return Truncate<std::int64_t>(value);
}

int RoundInt(double value)
{
    return ToInt(std::nearbyint(value));
}

std::int64_t RoundLong(double value)
{
    return ToLong(std::nearbyint(value));
}

int CeilInt(double value)
{
    return ToInt(std::ceil(value));
}

int FloorInt(double value)
{
    return ToInt(std::floor(value));
}

float AngleDifference(float from, float to)
{
    // From 350 to 10 the difference of -340 becomes 20. A half turn can come out with either sign,
    // and is given as 180.
    const float turn = std::remainder(to - from, 360.0f);
    return turn == -180 ? 180 : turn;
}

} // namespace Math

Vec2 Vec2::FromAngle(float degrees)
{
    return {std::cos(degrees * Math::kDegToRad), std::sin(degrees * Math::kDegToRad)};
}

float Vec2::Length() const
{
    return std::sqrt(SqrLength());
}

Vec2 Vec2::Normalized() const
{
    constexpr float kShortest = 1e-5f;
    const float length = Length();
    return length > kShortest ? *this / length : Vec2{};
}

float Vec2::Angle() const
{
    return std::atan2(y, x) * Math::kRadToDeg;
}

float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}

Rect Rect::Including(Vec2 point) const
{
    return FromCorners({std::min(min.x, point.x), std::min(min.y, point.y)},
                       {std::max(Max().x, point.x), std::max(Max().y, point.y)});
}

Affine Affine::From(Vec2 position, float rotation, Vec2 scale)
{
    const Vec2 right = rotation == 0 ? Vec2{1, 0} : Vec2::FromAngle(rotation);
    // The y axis is the x axis turned a quarter counter-clockwise, before each takes its own
    // scale.
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Affine::Inverse() const
{
    Affine inverse;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::isnormal(determinant)) {
        inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
        inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
    } else {
        // With no true inverse, the transposed axes over the sum of squares undo what is left of a
        // flattened placement. Scale (2, 0) without rotation gives a factor of 1/4 and an x axis
        // of (0.5, 0), while y stays 0.
        const float squares = xAxis.SqrLength() + yAxis.SqrLength();
        const float factor = std::isnormal(squares) ? 1 / squares : 0;
        inverse.xAxis = Vec2{xAxis.x, yAxis.x} * factor;
        inverse.yAxis = Vec2{xAxis.y, yAxis.y} * factor;
    }
    // Needs the inverse axes set above: the old origin, carried through them and negated, is the
    // shift that brings it back to 0.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}
