/*
 * Holds the entries in a list, which gives the order and the fixed addresses, and beside it an
 * index from each key to its place in the list, so that finding a key needs no walk. Both must
 * change together. Keys need an ordering, for the index, but no hash.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <vector>

// A dictionary that is walked in insertion order, and where reading an absent key does not insert it.
// Values keep their addresses until they are removed.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    // A moved list hands over its nodes, so the index's iterators stay valid in the new map.
    OrderedMap(OrderedMap&&) noexcept = default;
    // A copied index would point into the other map's list, so the entries are set anew.
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(std::initializer_list<Entry> initial) { SetAll(initial); }

    // Serves copy and move alike. The argument is complete before the swap, so a copy that throws
    // leaves this map as it was. Swapped lists keep their iterators valid.
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    // Null when absent.
    const Value* Find(const Key& key) const { return Lookup(key); }
    Value* Find(const Key& key) { return Lookup(key); }

    // Throws when absent.
    const Value& At(const Key& key) const { return Require(key); }
    Value& At(const Key& key) { return Require(key); }

    // Gives a copy. Find is the way to tell an absent key from a stored value that equals the
    // fallback.
    Value Get(const Key& key, Value fallback = {}) const
    {
        const Value* value = Lookup(key);
        return value != nullptr ? *value : fallback;
    }

    bool Contains(const Key& key) const { return index.contains(key); }

    // A key that is present keeps its place.
    Value& Set(const Key& key, Value value)
    {
        // Assigning in place keeps the address as well: setting b again in a, b, c changes
        // neither. Only removing b first would move it to the end.
        if (Value* present = Lookup(key))
            return *present = std::move(value);
        const auto entry = entries.emplace(entries.end(), key, std::move(value));
        index.emplace(key, entry);
        return entry->second;
    }

    Value& GetOrAdd(const Key& key)
    {
        Value* present = Lookup(key);
        return present != nullptr ? *present : Set(key, {});
    }

    bool Remove(const Key& key)
    {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        // The list entry goes first, while `found` still holds its position. `key` is not read
        // after the lookup, so it may refer to the very entry being removed.
        entries.erase(found->second);
        index.erase(found);
        return true;
    }

    void Clear() { *this = {}; }
    int Count() const { return static_cast<int>(index.size()); }
    bool IsEmpty() const { return index.empty(); }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const Entry& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }

    // Removing the entry under the iterator ends that iterator; adding entries or removing others
    // does not.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Order counts: a, b differs from b, a even with equal values.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    template <class Range>
    void SetAll(const Range& range)
    {
        for (const auto& [key, value] : range)
            Set(key, value);
    }

    // Const, yet gives a mutable value, because the index stores mutable iterators. The const Find
    // and At add the const back.
    Value* Lookup(const Key& key) const
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    Value& Require(const Key& key) const
    {
        Value* value = Lookup(key);
        if (value == nullptr)
            throw std::out_of_range("the key is not in the dictionary");
        return *value;
    }

    std::list<Entry> entries;
    std::map<Key, typename std::list<Entry>::iterator> index;
};
