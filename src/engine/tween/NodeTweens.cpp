/*
 * Builds the tweens that move, size, scale, turn and shake nodes. Most public functions pick a
 * Property and pass it to Both, Axis, Arc or TrembleBoth, which wrap it in a Value or Custom tween
 * with the node as owner. A Custom tween gets a function that notes the starting state and returns
 * another, which shows the node at progress t. Paths, hops and tremors use linear easing, as their
 * shape is already in that second function.
 */
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Tweens {
namespace {

// One of a node's two-valued properties.
struct Property {
    // Pointers to Node's getter and setter, so that one helper can serve every property.
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr Property kScale{&Node::Scale, &Node::SetScale};

// Animating a node that is not there is the caller's fault, and is better found at once than by a callback that
// never comes.
Owner Checked(const Ref<Node>& node)
{
    return &*node;
}

Tween Both(Ref<Node> node, Property property, Vec2 to, float seconds)
{
    // The lambdas capture by value because they are used after this function has returned.
    return Value(
        Checked(node), [=] { return (*node.*property.get)(); }, [=](Vec2 value) { (*node.*property.set)(value); }, to,
        seconds);
}

Tween Axis(Ref<Node> node, Property property, float Vec2::*axis, float to, float seconds)
{
    const auto set = [=](float value) {
        // The other coordinate is read afresh at every step, so separate tweens can drive x and y
        // at the same time.
        Vec2 both = (*node.*property.get)();
        both.*axis = value;
        (*node.*property.set)(both);
    };
    return Value(
        Checked(node), [=] { return (*node.*property.get)().*axis; }, set, to, seconds);
}

Tween Arc(Ref<Node> node, Property property, Vec2 to, float height, int jumps, float seconds)
{
    const auto begin = [=]() -> Shower {
        // `from` is read when `begin` is called, not when the tween is made, so the arc leaves
        // from where the node is by then.
        return [=, from = (*node.*property.get)()](float t) {
            // The fraction of the current jump. With two jumps, t = 0.25 gives 0.5, where the lift
            // 4 * height * 0.5 * 0.5 is exactly `height`. Counts below 1 are taken as one jump.
            const float ofJump = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0f);
            const Vec2 lift{0, 4 * height * ofJump * (1 - ofJump)};
            (*node.*property.set)(t == 1 ? to : Math::LerpUnbounded(from, to, t) + lift);
        };
    };
    return Custom(Checked(node), seconds, begin).SetEasing(Ease::Linear);
}

// Needs at least one point. Along (0, 0), (3, 0), (3, 4), a distance of 5 uses up the first leg of
// 3 and goes 2 of the next 4, to (3, 2).
Vec2 PointAlong(const std::vector<Vec2>& points, float distance)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float leg = Distance(points[i - 1], points[i]);
        // Being strict, this also passes over legs of length zero, which would otherwise be
        // divided by.
        if (distance < leg)
            return Math::Lerp(points[i - 1], points[i], distance / leg);
        distance -= leg;
    }
    return points.back();
}

// The offsets between which a tremor swings, from rest to rest. `direction` is that of the first swing.
std::vector<Vec2> Swings(const Tremor& tremor, float seconds, float direction)
{
    // At least two swings, so that one offset lies between the two rests even when the time is
    // very short.
    const int count = std::max(2, Math::ToInt(static_cast<float>(tremor.swingsPerSecond) * seconds));
    std::vector<Vec2> offsets(count + 1);
    for (int i = 1; i < count; ++i) {
        // With a count of 4 the fading strengths are 1, 0.75 and 0.5, and the last offset is rest.
        const float left = tremor.fades ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        offsets[i] = Vec2::FromAngle(direction) * tremor.strength * left;
        // Each swing goes to the opposite side, give or take the wander.
        direction += 180 + Random::Between(-tremor.wander, tremor.wander);
    }
    return offsets;
}

Vec2 OffsetAt(const std::vector<Vec2>& swings, float t)
{
    // The whole part picks the swing and the rest is the way through it: with five offsets, t =
    // 0.6 gives 2.4, which is 0.4 of the way from the third to the fourth.
    const float position = Math::ClampUnit(t) * static_cast<float>(swings.size() - 1);
    // At t = 1 the position is the last index, which has no successor, so the final swing is used
    // at its full length.
    const auto index = std::min(static_cast<std::size_t>(position), swings.size() - 2);
    return Math::Lerp(swings[index], swings[index + 1], Eased(Ease::InOutSine, position - static_cast<float>(index)));
}

