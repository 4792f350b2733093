/*
 * Builds the table from level codes to templates, colors and levels once, from a list of fixed
 * codes and loops for the numbered families. The level parser checks codes against this table,
 * while the board works on its own copy, so changes to that copy do not reach the parser.
 */
#include "board/map/IngameMapCode.h"

#include <fmt/format.h>

namespace solvanta {
namespace {

constexpr int POPCORN_LAYERS = 4;
constexpr int CHOCOLATE_LAYERS = 5;

MapCodeTable BuildMapCodes() {
    using enum BLOCK_COLOR_TYPE;
    MapCodeTable codes{
        {"br", {"GenericBlock", RANDOM, 1}},
        {"rand", {"GenericBlock", RANDOM, 1}},
        {"bcr", {"GenericBlock", RANDOM, -1}},
        {"srh", {"RocketBlock", NONE, ROCKET_LEVEL_HORIZONTAL}},
        {"srv", {"RocketBlock", NONE, ROCKET_LEVEL_VERTICAL}},
        {"srr", {"RocketBlock", NONE, ROCKET_LEVEL_RANDOM}},
        {"st", {"TNTBlock", NONE, 1}},
        {"sur", {"UFOBlock", RANDOM, 1}},
        {"obu", {"Bubble", NONE, 1}},
        {"oic", {"IceCube", NONE, 1}},
        {"bd1", {"BringDownBlock", NONE, 1}},
        {"ot", {"ToasterBlock", NONE, 1}},
        {"os", {"SaltJamBlock", NONE, 1}},
        {"ojl", {"JellyBlock", NONE, 0}},
        {"odp", {"DomePlateBlock", NONE, 1}},
        {"opu", {"PumpkinBlock", NONE, 0}},
    };
    for (int number = 1; number <= COLOR_COUNT; ++number) {
        // Codes count from 1 and colors from 0, so the enum's first values must follow the order
        // of the codes.
        const auto color = static_cast<BLOCK_COLOR_TYPE>(number - 1);
        codes[fmt::format("b{}", number)] = {"GenericBlock", color, 1};
        codes[fmt::format("su{}", number)] = {"UFOBlock", color, 1};
        codes[fmt::format("ojb{}", number)] = {"SaltJamBlock", color, 1};
        for (int layers = 1; layers <= CHOCOLATE_LAYERS; ++layers) {
            // The layers come before the color: "oc3b2" is three layers in the second color.
            codes[fmt::format("oc{}b{}", layers, number)] = {"ChocolateBlock", color, layers};
        }
    }
    for (int layers = 1; layers <= CHOCOLATE_LAYERS; ++layers) {
        codes[fmt::format("oc{}", layers)] = {"ChocolateBlock", NONE, layers};
    }
    for (int layers = 1; layers <= POPCORN_LAYERS; ++layers) {
        codes[fmt::format("opc{}", layers)] = {"PopcornBlock", NONE, layers};
    }
    // The part's index is stored as the level. The first suffix is empty, so "bd2" itself gets
    // level 0 and is the base, while "bd2rt" gets 3.
    for (int part = 0; part < std::ssize(PART_SUFFIXES); ++part) {
        codes[fmt::format("bd2{}", PART_SUFFIXES[part])] = {"BringDownBlock2x2", NONE, part};
        codes[fmt::format("oca{}", PART_SUFFIXES[part])] = {"CanBlock", NONE, part};
        codes[fmt::format("opu2{}", PART_SUFFIXES[part])] = {"Pumpkin2x2Block", NONE, part};
    }
    return codes;
}

}  // namespace

const MapCodeTable& MapCodes() {
    // Built on the first call; later calls return the same table, so references to its entries
    // stay valid.
    static const MapCodeTable codes = BuildMapCodes();
    return codes;
}

std::string_view AllowanceCode(std::string_view code) {
    // All jam colors share one limit, as do all popcorn layers: "ojb4" leads to "ojb1" and "opc3"
    // to "opc1".
    if (code.starts_with("ojb")) return "ojb1";
    if (code.starts_with("opc")) return "opc1";
    return code == "os" ? "os" : "";
}

}  // namespace solvanta
