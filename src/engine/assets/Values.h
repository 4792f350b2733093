// Reads the values that templates and other data files spell as text. Each throws AssetError on nonsense.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace solvanta {

enum class Ease;
enum class Layer;

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vec2& value);   // "x y", or one number for both.
void ParseValue(std::string_view text, Color& value);  // "#rgb", "#rrggbb" or "#rrggbbaa".
void ParseValue(std::string_view text, Ease& value);
void ParseValue(std::string_view text, Layer& value);

template <class T>
T Parse(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

// The position of the word among the choices.
size_t ParseChoice(std::string_view text, std::initializer_list<std::string_view> choices);

}  // namespace solvanta
