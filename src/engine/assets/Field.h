#pragma once

#include "engine/assets/Element.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>

class CloneMap;
class FieldScope;

// The text of one value in a data file. A type becomes usable as a field by an overload of ParseField.
struct FieldText {
    std::string_view value;
    const Attribute& attribute;
    // Resolves "@id" and handlers; null outside scenes and templates.
    const FieldScope* scope = nullptr;

    [[noreturn]] void Fail(const std::string& problem) const;

    // The items of a list: parted by ';', or by white space where items hold none.
    std::vector<FieldText> Items(bool itemsHoldSpaces) const;
};

void ParseField(bool& field, const FieldText& text);
void ParseField(int& field, const FieldText& text);
void ParseField(std::int64_t& field, const FieldText& text);
void ParseField(float& field, const FieldText& text);
// "\n" is a line break.
void ParseField(std::string& field, const FieldText& text);
// "x y", or one number for both.
void ParseField(Vec2& field, const FieldText& text);
// "#rrggbb" or "#rrggbbaa".
void ParseField(Color& field, const FieldText& text);
// "left top right bottom", "horizontal vertical", or one number for all.
void ParseField(Insets& field, const FieldText& text);

template <NamedEnum E>
void ParseField(E& field, const FieldText& text)
{
    const std::optional<E> value = ParseEnum<E>(text.value);
    if (!value)
        text.Fail("is not one of " + std::string(EnumeratorList(E{})));
    field = *value;
}

// The resource path of a data asset; defined in DataAsset.h.
template <Record T>
void ParseField(std::shared_ptr<const T>& field, const FieldText& text);

template <class T>
void ParseField(std::vector<T>& field, const FieldText& text)
{
    field.clear();
    for (const FieldText& item : text.Items(std::is_same_v<T, Vec2> || std::is_same_v<T, std::string>)) {
        T value{};
        ParseField(value, item);
        field.push_back(std::move(value));
    }
}

// Points the references in a copied value at the copies of their targets.
template <class T>
void RemapField(T& field, const CloneMap& clones)
{
    if constexpr (Record<T>)
        field.VisitFields([&](const char*, auto& member) { RemapField(member, clones); });
}

template <class T>
void RemapField(std::vector<T>& field, const CloneMap& clones)
{
    for (T& item : field)
        RemapField(item, clones);
}

template <Record T>
void ReadRecord(T& record, const Element& element, const FieldScope* scope = nullptr);

// One member that data can set. A plain value is an attribute; a record (see FIELDS) is a child element named after
// the field, and a list of records is a run of them.
class Field {
public:
    template <class T>
    Field(const char* name, T& value, bool isRequired = false)
        : name(name), value(&value), isRequired(isRequired), read(&Read<T>), copy(&Copy<T>)
    {
    }

    // Sets the fields that the element gives. It is an error to give any other, or to leave a required one out.
    static void ReadAll(std::span<const Field> fields, const Element& element, const FieldScope* scope);

    void CopyFrom(const Field& source, const CloneMap& clones) const { copy(value, source.value, clones); }

private:
    // One of `text` and `child` is given.
    template <class T>
    static bool Read(void* address, const FieldText* text, const Element* child, const FieldScope* scope)
    {
        T& field = *static_cast<T*>(address);
        if constexpr (Record<T>) {
            if (child != nullptr)
                ReadRecord(field, *child, scope);
            return child != nullptr;
        } else if constexpr (requires { requires Record<typename T::value_type>; }) {
            if (child != nullptr)
                ReadRecord(field.emplace_back(), *child, scope);
            return child != nullptr;
        } else {
            if (text != nullptr)
                ParseField(field, *text);
            return text != nullptr;
        }
    }

    template <class T>
    static void Copy(void* to, const void* from, const CloneMap& clones)
    {
        RemapField(*static_cast<T*>(to) = *static_cast<const T*>(from), clones);
    }

    const char* name;
    void* value;
    bool isRequired;
    bool (*read)(void*, const FieldText*, const Element*, const FieldScope*);
    void (*copy)(void*, const void*, const CloneMap&);
};

template <Record T>
void ReadRecord(T& record, const Element& element, const FieldScope* scope)
{
    std::vector<Field> fields;
    record.VisitFields([&](const char* name, auto& member) { fields.emplace_back(name, member); });
    Field::ReadAll(fields, element, scope);
}
