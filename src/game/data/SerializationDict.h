#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

// A dictionary that can be saved. JSON records hold no dictionaries, so it turns into two parallel lists just before
// it is written and back just after it is read; in between, the lists are left as they are.
template <class K, class V>
class SerializationDict : public OrderedMap<K, V> {
public:
    using Pairs = OrderedMap<K, V>;
    using Entry = typename Pairs::Entry;
    using Pairs::Contains;
    using Pairs::Pairs;
    using Pairs::Remove;

    // Throws when the key is present.
    void Add(const K& key, V value)
    {
        if (ContainsKey(key))
            throw std::invalid_argument("the key is already in the dictionary");
        this->Set(key, std::move(value));
    }

    void Add(const Entry& pair) { Add(pair.first, pair.second); }

    void Add(const Pairs& other)
    {
        for (const Entry& pair : other)
            Add(pair);
    }

    bool ContainsKey(const K& key) const { return Contains(key); }
    bool Contains(const Entry& pair) const { return ContainsKey(pair.first) && this->At(pair.first) == pair.second; }
    bool Remove(const Entry& pair) { return Contains(pair) && Remove(pair.first); }
    bool IsReadOnly() const { return false; }

    bool TryGetValue(const K& key, V& value) const
    {
        value = this->Get(key);
        return ContainsKey(key);
    }

    std::vector<V> Values() const
    {
        std::vector<V> list;
        for (const Entry& pair : *this)
            list.push_back(pair.second);
        return list;
    }

    void CopyTo(std::vector<std::pair<K, V>>& array, size_t index) const
    {
        for (const Entry& pair : *this)
            array.at(index++) = pair;
    }

    void OnBeforeSerialize() const
    {
        keys = this->Keys();
        values = Values();
    }

    // Of a repeated key the last value holds.
    void OnAfterDeserialize()
    {
        this->Clear();
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
            this->Set(keys[i], values[i]);
    }

    FIELDS(keys, values)

private:
    mutable std::vector<K> keys;
    mutable std::vector<V> values;
};
