#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A JSON value whose objects keep their members in order and whose integers are exact to 64 bits.
// JsonRecords.h turns records into it and back.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool flag);
    Json(int number);
    Json(int64_t number);
    Json(double number);
    Json(const char* text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);
    template <class T>
    requires(!std::same_as<T, Json> && std::convertible_to<T, Json>) Json(const std::vector<T>& list)
        : Json(Array(list.begin(), list.end()))
    {
    }

    // Out of line, to keep the variant's code out of every file that passes a value along.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // None for what is not JSON or nests deeper than any record would.
    static std::optional<Json> Parse(std::string_view text);
    // Compact text.
    std::string Dump() const;

    // The value when it is a bool, int64_t, double, std::string, Array or Object as asked; else null.
    template <class T>
    const T* If() const
    {
        return std::get_if<T>(&value);
    }
    // The member of an object; null when there is none.
    const Json* Find(std::string_view name) const;

    // False when the value is of another kind or does not fit. A whole number may be written as a text.
    bool Read(bool& flag) const;
    bool Read(int& number) const;
    bool Read(int64_t& number) const;
    bool Read(float& number) const;
    bool Read(std::string& text) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};
