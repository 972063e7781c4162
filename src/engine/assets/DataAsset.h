#pragma once

#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"

#include <map>

// Records (see FIELDS) that are kept as XML resources, such as clips and guides. The root element bears the record's
// class name. Each is read once and shared; a record with `OnLoaded(name)` is told its resource's name.
namespace DataAsset {

bool IsElementOf(const Element& element, const std::type_info& type);

// Null when the path holds no such record.
template <Record T>
std::shared_ptr<const T> Load(std::string_view path)
{
    static std::map<const Element*, std::shared_ptr<const T>> loaded;
    const Element* element = Element::Load(path);
    if (const auto found = loaded.find(element); found != loaded.end())
        return found->second;
    if (element == nullptr || !IsElementOf(*element, typeid(T)))
        return nullptr;

    const auto record = std::make_shared<T>();
    ReadRecord(*record, *element);
    if constexpr (requires { record->OnLoaded(std::string()); })
        record->OnLoaded(Resources::NameOf(path));
    return loaded[element] = record;
}

template <Record T>
std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder)
{
    std::vector<std::shared_ptr<const T>> records;
    for (const std::string& path : Resources::List(folder, ".xml")) {
        if (auto record = Load<T>(path))
            records.push_back(std::move(record));
    }
    return records;
}

} // namespace DataAsset

template <Record T>
void ParseField(std::shared_ptr<const T>& field, const FieldText& text)
{
    field = DataAsset::Load<T>(text.value);
    if (!field)
        text.Fail("is no such asset");
}
