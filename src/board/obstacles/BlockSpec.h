// Editor tables that describe kinds of block, and two decorations that go with them.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Object.h"

namespace solvanta {

struct BlockSpec {
    std::string code;
    std::string goal_code;
    std::string default_layer_name;
    int default_order_in_layer = 0;
    std::array<int, 4> AttackEnableHardItemList{};
    Template blockTemplate;
    std::string blockAtlas;
    bool IsDropEnable = false;
    bool ISBringDownBlock = false;
    bool ISMatchingBlock = true;
    bool ISWindPressure1 = false;
    bool CanBoomerangTarget = true;
    bool CanSwap = true;
    bool SplitTemplateWithProject = true;
    std::map<std::string, Template> dicBreaakEffect;
};

struct BlockSpecDB {
    // The first of that code; null when there is none.
    const BlockSpec* getBlockSpec(std::string_view code) const;

    std::vector<BlockSpec> blockSpecList;
};

struct BlockCodeTable {
    // Empty when the code has no default.
    std::string GetDefaultCode(const std::string& code) const;

    std::map<std::string, std::string> codeTable;
};

enum class BRICK_POS_TYPE { ONLY, MID, LEFT, RIGHT };

struct BlockBrickStorage {
    // A new brick with that many hit points. Throws std::out_of_range when there is none.
    Ref<Object> GetObject(BRICK_POS_TYPE posType, int hp) const;

    std::map<BRICK_POS_TYPE, std::vector<Template>> bricks;
};

enum class TILE_PIPE_POS { ONLY, TOP, MID, BOT };

class PipeEntranceOnOff : public Component {
public:
    void Bind(Binder& bind) override;
    void SetType(TILE_PIPE_POS pos);

private:
    Ref<Object> topEntrance;
    Ref<Object> botEntrance;
};

}  // namespace solvanta
