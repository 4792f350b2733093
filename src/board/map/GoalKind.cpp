/*
 * Holds the fixed table of goal codes and searches it from the front. The level parser refuses a
 * goal whose code is not found here, while ConvertCollectObjectString skips it. The table lives as
 * long as the program, so pointers and spans into it stay valid.
 */
#include "board/map/GoalKind.h"

#include <algorithm>

namespace solvanta {
namespace {

using Color = BLOCK_COLOR_TYPE;
using Obstacle = OBSTACLE_BLOCK_TYPE;

// Each code must appear once, since a search stops at the first match. Plain blocks are told apart
// by color alone, while each jam has both an obstacle type and a color. Different codes may ask
// for the same thing, as "bd1" and "bd2" do. A new goal needs a row here before any level can name
// it.
constexpr GoalKind KINDS[]{
    {"b1", Obstacle::NONE, Color::RED, "board/block-red"},
    {"b2", Obstacle::NONE, Color::ORANGE, "board/block-orange"},
    {"b3", Obstacle::NONE, Color::YELLOW, "board/block-yellow"},
    {"b4", Obstacle::NONE, Color::GREEN, "board/block-green"},
    {"b5", Obstacle::NONE, Color::BLUE, "board/block-blue"},
    {"b6", Obstacle::NONE, Color::PURPLE, "board/block-purple"},
    {"bd1", Obstacle::BRING_DOWN, Color::NONE, "board/bring-down"},
    {"bd2", Obstacle::BRING_DOWN, Color::NONE, "board/bring-down"},
    {"ot", Obstacle::TOASTER, Color::NONE, "board/toast"},
    {"ojb1", Obstacle::JAM_RED, Color::RED, "board/goal-jam"},
    {"ojb2", Obstacle::JAM_ORANGE, Color::ORANGE, "board/goal-jam"},
    {"ojb3", Obstacle::JAM_YELLOW, Color::YELLOW, "board/goal-jam"},
    {"ojb4", Obstacle::JAM_GREEN, Color::GREEN, "board/goal-jam"},
    {"ojb5", Obstacle::JAM_BLUE, Color::BLUE, "board/goal-jam"},
    {"ojb6", Obstacle::JAM_PURPLE, Color::PURPLE, "board/goal-jam"},
    {"os", Obstacle::SALT, Color::NONE, "board/salt"},
    {"opc1", Obstacle::POPCORN, Color::NONE, "board/popcorn-3"},
    {"oc1", Obstacle::CHOCOLATE, Color::NONE, "board/chocolate-1"},
    {"oc1b1", Obstacle::COLORED_CHOCOLATE, Color::RED, "board/goal-chocolate-colored"},
    {"obu", Obstacle::BUBBLE, Color::NONE, "board/goal-bubble"},
    {"oic", Obstacle::ICECUBE, Color::NONE, "board/goal-ice"},
    {"ojl", Obstacle::JELLY, Color::NONE, "board/jelly"},
    {"srr", Obstacle::ROCKET, Color::NONE, "board/rocket"},
    {"st", Obstacle::TNT, Color::NONE, "board/tnt"},
    {"sur", Obstacle::UFO, Color::NONE, "board/goal-ufo"},
    {"oca", Obstacle::CAN, Color::NONE, "board/goal-can"},
    {"odp", Obstacle::DOME_PLATE, Color::NONE, "board/dome-open"},
    {"opu", Obstacle::PUMPKIN, Color::NONE, "board/pumpkin"},
};

}  // namespace

std::span<const GoalKind> GoalKinds() {
    return KINDS;
}

const GoalKind* FindGoalKind(std::string_view code) {
    // The whole code has to match: "oc1" is found, but "oc2" is not, although it is a valid block
    // code.
    const GoalKind* kind = std::ranges::find(KINDS, code, &GoalKind::code);
    return kind == std::end(KINDS) ? nullptr : kind;
}

}  // namespace solvanta
