#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Tweens {
namespace {

// One of a node's two-valued properties.
struct Property {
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
    return Value(
        Checked(node), [=] { return (*node.*property.get)(); }, [=](Vec2 value) { (*node.*property.set)(value); }, to,
        seconds);
}

Tween Axis(Ref<Node> node, Property property, float Vec2::*axis, float to, float seconds)
{
    const auto set = [=](float value) {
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
        return [=, from = (*node.*property.get)()](float t) {
            const float ofJump = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0f);
            const Vec2 lift{0, 4 * height * ofJump * (1 - ofJump)};
            (*node.*property.set)(t == 1 ? to : Math::LerpUnclamped(from, to, t) + lift);
        };
    };
    return Custom(Checked(node), seconds, begin).SetEase(Ease::Linear);
}

Vec2 PointAlong(const std::vector<Vec2>& points, float distance)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float leg = Distance(points[i - 1], points[i]);
        if (distance < leg)
            return Math::Lerp(points[i - 1], points[i], distance / leg);
        distance -= leg;
    }
    return points.back();
}

// The offsets between which a shake swings, from rest to rest. `direction` is that of the first swing.
std::vector<Vec2> Swings(const Shake& shake, float seconds, float direction)
{
    const int count = std::max(2, Math::ToInt(static_cast<float>(shake.vibrato) * seconds));
    std::vector<Vec2> offsets(count + 1);
    for (int i = 1; i < count; ++i) {
        const float left = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        offsets[i] = Vec2::FromAngle(direction) * shake.strength * left;
        direction += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    return offsets;
}

Vec2 OffsetAt(const std::vector<Vec2>& swings, float t)
{
    const float position = Math::Clamp01(t) * static_cast<float>(swings.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(position), swings.size() - 2);
    return Math::Lerp(swings[index], swings[index + 1], Eased(Ease::InOutSine, position - static_cast<float>(index)));
}

Tween ShakeBoth(Ref<Node> node, Property property, float seconds, const Shake& shake)
{
    const auto begin = [=, swings = Swings(shake, seconds, Random::Range(0.0f, 360.0f))]() -> Shower {
        return [=, rest = (*node.*property.get)()](float t) { (*node.*property.set)(rest + OffsetAt(swings, t)); };
    };
    return Custom(Checked(node), seconds, begin).SetEase(Ease::Linear);
}

} // namespace

Tween Move(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kPosition, to, seconds);
}

Tween MoveX(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kPosition, &Vec2::x, to, seconds);
}

Tween MoveY(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kPosition, &Vec2::y, to, seconds);
}

Tween Jump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds)
{
    return Arc(node, kPosition, to, height, jumps, seconds);
}

Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds)
{
    const auto begin = [=]() mutable -> Shower {
        points.insert(points.begin(), node->Position());
        float length = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            length += Distance(points[i - 1], points[i]);
        return [=](float t) { node->SetPosition(t == 1 ? points.back() : PointAlong(points, length * t)); };
    };
    return Custom(Checked(node), seconds, begin).SetEase(Ease::Linear);
}

Tween LocalMove(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kLocalPosition, to, seconds);
}

Tween LocalMoveX(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kLocalPosition, &Vec2::x, to, seconds);
}

Tween LocalMoveY(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kLocalPosition, &Vec2::y, to, seconds);
}

Tween LocalJump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds)
{
    return Arc(node, kLocalPosition, to, height, jumps, seconds);
}

Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kAnchoredPosition, to, seconds);
}

Tween SizeDelta(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kSizeDelta, to, seconds);
}

Tween Scale(Ref<Node> node, Vec2 to, float seconds)
{
    return Both(node, kScale, to, seconds);
}

Tween Scale(Ref<Node> node, float to, float seconds)
{
    return Scale(node, Vec2::All(to), seconds);
}

Tween ScaleX(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kScale, &Vec2::x, to, seconds);
}

Tween ScaleY(Ref<Node> node, float to, float seconds)
{
    return Axis(node, kScale, &Vec2::y, to, seconds);
}

Tween Rotate(Ref<Node> node, float degrees, float seconds)
{
    return Custom(Checked(node), seconds, [=]() -> Shower {
        return [=, turn = Math::DeltaAngle(node->LocalRotation(), degrees)](float t) {
            node->SetLocalRotation(degrees - turn * (1 - t));
        };
    });
}

Tween Spin(Ref<Node> node, float degrees, float seconds)
{
    return Value(
        Checked(node), [=] { return node->LocalRotation(); }, [=](float angle) { node->SetLocalRotation(angle); },
        degrees, seconds);
}

Tween ShakePosition(Ref<Node> node, float seconds, Shake shake)
{
    return ShakeBoth(node, kLocalPosition, seconds, shake);
}

Tween ShakeRotation(Ref<Node> node, float seconds, Shake shake)
{
    const auto begin = [=, swings = Swings(shake, seconds, 0)]() -> Shower {
        return [=, rest = node->LocalRotation()](float t) { node->SetLocalRotation(rest + OffsetAt(swings, t).x); };
    };
    return Custom(Checked(node), seconds, begin).SetEase(Ease::Linear);
}

Tween ShakeScale(Ref<Node> node, float seconds, Shake shake)
{
    return ShakeBoth(node, kScale, seconds, shake);
}

} // namespace Tweens
