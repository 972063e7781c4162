#pragma once

#include "device/Json.h"
#include "engine/core/Fields.h"

// Records that list their members with FIELDS, to JSON and back. A record with the methods OnBeforeSerialize and
// OnAfterDeserialize has them called just before it is written and just after it is read.

template <class T>
concept JsonList = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json ToJson(const T& value)
{
    if constexpr (Record<T>) {
        if constexpr (requires { value.OnBeforeSerialize(); })
            value.OnBeforeSerialize();
        Json::Object members;
        value.VisitFields([&](const char* name, const auto& member) { members.emplace_back(name, ToJson(member)); });
        return members;
    } else if constexpr (JsonList<T>) {
        Json::Array elements;
        for (const typename T::value_type& element : value)
            elements.push_back(ToJson(element));
        return elements;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

// Fills `value` from the JSON. Members that the JSON lacks keep their values, and those that the record lacks are
// ignored. False, with `value` partly filled, when something has the wrong type or does not fit.
template <class T>
bool FromJson(const Json& json, T& value)
{
    if constexpr (Record<T>) {
        bool fits = json.If<Json::Object>() != nullptr;
        value.VisitFields([&](const char* name, auto& member) {
            if (const Json* found = json.Find(name))
                fits = fits && FromJson(*found, member);
        });
        if constexpr (requires { value.OnAfterDeserialize(); })
            value.OnAfterDeserialize();
        return fits;
    } else if constexpr (JsonList<T>) {
        const auto* elements = json.If<Json::Array>();
        if (!elements)
            return false;
        value.clear();
        for (const Json& element : *elements) {
            typename T::value_type item{};
            if (!FromJson(element, item))
                return false;
            value.push_back(std::move(item));
        }
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const bool fits = json.Read(number);
        value = static_cast<T>(number);
        return fits;
    } else {
        return json.Read(value);
    }
}

template <class T>
std::string ToJsonText(const T& value)
{
    return ToJson(value).Dump();
}

// A new T filled from the text; none when the text is no JSON of that shape.
template <class T>
std::optional<T> FromJsonText(std::string_view text)
{
    const std::optional<Json> json = Json::Parse(text);
    T value{};
    if (!json || !FromJson(*json, value))
        return std::nullopt;
    return value;
}
