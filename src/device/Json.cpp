/*
 * Converts between JSON text and the Json value, with nlohmann's library kept inside this source.
 * Parse feeds the library's events to Builder, which grows the value on a stack of open objects
 * and arrays; Dump goes the other way through a library document. The Read overloads turn a value
 * into a plain type, and on a mismatch return false and leave the target as it was.
 */
#include "device/Json.h"

#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace {

using Document = nlohmann::ordered_json;

// Values are converted and destroyed by recursion, which this keeps within the stack.
constexpr int kMaxDepth = 64;

// Builds the value as the parser reads it, in time that grows with the text alone: a name that comes again in an
// object keeps its first place and takes the last value, and an object or array nested too deep ends the reading.
class Builder : public nlohmann::json_sax<Document> {
public:
    std::optional<Json> Take() { return std::move(root); }

    bool null() override { return Add(Json()); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(int64_t{number}); }
    bool number_unsigned(number_unsigned_t number) override
    {
        // Integers above the int64_t range become doubles and lose precision: 9223372036854775809
        // is kept as 9223372036854775808.0.
        if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Add(static_cast<double>(number));
        return Add(static_cast<int64_t>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return Add(double{number}); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& name) override
    {
        // The parser reports a name only inside an object, so a nest is open here.
        open.back().name = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // An object or array that is being read.
    struct Nest {
        bool isObject;
        Json::Array elements;
        Json::Object members;
        std::unordered_map<std::string, std::size_t> places; // Of the members, by name.
        std::string name;                                    // Of the member whose value comes next.
    };

    // Up to 64 nests can be open at once. Returning false for the 65th stops the parser, and Parse
    // then answers none.
    bool Open(bool isObject)
    {
        if (open.size() >= kMaxDepth)
            return false;
        open.push_back({.isObject = isObject});
        return true;
    }

    bool Close()
    {
        // The finished nest must leave the stack first, because Add puts its value into whatever
        // is then on top: the parent, or the root when nothing is left.
        Nest done = std::move(open.back());
        open.pop_back();
        return done.isObject ? Add(std::move(done.members)) : Add(std::move(done.elements));
    }

    bool Add(Json value)
    {
        if (open.empty()) {
            root = std::move(value);
            return true;
        }
        Nest& into = open.back();
        if (!into.isObject) {
            into.elements.push_back(std::move(value));
            return true;
        }
        // In {"a":1,"b":2,"a":3} the names get places 0 and 1; the second "a" finds place 0 and
        // overwrites it, giving {"a":3,"b":2}. The lookup by name spares a search through the
        // members.
        const auto [place, isNew] = into.places.try_emplace(into.name, into.members.size());
        // The map has made its own copy of the name, so it can be moved from here.
        if (isNew)
            into.members.emplace_back(std::move(into.name), std::move(value));
        else
            into.members[place->second].second = std::move(value);
        return true;
    }

    std::vector<Nest> open;
    std::optional<Json> root;
};

// Tries each kind in turn, and what matches none is null. An array or object is created as such,
// so that an empty one is written as [] or {} and not as null.
Document ToDocument(const Json& json)
{
    if (const auto* flag = json.If<bool>())
        return *flag;
    if (const auto* integer = json.If<int64_t>())
        return *integer;
    if (const auto* real = json.If<double>())
        return *real;
    if (const auto* text = json.If<std::string>())
        return *text;
    if (const auto* elements = json.If<Json::Array>()) {
        Document array = Document::array();
        for (const Json& element : *elements)
            array.push_back(ToDocument(element));
        return array;
    }
    if (const auto* members = json.If<Json::Object>()) {
        Document object = Document::object();
        // Growing would copy the members so far, since their keys are const.
        object.get_ref<Document::object_t&>().reserve(members->size());
        // A name that stands twice among the members is written once, in its first place with its
        // last value, just as Builder reads it.
        for (const auto& [name, member] : *members)
            object[name] = ToDocument(member);
        return object;
    }
    return nullptr;
}

// Converts nothing: an integer does not pass for a double here. The overloads that are more
// lenient do their converting around it.
template <class T>
bool ReadExactly(const Json& json, T& target)
{
    const T* found = json.If<T>();
    if (found)
        target = *found;
    return found;
}

} // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(int64_t{number}) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
// Without this overload a text literal would turn into a bool, since a pointer converts to bool
// before it converts to std::string.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text)
{
    Builder builder;
    try {
        // Also fails when more text follows the value. What Builder holds by then is dropped with
        // it.
        if (!Document::sax_parse(text, &builder))
            return std::nullopt;
    } catch (const Document::exception&) {
        return std::nullopt;
    }
    return builder.Take();
}

std::string Json::Dump() const
{
    // An indent of -1 keeps the text on one line, which a journal of JSON lines depends on. Bytes
    // that are not valid UTF-8 are replaced, where the default would throw. A double that is not
    // finite is written as null.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

// Null means either no such member or no object at all. The pointer goes into this value and lasts
// only while its members stay unchanged.
const Json* Json::Find(std::string_view name) const
{
    if (const auto* members = If<Object>()) {
        for (const auto& [memberName, member] : *members) {
            if (memberName == name)
                return &member;
        }
    }
    return nullptr;
}

bool Json::Read(bool& flag) const
{
    return ReadExactly(*this, flag);
}

bool Json::Read(std::string& text) const
{
    return ReadExactly(*this, text);
}

bool Json::Read(int64_t& number) const
{
    const auto* text = If<std::string>();
    // A number written as text is taken too: "42" reads as 42. Text that does not parse goes on to
    // ReadExactly as it is and fails there, as does a double such as 5.0.
    const std::optional<int64_t> parsed = text ? ParseLong(*text) : std::nullopt;
    return ReadExactly(parsed ? Json(*parsed) : *this, number);
}

bool Json::Read(int& number) const
{
    int64_t wide = 0;
    // 3000000000 fits the wide number but not an int of 32 bits, so it is refused instead of being
    // cut.
    if (!Read(wide) || !std::in_range<int>(wide))
        return false;
    number = static_cast<int>(wide);
    return true;
}

bool Json::Read(float& number) const
{
    const auto* integer = If<int64_t>();
    double wide = integer ? static_cast<double>(*integer) : 0;
    // Integers are accepted besides doubles, but texts are not. The range is checked before the
    // cast: 1e39 is beyond the largest float and is refused.
    if ((!integer && !ReadExactly(*this, wide)) || std::abs(wide) > std::numeric_limits<float>::max())
        return false;
    number = static_cast<float>(wide);
    return true;
}
