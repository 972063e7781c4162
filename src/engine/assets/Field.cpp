/*
 * Turns the text of data-file attributes into typed values and fills an object's fields from an
 * Element. ReadAll matches attributes and child elements to a Field by name, and the Field's
 * reader calls the ParseField overload for its type. List text is split by Items, whose pieces
 * keep the attribute they came from, so an error in one piece still names its attribute and place.
 * Bad input ends in a Fail, which throws.
 */
#include "engine/assets/Field.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace {

template <class T>
T Require(std::optional<T> value, const FieldText& text, const char* problem)
{
    if (!value)
        text.Fail(problem);
    return *value;
}

} // namespace

// Quotes only this text, so for a list the message shows the one bad item.
void FieldText::Fail(const std::string& problem) const
{
    attribute.place.Fail(Format("{0}: \"{1}\" {2}", attribute.name, value, problem));
}

std::vector<FieldText> FieldText::Items(bool itemsHoldSpaces) const
{
    const std::string_view separators = itemsHoldSpaces ? ";" : "; \t\n";
    std::vector<FieldText> items;
    for (std::string_view rest = value; !rest.empty();) {
        const std::string_view item = rest.substr(0, rest.find_first_of(separators));
        // Empty pieces are dropped: "1; 2" is parted at both the ';' and the space, yet gives two
        // items.
        if (!Trim(item).empty())
            items.push_back({Trim(item), attribute, scope});
        // The last item has no separator after it, hence the limit.
        rest.remove_prefix(std::min(rest.size(), item.size() + 1));
    }
    return items;
}

void ParseField(bool& field, const FieldText& text)
{
    if (text.value != "true" && text.value != "false")
        text.Fail("is neither true nor false");
    field = text.value == "true";
}

void ParseField(int& field, const FieldText& text)
{
    field = Require(ParseInt(text.value), text, "is not a whole number");
}

void ParseField(std::int64_t& field, const FieldText& text)
{
    field = Require(ParseLong(text.value), text, "is not a whole number");
}

void ParseField(float& field, const FieldText& text)
{
    field = Require(ParseFloat(text.value), text, "is not a number");
}

void ParseField(std::string& field, const FieldText& text)
{
    field = ReplaceAll(text.value, "\\n", "\n");
}

void ParseField(Vec2& field, const FieldText& text)
{
    std::vector<float> numbers;
    ParseField(numbers, text);
    if (numbers.empty() || numbers.size() > 2)
        text.Fail("is not one or two numbers");
    // With one number, front and back are the same: "3" gives {3, 3}.
    field = {numbers.front(), numbers.back()};
}

void ParseField(Color& field, const FieldText& text)
{
    field = Require(Color::FromHex(text.value), text, "is not a colour");
}

void ParseField(Insets& field, const FieldText& text)
{
    std::vector<float> numbers;
    ParseField(numbers, text);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        text.Fail("is not one, two or four numbers");
    // The remainder repeats a short list: "4 8" reads the items 0, 1, 0, 1 and gives 4, 8, 4, 8.
    field = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void Field::ReadAll(std::span<const Field> fields, const Element& element, const FieldScope* scope)
{
    const auto set = [&](const std::string& name, const Place& place, const FieldText* text, const Element* child) {
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end())
            place.Fail(Format("{0} has no field \"{1}\"", element.tag, name));
        // The reader returns false when the field takes the other form.
        if (!field->read(field->value, text, child, scope))
            place.Fail(Format("{0}.{1} must be given as an {2}", element.tag, name, child ? "attribute" : "element"));
    };
    for (const Attribute& attribute : element.attributes) {
        const FieldText text{attribute.value, attribute, scope};
        set(attribute.name, attribute.place, &text, nullptr);
    }
    for (const Element& child : element.children)
        set(child.tag, child.place, nullptr, &child);

    for (const Field& field : fields) {
        // A required field without a child element of its name can only be an attribute, so
        // Require looks for it there.
        if (field.isRequired && std::ranges::count(element.children, field.name, &Element::tag) == 0)
            element.Require(field.name);
    }
}
