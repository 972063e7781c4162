/*
 * Turns clip elements into frames with worked-out poses, and applies such a pose to a drawing.
 * ReadClip settles the frame count and loop type first, because the Track of each pose attribute
 * spreads its keys over them; ReadPose then samples the tracks and adds one Move to each frame.
 * ApplyPose works in the other direction on an SVG tree: it measures all named groups at rest,
 * gathers the moves on them, writes the transforms back and removes what cannot be seen.
 */
#include "bake/art/Clip.h"

#include "bake/art/ArtLibrary.h"
#include "bake/art/Outline.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <utility>

namespace bake {
namespace {

// The game shows at most one frame in each step of a fight.
constexpr float kShortestFrame = 1.0f / 30;
constexpr int kMaxFrames = 100;

// Maps progress from 0 to 1 onto the share of the way covered. "back" goes past its goal and
// returns: at 0.5 it gives 1 - 0.25 * (2.7 * 0.5 - 1.7) = 1.0875. "step" stays at 0 until the key
// itself is reached.
float Eased(std::string_view ease, float t)
{
    constexpr float kOvershoot = 1.7f;
    const float rest = 1 - t;
    if (ease == "linear")
        return t;
    if (ease == "in")
        return t * t;
    if (ease == "out")
        return 1 - rest * rest;
    if (ease == "smooth")
        return (1 - std::cos(t * Math::kPi)) / 2;
    if (ease == "back")
        return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    if (ease == "step")
        return std::floor(t);
    throw Error(fmt::format("there is no ease {}", ease));
}

float OneNumber(const std::string& text)
{
    const std::optional<float> number = ParseFloat(text);
    if (!number)
        throw Error(fmt::format("\"{}\" is no number", text));
    return *number;
}

// One value through a clip: "0 30 0" spread evenly over it, or "0:0 4:90:out" at the given frames.
class Track {
public:
    Track(pugi::xml_node pose, const char* name, const Clip& clip)
    {
        const std::vector<std::string> words = SplitWords(pose.attribute(name).value());
        const std::string ease = pose.attribute("ease").as_string("linear");
        const bool loops = clip.loopType == "Loop";
        const auto frames = static_cast<float>(clip.frames.size());
        const auto count = static_cast<float>(words.size());
        // In a clip of 5 frames that does not loop, "0 30 0" has a spacing of 4 / 2 = 2 and keys
        // at 0, 2 and 4, so the last key is on the last frame. In a loop of 6 frames it is 6 / 3 =
        // 2, which leaves the stretch from 4 to 6 for the way back to the start.
        const float spacing = loops ? Math::Fraction(frames, count) : Math::Fraction(frames - 1, count - 1);
        for (const std::string& word : words) {
            const std::vector<std::string> fields = Split(word, ':');
            const float frame = fields.size() > 1 ? OneNumber(fields[0]) : spacing * static_cast<float>(keys.size());
            // Two keys may share a frame, which makes a jump: with "0:0 3:10 3:50 6:50", frame 3
            // shows 10 and frame 4 shows 50.
            if (!keys.empty() && frame < keys.back().frame)
                throw Error(fmt::format("the keys of {} are out of order", name));
            // The index is 0 for a bare value and 1 when a frame stands before it.
            keys.push_back({frame, OneNumber(fields[fields.size() > 1]), fields.size() > 2 ? fields[2] : ease});
        }
        // Closes the loop with the first value at the frame after the last, so that the motion
        // runs on into frame 0.
        if (loops && !keys.empty() && keys.back().frame < frames)
            keys.push_back({frames, keys.front().value, ease});
    }

    // Gives nothing for an attribute that is absent, so that the caller can choose the value at
    // rest. Before the first key and after the last, the value of that key holds.
    std::optional<float> ValueAt(float frame) const
    {
        if (keys.empty())
            return std::nullopt;
        const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.frame >= frame; });
        if (next == keys.begin() || next == keys.end())
            return next == keys.end() ? keys.back().value : next->value;
        const Key& last = next[-1];
        // `next` is the first key at or after the frame, so `last` lies strictly before it and the
        // divisor is above zero even where keys share a frame.
        const float progress = (frame - last.frame) / (next->frame - last.frame);
        return Math::LerpUnbounded(last.value, next->value, Eased(next->ease, progress));
    }

private:
    struct Key {
        float frame;
        float value;
        std::string ease; // of the way to this key
    };

    std::vector<Key> keys;
};

// Makes a misspelt attribute a fault instead of a setting that quietly does nothing.
void RefuseOtherAttributes(pugi::xml_node element, std::string_view known)
{
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::count(SplitWords(known), attribute.name()) == 0)
            throw Error(fmt::format("a {} has no {}", element.name(), attribute.name()));
    }
}

