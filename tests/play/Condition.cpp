/*
 * Parses what a script asks about the game, reads it as text and compares it with an expected
 * value. A Reading without an object goes to a probe, one with an object to the nodes that Sight
 * finds by that name. Nothing is cached, so the same Condition can be tested again after later
 * frames. An Error from reading becomes false in Holds but passes through Explain.
 */
#include "play/Condition.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "play/Probes.h"
#include "play/Sight.h"
#include "play/Words.h"

#include <algorithm>
#include <utility>

namespace {

bool IsAmong(std::string_view word, std::initializer_list<std::string_view> choices)
{
    return std::ranges::count(choices, word) > 0;
}

std::string ValueOfControl(const Node& node)
{
    // The first kind of control found wins, so a slider that also has an image reports the
    // slider's value, not the fill amount.
    if (const auto toggle = node.Get<Toggle>())
        return ToText(toggle->IsOn());
    if (const auto slider = node.Get<Slider>())
        return ToText(slider->Value());
    if (const auto dropdown = node.Get<Dropdown>())
        return ToText(dropdown->Value());
    if (const auto list = node.Get<ScrollRect>())
        return ToText(list->vertical ? list->VerticalNormalizedPosition() : list->HorizontalNormalizedPosition());
    if (const auto image = node.Get<Image>())
        return ToText(image->FillAmount());
    throw Error(node.Path() + " has no value");
}

// Whole numbers are compared exactly, beyond the 7 digits of a float.
std::optional<double> AsNumber(const std::string& text)
{
    // A double still tells 16777217 from 16777216, which a float does not.
    if (const std::optional<std::int64_t> whole = ParseLong(text))
        return static_cast<double>(*whole);
    return ParseFloat(text);
}

} // namespace

Reading::Reading(Words& words) : property(words.Take("what to look at"))
{
    if (IsYesOrNo() || IsAmong(property, {"text", "count", "value", "x", "y"}))
        object = words.Take("the object's name");
}

bool Reading::IsYesOrNo() const
{
    return IsAmong(property, {"visible", "hidden", "touchable"});
}

std::string Reading::Value() const
{
    if (!object)
        return ReadProbe(property);
    const std::vector<Ref<Node>> found = Sight::Find(*object);
    if (property == "visible" || property == "hidden")
        return ToText(found.empty() == (property == "hidden"));
    // One unobstructed match is enough. Without a match all_of is true, so an absent object is not
    // touchable.
    if (property == "touchable")
        return ToText(!std::ranges::all_of(found, [](const Ref<Node>& node) { return !!Sight::Obstacle(node); }));
    if (property == "count")
        return ToText(found.size());

    if (found.empty())
        throw Error(Sight::ExplainAbsence(*object));
    if (property == "text")
        return Sight::TextOf(*found[0]);
    if (property == "value")
        return ValueOfControl(*found[0]);
    const Vec2 centre = Sight::ScreenRect(*found[0]).Center();
    return ToText(Math::RoundInt(property == "x" ? centre.x : centre.y));
}

std::string Reading::Explain() const
{
    if (!IsYesOrNo())
        return Format("{0} is \"{1}\"", object ? property + " of " + *object : property, Value());
    const std::vector<Ref<Node>> found = Sight::Find(*object);
    if (found.empty())
        return Sight::ExplainAbsence(*object);
    return *object + " " +
           (property == "touchable" ? Sight::Obstacle(found[0]).value_or("is touchable") : "is visible");
}

// The members are declared in the order in which the script writes them: an optional "not", then
// the reading.
Condition::Condition(Words& words) : isNegated(words.TakeIf("not")), reading(words)
{
    if (reading.IsYesOrNo())
        return;
    wanted = words.Take("the value to compare with");
    // For "gold >= 100", wanted first holds ">=", which moves to relation as 100 takes its place.
    // For "gold 100" the relation stays "==".
    if (IsAmong(wanted, {"==", "!=", "<", "<=", ">", ">=", "contains"}))
        relation = std::exchange(wanted, words.Take("the value to compare with"));
}

bool Condition::Holds() const
{
    try {
        return Compare(reading.Value()) != isNegated;
    } catch (const Error&) {
        // The exception skips the negation, so an unreadable value fails with "not" as well as
        // without it.
        return false;
    }
}

std::string Condition::Explain() const
{
    const std::string value = reading.Explain();
    // Called only for its exception, when a relation such as "<" meets text that is no number.
    Compare(reading.Value());
    return value;
}

bool Condition::Compare(const std::string& value) const
{
    if (relation == "contains")
        return value.find(wanted) != std::string::npos;
    const std::optional<double> left = AsNumber(value);
    const std::optional<double> right = AsNumber(wanted);
    const bool isEqual = left && right ? *left == *right : value == wanted;
    if (relation == "==" || relation == "!=")
        return isEqual == (relation == "==");
    if (!left || !right)
        throw Error(Format("\"{0}\" and \"{1}\" are not both numbers", value, wanted));
    // For 3 <= 5, left is less and the relation starts with "<", so it holds; for 3 > 5 only the
    // first is true, so it does not. Equal numbers need the trailing "=".
    return isEqual ? relation.ends_with('=') : (*left < *right) == relation.starts_with('<');
}
