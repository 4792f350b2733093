// Reads and writes records (see Record.h) as JSON. Include it from source files only.
//
// Reading fills the fields whose keys are present and not null, ignores unknown keys, and fails on a value
// of the wrong type or range. Writing leaves out an empty optional.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/Json.h"
#include "platform/Record.h"

namespace solvanta::platform {

// Declared ahead of the helpers because FieldWriter and FieldReader call ToJson and ReadJson for
// their fields, while the definitions below use those helpers in turn.
template <class T>
Json ToJson(const T& value);

// On failure the value may be partly filled.
template <class T>
bool ReadJson(const Json& json, T& value);

namespace detail {

template <class T>
constexpr bool IsVector = false;
template <class T>
constexpr bool IsVector<std::vector<T>> = true;
template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

// Takes the first name off a list such as "gid, move".
inline std::string_view TakeName(std::string_view& names) {
    // From "gid, move" the first call returns "gid" and leaves ", move"; the next skips the comma
    // and blank and returns "move". The list must still hold a name, since remove_prefix cannot
    // take the npos that a search without a match gives.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

struct FieldWriter {
    Json object = Json::Object();

    // The comma fold runs left to right, so each name is taken in step with its field. A derived
    // record comes here for its base and again for itself, and both add to the same object.
    template <class... Fields>
    void operator()(std::string_view names, const Fields&... fields) {
        (Write(TakeName(names), ToJson(fields)), ...);
    }
    void Write(std::string_view name, Json value) {
        // A Json field that holds null gets no key either, just like an empty optional.
        if (!value.IsNull()) object.Set(name, std::move(value));
    }
};

struct FieldReader {
    const Json& object;
    bool ok = true;

    template <class... Fields>
    void operator()(std::string_view names, Fields&... fields) {
        (Read(object[TakeName(names)], fields), ...);
    }
    template <class Field>
    void Read(const Json& json, Field& field) {
        ok = ok && (json.IsNull() || ReadJson(json, field));
    }
};

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (detail::IsOptional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::IsVector<T>) {
        Json array = Json::Array();
        for (const typename T::value_type& item : value) array.Push(ToJson(item));
        return array;
    } else if constexpr (std::is_constructible_v<Json, T>) {
        return Json(value);
    } else {
        detail::FieldWriter writer;
        const_cast<T&>(value).VisitFields(writer);  // One list serves both directions; the writer only looks.
        return std::move(writer.object);
    }
}

template <class T>
bool ReadJson(const Json& json, T& value) {
    // The order counts: bool is an integral type too, so it must be matched before that branch.
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
        return json.IsBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
        return json.IsString();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble());
        return json.IsNumber();
    } else if constexpr (std::is_integral_v<T>) {
        // INT64_MIN marks a value that could not be read, so a stored INT64_MIN is refused as
        // well. The field is assigned before the result is known: 300 read into an int8_t returns
        // false and leaves 44 there.
        const int64_t number = json.AsInt64(INT64_MIN);
        value = static_cast<T>(number);
        return number != INT64_MIN && std::in_range<T>(number);
    } else if constexpr (std::is_enum_v<T>) {
        // Only the range of the underlying type is checked, so a number that matches no enumerator
        // is accepted.
        std::underlying_type_t<T> number{};
        const bool ok = ReadJson(json, number);
        value = static_cast<T>(number);
        return ok;
    } else if constexpr (detail::IsOptional<T>) {
        // A null field never gets here, since FieldReader skips it and leaves the optional as it
        // was.
        return ReadJson(json, value.emplace());
    } else if constexpr (detail::IsVector<T>) {
        // The items replace those the vector held before. One element that cannot be read fails
        // the whole vector.
        value.clear();
        for (const Json& element : json.Items()) {
            typename T::value_type item{};
            if (!ReadJson(element, item)) return false;
            value.push_back(std::move(item));
        }
        return json.IsArray();
    } else {
        // For anything but an object ok starts out false, and Read then leaves the fields
        // untouched, as it does after the first failure.
        detail::FieldReader reader{json, json.IsObject()};
        value.VisitFields(reader);
        return reader.ok;
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

template <class T>
std::optional<T> FromJson(const Json& json) {
    std::optional<T> value(std::in_place);
    // Drops a partly filled value, so the caller gets a whole record or nothing.
    if (!ReadJson(json, *value)) value.reset();
    return value;
}

template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    return json ? FromJson<T>(*json) : std::nullopt;
}

}  // namespace solvanta::platform