void ReadPose(pugi::xml_node element, Clip& clip)
{
    RefuseOtherAttributes(element, "data-place part with ease x y rotate scale scaleX scaleY skew opacity");
    const auto track = [&](const char* name) { return Track(element, name, clip); };
    const Track x = track("x"), y = track("y"), rotate = track("rotate"), skew = track("skew");
    const Track scale = track("scale"), scaleX = track("scaleX"), scaleY = track("scaleY"), opacity = track("opacity");

    float frame = 0;
    for (Frame& posed : clip.frames) {
        const auto at = [&](const Track& track, float rest) { return track.ValueAt(frame).value_or(rest); };
        const Vec2 size = Vec2{at(scaleX, 1), at(scaleY, 1)} * at(scale, 1);
        // Shifts x by the tangent of the angle for each unit of y: at 45 degrees, a point at y =
        // 10 moves by 10. It is the rightmost factor below, so it acts before size, rotation and
        // shift.
        const Affine slant{.yAxis = {std::tan(at(skew, 0) * Math::kDegToRad), 1}};
        // Members of a braced list are initialised in order, so the transform reads `frame` before
        // the opacity steps it on. Moving the opacity up would shift the motion by one frame.
        posed.pose.push_back({.parts = SplitWords(element.attribute("part").as_string("root")),
                              .carried = SplitWords(element.attribute("with").value()),
                              .transform = Affine::From({at(x, 0), at(y, 0)}, at(rotate, 0), size) * slant,
                              .opacity = opacity.ValueAt(frame++)});
    }
}

void ReadTiming(pugi::xml_node element, Clip& clip)
{
    std::vector<float> durations = ParseNumbers(element.attribute("durations").value());
    if (const pugi::xml_attribute seconds = element.attribute("seconds")) {
        // The upper bound is one above the limit, so that a huge count still fails the check below
        // but allocates little. Without a count, a clip that is like another spreads the seconds
        // over the frames it took over.
        const int count =
            std::clamp(element.attribute("frames").as_int(static_cast<int>(clip.frames.size())), 0, kMaxFrames + 1);
        durations.assign(count, Math::Fraction(OneNumber(seconds.value()), static_cast<float>(count)));
    }
    // Only a clip that starts from nothing takes its length from the durations. One built on
    // another keeps its frames, since they hold poses already.
    if (clip.frames.empty())
        clip.frames.resize(durations.size());
    if (clip.frames.empty() || clip.frames.size() > kMaxFrames)
        throw Error(fmt::format("a clip needs durations, or frames (1 to {}) and seconds", kMaxFrames));
    if (!durations.empty() && durations.size() != clip.frames.size())
        throw Error("a clip has as many frames as the one it is like");
    for (size_t frame = 0; frame < durations.size(); ++frame) {
        // The tolerance lets a rounded 0.033 pass, which is then raised to the exact shortest
        // time.
        if (durations[frame] < kShortestFrame - 0.001f)
            throw Error("a frame must last 1/30 s or more");
        clip.frames[frame].seconds = std::max(durations[frame], kShortestFrame);
    }
}

// Takes pairs such as "Attack 5 Skill 9". They replace all events taken over from an earlier clip.
// A missing or unreadable number counts as 0 and is refused along with frame 0.
void ReadEvents(const std::vector<std::string>& words, Clip& clip)
{
    for (Frame& frame : clip.frames)
        frame.event.clear();
    for (size_t i = 0; i < words.size(); i += 2) {
        if (words[i] != "Attack" && words[i] != "Skill" && words[i] != "EffectEvent")
            throw Error("there is no event " + words[i]);
        const int frame = i + 1 < words.size() ? ParseInt(words[i + 1]).value_or(0) : 0;
        // The first frame is shown by the call that starts the clip, before its caller is ready.
        if (frame < 1 || frame >= std::ssize(clip.frames))
            throw Error(words[i] + " needs a frame of the clip other than 0");
        clip.frames[frame].event = words[i];
    }
}

// A named group as it stands at rest.
struct Part {
    pugi::xml_node node;
    // Leads from the coordinates of the parent element to those of the whole drawing, with
    // everything at rest.
    Affine parentToDrawing;
    Affine own;
    // In its own coordinates, as the motion is built about it.
    Vec2 joint;
    Affine motion;  // in its own coordinates
    Affine carried; // in the drawing's
};

using Parts = std::multimap<std::string, Part>;

// Collects each element with an id, at any depth, while `toDrawing` gathers the transforms of its
// ancestors. Definitions are passed over with all they hold. Without a data-joint, a part turns
// about the centre of its shapes.
void FindParts(pugi::xml_node parent, const Affine& toDrawing, Parts& parts)
{
    for (const pugi::xml_node node : parent.children()) {
        if (node.name() == std::string_view("defs"))
            continue;
        const Affine own = TransformOf(node);
        if (const pugi::xml_attribute id = node.attribute("id")) {
            const std::vector<float> joint = ParseNumbers(node.attribute("data-joint").value());
            parts.emplace(id.value(),
                          Part{node, toDrawing, own,
                               joint.empty() ? ShapesIn(node).Bounds().Center() : Vec2{joint[0], joint[1]}});
        }
        FindParts(node, toDrawing * own, parts);
    }
}

// An id may occur more than once in a drawing; all elements that share it are visited.
template <class Visitor>
void ForParts(Parts& parts, const std::vector<std::string>& names, const Visitor& visit)
{
    for (const std::string& name : names) {
        for (auto [part, end] = parts.equal_range(name); part != end; ++part)
            visit(part->second);
    }
}