Tween TrembleBoth(Ref<Node> node, Property property, float seconds, const Tremor& tremor)
{
    // The swings are drawn once, when the tween is made, while the rest value is read when `begin`
    // is called. Offsets add to that value, so the node ends where it began.
    const auto begin = [=, swings = Swings(tremor, seconds, Random::Between(0.0f, 360.0f))]() -> Shower {
        return [=, rest = (*node.*property.get)()](float t) { (*node.*property.set)(rest + OffsetAt(swings, t)); };
    };
    return Custom(Checked(node), seconds, begin).SetEasing(Ease::Linear);
}

} // namespace

Tween ToPosition(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kPosition, to, seconds);
}

Tween ToX(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kPosition, &Vec2::x, to, seconds);
}

Tween ToY(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kPosition, &Vec2::y, to, seconds);
}

Tween HopTo(Ref<Node> node, Vec2 to, float height, int jumps, float seconds)
{
    return Arc(node, kPosition, to, height, jumps, seconds);
}

Tween AlongPath(Ref<Node> node, std::vector<Vec2> points, float seconds)
{
    const auto begin = [=]() mutable -> Shower {
        // The node's own position becomes the first point, so the path has no jump at its start
        // and is never empty.
        points.insert(points.begin(), node->Position());
        float length = 0;
        // Progress is measured against the whole length, which keeps the speed even however the
        // points are spaced.
        for (std::size_t i = 1; i < points.size(); ++i)
            length += Distance(points[i - 1], points[i]);
        // The end is set outright, as rounding in the summed legs could stop just short of it.
        return [=](float t) { node->SetPosition(t == 1 ? points.back() : PointAlong(points, length * t)); };
    };
    return Custom(Checked(node), seconds, begin).SetEasing(Ease::Linear);
}

Tween ToLocalPosition(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kLocalPosition, to, seconds);
}

Tween ToLocalX(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kLocalPosition, &Vec2::x, to, seconds);
}

Tween ToLocalY(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kLocalPosition, &Vec2::y, to, seconds);
}

Tween HopToLocal(Ref<Node> node, Vec2 to, float height, int jumps, float seconds)
{
    return Arc(node, kLocalPosition, to, height, jumps, seconds);
}

Tween ToAnchoredPosition(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kAnchoredPosition, to, seconds);
}

Tween ToSizeDelta(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kSizeDelta, to, seconds);
}

Tween ToScale(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kScale, to, seconds);
}

Tween ToScale(Ref<Node> node, float to, float seconds)
{
    return ToScale(node, Vec2::All(to), seconds);
}

Tween ToScaleX(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kScale, &Vec2::x, to, seconds);
}

Tween ToScaleY(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kScale, &Vec2::y, to, seconds);
}

Tween ToRotation(Ref<Node> node, float degrees, float seconds)
{
    return Custom(Checked(node), seconds, [=]() -> Shower {
        // Counts back from the target, so that t = 1 lands on exactly `degrees`. With a target of
        // 10 and a difference of 20, the angle runs from -10 to 10.
        return [=, turn = Math::AngleDifference(node->LocalRotation(), degrees)](float t) {
            node->SetLocalRotation(degrees - turn * (1 - t));
        };
    });
}

Tween Spin(Ref<Node> node, float degrees, float seconds)
{
    // Runs through the plain numbers, unlike ToRotation: from 0 to 720 makes two full turns.
    // `degrees` is the final angle, not an amount to add.
    return Value(
        Checked(node), [=] { return node->LocalRotation(); }, [=](float angle) { node->SetLocalRotation(angle); },
        degrees, seconds);
}

Tween TremblePosition(Ref<Node> node, float seconds, Tremor tremor)
{
    return TrembleBoth(node, kLocalPosition, seconds, tremor);
}

Tween TrembleRotation(Ref<Node> node, float seconds, Tremor tremor)
{
    // Only the x of each offset is used, as degrees. The first direction is therefore fixed at 0,
    // where a random one could leave x close to nothing.
    const auto begin = [=, swings = Swings(tremor, seconds, 0)]() -> Shower {
        return [=, rest = node->LocalRotation()](float t) { node->SetLocalRotation(rest + OffsetAt(swings, t).x); };
    };
    return Custom(Checked(node), seconds, begin).SetEasing(Ease::Linear);
}

Tween TrembleScale(Ref<Node> node, float seconds, Tremor tremor)
{
    // The tremor's strength is added to the scale, not multiplied with it: 0.1 on a scale of 2
    // reaches at most 2.1.
    return TrembleBoth(node, kScale, seconds, tremor);
}

} // namespace Tweens
