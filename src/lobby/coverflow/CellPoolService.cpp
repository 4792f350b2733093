/*
 * Keeps card templates by name and builds cards from them. A name must be registered before
 * CreateCell can use it, and Init forgets every template. Each request builds a new card, which
 * dicPools then records.
 */
#include "lobby/coverflow/CellPoolService.h"

#include <stdexcept>

#include "lobby/coverflow/UICoverflowCellBase.h"

namespace solvanta::CoverFlow {

void CellPoolService::Init() {
    dicTemplates.clear();
    dicPools.clear();
}

std::string CellPoolService::RegisterCell(const Template& cell) {
    // Only a card knows its name.
    const Ref<UICoverflowCellBase> sample = UICoverflowCellBase::CreateCell(cell);
    const std::string name = sample->CellName();
    sample->Self().Destroy();
    // Registering the same name again replaces the template for later cards.
    dicTemplates[name] = cell;
    return name;
}

Ref<UICoverflowCellBase> CellPoolService::CreateCell(const std::string& cellName, Ref<Object> owner) {
    const auto registered = dicTemplates.find(cellName);
    if (registered == dicTemplates.end()) throw std::runtime_error("No card is registered as " + cellName);

    const Ref<UICoverflowCellBase> cell = UICoverflowCellBase::CreateCell(registered->second);
    cell->SetActive(true, owner);
    // Drops references that no longer lead to a card, so that the list does not fill up with them.
    std::erase_if(dicPools[cellName], [](const auto& earlier) { return !earlier; });
    dicPools[cellName].push_back(cell);
    return cell;
}

}  // namespace solvanta::CoverFlow
