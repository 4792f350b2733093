/*
 * Reads and writes JSON text through nlohmann's library, but keeps the values in its own tree.
 * Parse lets the library's event parser drive a Builder, which grows the tree on a stack of open
 * containers and stops the parser by returning false once a limit is passed. Dump goes the other
 * way and copies the tree into a library value first. The fields for the various types sit side by
 * side in a value, and those its type does not use stay at their defaults; Size, Find and the
 * comparison rely on that.
 */
#include "platform/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace solvanta::platform {
namespace {

using Library = nlohmann::ordered_json;

// Copying, writing and destroying a value recurse, so its depth must be bounded.
constexpr size_t MaxDepth = 64;

// Each value costs about a hundred bytes however few characters it takes, so the count of values is bounded
// by the length of the text. The densest real text beyond a few kilobytes, the login reply, holds 79 values
// a kilobyte; short texts may hold the free values at any density.
constexpr size_t MaxValuesPerKilobyte = 200;
constexpr size_t FreeValues = 4096;

Library ToLibrary(const Json& json) {
    switch (json.GetType()) {
        case Json::Type::Null: break;
        case Json::Type::Bool: return json.AsBool();
        case Json::Type::Integer: return json.AsInt64();
        case Json::Type::Real: return json.AsDouble();
        case Json::Type::String: return json.AsString();
        case Json::Type::Array: {
            Library array = Library::array();
            for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
            return array;
        }
        case Json::Type::Object: {
            Library object = Library::object();
            for (const auto& [key, value] : json.Members()) object[key] = ToLibrary(value);
            return object;
        }
    }
    // Null leaves the switch and ends here.
    return nullptr;
}

}  // namespace

// Receives the parser's events, whose names the library fixes.
class Json::Builder {
public:
    // Whole kilobytes count, by integer division: a text of 10,300 bytes may hold 4096 + 10 * 200
    // = 6096 values, and one under 1024 bytes just the free ones.
    explicit Builder(size_t textBytes) : valuesLeft(FreeValues + textBytes / 1024 * MaxValuesPerKilobyte) {}

    Json root;
    std::string error;

    bool null() { return Count() && Add({}); }
    bool boolean(bool value) { return Count() && Add(value); }
    bool number_integer(int64_t value) { return Count() && Add(value); }
    bool number_unsigned(uint64_t value) {
        // The parser reports integers without a minus sign here. One above the int64_t range, such
        // as 2^63, becomes a Real and may lose its last digits.
        return Count() && (std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) { return Count() && Add(value); }
    bool string(std::string& value) { return Count() && Add(std::move(value)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_object(size_t) { return Count() && Open(Json::Object()); }
    bool start_array(size_t) { return Count() && Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        // The member waits with a null value until the next value event fills it through Add. A
        // repeated key is not merged: both members stay, and Find gives the first.
        open.back().members.push_back({std::move(name), {}});
        return true;
    }
    bool parse_error(size_t, const std::string&, const std::exception& cause) {
        const std::string_view message = cause.what();
        // The library's messages begin with a bracketed exception id, which is cut off here.
        error = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    bool Count() {
        if (valuesLeft == 0) error = "too many values for the length of the text";
        // At zero the counter wraps around, but the false returned with it ends the parse, so it
        // is not read again.
        return valuesLeft-- > 0;
    }

    // Puts a finished value where it belongs: the root when nothing is open, else the innermost
    // container. In {"a":[1]}, the 1 goes into the open array, and end_array then hands that array
    // to member a.
    bool Add(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().items.push_back(std::move(value));
        } else {
            open.back().members.back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        open.push_back(std::move(container));
        // Checked after the push, so 64 nested containers pass and the 65th fails.
        if (open.size() > MaxDepth) error = "nested too deeply";
        return error.empty();
    }

    bool Close() {
        // The container must leave the stack before Add, which would otherwise put it into itself
        // instead of its parent. It was counted when it opened.
        Json container = std::move(open.back());
        open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> open;
    size_t valuesLeft;
};

Json::Json(float value) : type(Type::Real) {
    // Widening 0.1f directly would give 0.10000000149011612; going through its shortest text gives
    // the double 0.1.
    const std::string shortest = fmt::format("{}", value);
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), real);
}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Written out, because clang 14 crashes on the default for a recursive type.
bool Json::operator==(const Json& other) const {
    // Integer 1 and Real 1.0 differ, as do objects with the same members in another order.
    return type == other.type && integer == other.integer && real == other.real && text == other.text &&
           items == other.items && members == other.members;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.type = Type::Array;
    array.items = items;
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.type = Type::Object;
    object.members = members;
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    if (text.size() > MaxTextBytes) {
        if (error) *error = fmt::format("a text of {} bytes is longer than {}", text.size(), MaxTextBytes);
        return std::nullopt;
    }
    Builder builder(text.size());
    if (Library::sax_parse(text, &builder)) return std::move(builder.root);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are written as the replacement character; the library's
    // default would throw.
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

int Json::AsInt(int fallback) const {
    const int64_t value = AsInt64(fallback);
    // 3000000000 fits int64_t but not int, so it gives the fallback and not a cut-off number.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
    if (type == Type::Integer) return integer;
    // Converting a double outside the range is undefined, hence the check; NaN fails it too and
    // gives the fallback. Fractions are dropped: 2.9 gives 2 and -2.9 gives -2.
    return type == Type::Real && std::abs(real) < 0x1p63 ? static_cast<int64_t>(real) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (type == Type::Integer) return static_cast<double>(integer);
    return type == Type::Real ? real : fallback;
}

size_t Json::Size() const {
    return IsObject() ? members.size() : items.size();
}

const Json* Json::Find(std::string_view key) const {
    for (const Member& member : members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null outlives the call, so lookups can be chained: with no member a,
    // json["a"]["b"] looks in this null and gets it again.
    static const Json missing;
    const Json* value = Find(key);
    return value ? *value : missing;
}

const Json& Json::At(size_t index) const {
    static const Json missing;
    return index < items.size() ? items[index] : missing;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    // An existing key keeps its place in the order. The reference returned points into the vector,
    // so adding another member later may leave it dangling; the same holds for Push.
    if (Json* existing = Find(key)) return *existing = std::move(value);
    members.push_back({std::string(key), std::move(value)});
    return members.back().value;
}

Json& Json::Push(Json value) {
    if (!IsArray()) *this = Array();
    return items.emplace_back(std::move(value));
}

void Json::Remove(std::string_view key) {
    // Takes out repeated keys as well, and does nothing to a value that is no object, since its
    // members are empty.
    std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

}  // namespace solvanta::platform
