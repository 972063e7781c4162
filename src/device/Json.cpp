#include "device/Json.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace {

using Document = nlohmann::ordered_json;

// Values are converted and destroyed by recursion, which this keeps within the stack.
constexpr int kMaxDepth = 64;

struct TooDeep {};

Json FromDocument(const Document& document)
{
    if (document.is_boolean())
        return document.get<bool>();
    if (document.is_number_unsigned() && document.get<uint64_t>() > std::numeric_limits<int64_t>::max())
        return document.get<double>();
    if (document.is_number_integer())
        return document.get<int64_t>();
    if (document.is_number())
        return document.get<double>();
    if (document.is_string())
        return document.get<std::string>();
    if (document.is_array()) {
        Json::Array elements;
        for (const Document& element : document)
            elements.push_back(FromDocument(element));
        return elements;
    }
    if (document.is_object()) {
        Json::Object members;
        for (const auto& member : document.items())
            members.emplace_back(member.key(), FromDocument(member.value()));
        return members;
    }
    return {};
}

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
        for (const auto& [name, member] : *members)
            object[name] = ToDocument(member);
        return object;
    }
    return nullptr;
}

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
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kMaxDepth)
            throw TooDeep();
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception&) {
        return std::nullopt;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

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
    const std::optional<int64_t> parsed = text ? ParseLong(*text) : std::nullopt;
    return ReadExactly(parsed ? Json(*parsed) : *this, number);
}

bool Json::Read(int& number) const
{
    int64_t wide = 0;
    if (!Read(wide) || !std::in_range<int>(wide))
        return false;
    number = static_cast<int>(wide);
    return true;
}

bool Json::Read(float& number) const
{
    const auto* integer = If<int64_t>();
    double wide = integer ? static_cast<double>(*integer) : 0;
    if ((!integer && !ReadExactly(*this, wide)) || std::abs(wide) > std::numeric_limits<float>::max())
        return false;
    number = static_cast<float>(wide);
    return true;
}
