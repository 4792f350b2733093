/*
 * Looks up block descriptions by code, makes bricks from templates and shows or hides the
 * entrances of a pipe.
 */
#include "board/obstacles/BlockSpec.h"

#include "engine/assets/Binder.h"

namespace solvanta {

// The pointer leads into blockSpecList and dangles once that vector reallocates.
const BlockSpec* BlockSpecDB::getBlockSpec(std::string_view code) const {
    const auto spec = std::ranges::find(blockSpecList, code, &BlockSpec::code);
    return spec == blockSpecList.end() ? nullptr : &*spec;
}

std::string BlockCodeTable::GetDefaultCode(const std::string& code) const {
    const auto entry = codeTable.find(code);
    return entry == codeTable.end() ? "" : entry->second;
}

Ref<Object> BlockBrickStorage::GetObject(BRICK_POS_TYPE posType, int hp) const {
    // Hit points count from 1, so hp 1 takes element 0, and 0 wraps to a huge index that at()
    // rejects.
    return bricks.at(posType).at(hp - 1).Instantiate();
}

void PipeEntranceOnOff::Bind(Binder& bind) {
    bind.Field("topEntrance", topEntrance);
    bind.Field("botEntrance", botEntrance);
}

void PipeEntranceOnOff::SetType(TILE_PIPE_POS pos) {
    // ONLY shows both entrances, MID neither.
    topEntrance->SetActive(pos == TILE_PIPE_POS::TOP || pos == TILE_PIPE_POS::ONLY);
    botEntrance->SetActive(pos == TILE_PIPE_POS::BOT || pos == TILE_PIPE_POS::ONLY);
}

SOLVANTA_COMPONENT(PipeEntranceOnOff);

}  // namespace solvanta
