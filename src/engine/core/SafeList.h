#pragma once

#include <cstddef>
#include <limits>
#include <vector>

// A list that may change while it is walked: no item is skipped or visited twice, and a removed one is not visited.
// The visitor gets a copy of the item, so items should be handles.
template <class T>
class SafeList {
public:
    SafeList() = default;
    SafeList(const SafeList& other) : items(other.items) {}

    SafeList& operator=(const SafeList& other)
    {
        items = other.items;
        return *this;
    }

    // Also visits the items that are added on the way.
    template <class Visitor>
    void ForEach(Visitor&& visit)
    {
        Walk(std::numeric_limits<std::size_t>::max(), visit);
    }

    // Visits only the items that are in the list now.
    template <class Visitor>
    void ForEachPresent(Visitor&& visit)
    {
        Walk(items.size(), visit);
    }

    void Add(T item) { items.push_back(std::move(item)); }

    void RemoveAt(std::size_t index)
    {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        for (Cursor* cursor = innermost; cursor != nullptr; cursor = cursor->outer) {
            cursor->next -= index < cursor->next ? 1 : 0;
            cursor->end -= index < cursor->end ? 1 : 0;
        }
    }

    template <class Predicate>
    void RemoveIf(Predicate&& matches)
    {
        if (innermost == nullptr) {
            std::erase_if(items, matches);
            return;
        }
        for (std::size_t i = items.size(); i-- > 0;) {
            if (matches(items[i]))
                RemoveAt(i);
        }
    }

    void Remove(T item)
    {
        RemoveIf([&](const T& other) { return other == item; });
    }

    void Clear()
    {
        RemoveIf([](const T&) { return true; });
    }

    bool Contains(const T& item) const
    {
        for (const T& other : items) {
            if (other == item)
                return true;
        }
        return false;
    }

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    const T& operator[](std::size_t index) const { return items.at(index); }

    // For loops that leave the list as it is.
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    struct Cursor {
// An optimising GCC 12 does not see that the destructor takes the address back.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
        Cursor(Cursor*& innermost, std::size_t end) : end(end), outer(innermost), head(innermost)
        {
            head = this;
        }
#pragma GCC diagnostic pop
        ~Cursor()
        {
            head = outer;
        }

        std::size_t next = 0;
        std::size_t end;
        Cursor* outer;
        Cursor*& head;
    };

    template <class Visitor>
    void Walk(std::size_t end, Visitor& visit)
    {
        Cursor cursor(innermost, end);
        while (cursor.next < cursor.end && cursor.next < items.size()) {
            T item = items[cursor.next++];
            visit(item);
        }
    }

    std::vector<T> items;
    Cursor* innermost = nullptr;
};
