// A JSON value whose objects keep their keys in order. Looking at the wrong type gives an empty answer.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvanta::platform {

class Json {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value);
    Json(float value);  // Keeps the float's shortest form: 0.1f is written as 0.1.
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);

    // Out of line, so that the recursive type is compiled once.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Json::Object({{"gid", 3}, {"items", Json::Array({1, 2})}})
    static Json Array(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    // The longest text that Parse reads. The largest real one, the table of 300 levels, is about 240 KB.
    static constexpr size_t MaxTextBytes = 4 << 20;

    // Nothing for malformed, absurdly nested or overlong text, or for text packed so densely with values
    // that they would take far more memory than the text itself, with the reason in error. Never throws.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    // Without whitespace, unless an indent is given.
    std::string Dump(int indent = -1) const;

    Type GetType() const { return type; }
    bool IsNull() const { return type == Type::Null; }
    bool IsBool() const { return type == Type::Bool; }
    bool IsInteger() const { return type == Type::Integer; }
    bool IsNumber() const { return type == Type::Integer || type == Type::Real; }
    bool IsString() const { return type == Type::String; }
    bool IsArray() const { return type == Type::Array; }
    bool IsObject() const { return type == Type::Object; }

    // The fallback stands in for another type, and for a number that does not fit.
    bool AsBool(bool fallback = false) const { return IsBool() ? integer != 0 : fallback; }
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsString() const { return text; }

    const std::vector<Json>& Items() const { return items; }
    std::vector<Json>& Items() { return items; }
    const std::vector<Member>& Members() const { return members; }
    size_t Size() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // Null when there is no such member or item.
    const Json& operator[](std::string_view key) const;
    const Json& At(size_t index) const;

    // Each turns a value of another type into an empty object or array first, and returns what it stored.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    class Builder;

    Type type = Type::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

// Down here because they need Member to be complete.
inline Json::Json() = default;
inline Json::Json(bool value) : type(Type::Bool), integer(value) {}
template <std::integral Integer>
Json::Json(Integer value) : type(Type::Integer), integer(static_cast<int64_t>(value)) {}
inline Json::Json(double value) : type(Type::Real), real(value) {}
inline Json::Json(std::string value) : type(Type::String), text(std::move(value)) {}
inline Json::Json(std::string_view value) : Json(std::string(value)) {}
inline Json::Json(const char* value) : Json(std::string(value)) {}

}  // namespace solvanta::platform