bool IsInside(pugi::xml_node node, pugi::xml_node ancestor)
{
    return node && (node == ancestor || IsInside(node.parent(), ancestor));
}

void ApplyMove(const Move& move, Parts& parts)
{
    bool isFirst = true;
    ForParts(parts, move.parts, [&](Part& part) {
        // Brings the joint to the origin, moves, and puts it back, so the joint stays put unless
        // the move shifts it. With the joint at (10, 0), half a turn takes (12, 0) through (2, 0)
        // and (-2, 0) to (8, 0).
        const Affine motion = Affine{.origin = part.joint} * move.transform * Affine{.origin = -part.joint};
        // A later move is multiplied on the left, so it acts on the result of the earlier ones.
        part.motion = motion * part.motion;
        if (move.opacity)
            Set(part.node, "opacity", fmt::format("{}", *move.opacity));
        // Followers go with the first part alone; letting later parts on would carry them several
        // times.
        if (!std::exchange(isFirst, false))
            return;
        const Affine toDrawing = part.parentToDrawing * part.own;
        ForParts(parts, move.carried, [&](Part& follower) {
            // A follower inside the part moves with it already and would otherwise move twice. For
            // the others, the motion is restated in the drawing's coordinates: into the part's
            // own, through the motion, and out again.
            if (!IsInside(follower.node, part.node))
                follower.carried = toDrawing * motion * toDrawing.Inverse() * follower.carried;
        });
    });
}

void DropInvisible(pugi::xml_node parent)
{
    for (pugi::xml_node node = parent.first_child(); node;) {
        // The next sibling is taken first, because the current node may be removed.
        const pugi::xml_node current = std::exchange(node, node.next_sibling());
        const Affine transform = TransformOf(current);
        // The determinant is the factor by which areas grow, so a scale of 0 along one axis is
        // enough to drop a group.
        const bool isFlat =
            std::abs(transform.xAxis.x * transform.yAxis.y - transform.xAxis.y * transform.yAxis.x) < 1e-6f;
        if (isFlat || current.attribute("opacity").as_float(1) <= 0)
            parent.remove_child(current);
        else
            DropInvisible(current);
    }
}

} // namespace

// Frame 4 of 5 gives 4 / 4 = 1 in a Normal or PingPong clip; frame 3 of 4 in a Loop gives 3 / 4.
float Clip::Progress(size_t frame) const
{
    return Math::Fraction(static_cast<float>(frame), static_cast<float>(frames.size() - (loopType != "Loop")));
}

Clip ReadClip(pugi::xml_node element, const std::vector<Clip>& earlier)
{
    Clip clip;
    At(element.attribute("data-place").value(), [&] {
        RefuseOtherAttributes(element, "data-place name like loop frames seconds durations event");
        if (const pugi::xml_attribute like = element.attribute("like")) {
            const auto model = std::ranges::find(earlier, like.value(), &Clip::name);
            if (model == earlier.end())
                throw Error(fmt::format("there is no earlier clip {}", like.value()));
            // Copies the frames with their times, events and poses. The poses of the new clip are
            // added behind these and so act after them.
            clip = *model;
        }
        clip.name = element.attribute("name").value();
        if (clip.name.empty())
            throw Error("a clip needs a name");
        clip.loopType = element.attribute("loop").as_string(clip.loopType.c_str());
        if (clip.loopType != "Normal" && clip.loopType != "Loop" && clip.loopType != "PingPong")
            throw Error("loop is Normal, Loop or PingPong");
        ReadTiming(element, clip);
        if (const pugi::xml_attribute events = element.attribute("event"))
            ReadEvents(SplitWords(events.value()), clip);
    });
    // Comes after the timing, since the tracks need the final frame count and loop type.
    for (const pugi::xpath_node pose : element.select_nodes(".//pose"))
        At(pose.node().attribute("data-place").value(), [&] { ReadPose(pose.node(), clip); });
    return clip;
}

void ApplyPose(pugi::xml_node svg, const Pose& pose)
{
    if (!pose.empty()) {
        Parts parts;
        FindParts(svg, {}, parts);
        for (const Move& move : pose)
            ApplyMove(move, parts);
        // Transforms are written only after all moves, as each move relies on the measurements at
        // rest. The transform attribute counts in the parent's coordinates, so the carried motion
        // is converted from the drawing's to those.
        for (const auto& [name, part] : parts) {
            const Affine carried = part.parentToDrawing.Inverse() * part.carried * part.parentToDrawing;
            Set(part.node, "transform", TransformText(carried * part.own * part.motion));
        }
    }
    DropInvisible(svg);
}

// An opacity that is not set leaves its place empty, which keeps it apart from an opacity of 1.
std::string PoseText(const Pose& pose)
{
    std::string text;
    for (const Move& move : pose) {
        text += fmt::format("{}+{} {} {};", Join(move.parts, " "), Join(move.carried, " "),
                            TransformText(move.transform), move.opacity ? ToText(*move.opacity) : "");
    }
    return text;
}

} // namespace bake
