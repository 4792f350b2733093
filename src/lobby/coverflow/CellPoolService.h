// Makes the cover flows' cards from the templates that were registered for them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/core/Singleton.h"

namespace solvanta::CoverFlow {

class UICoverflowCellBase;

class CellPoolService : public Singleton<CellPoolService> {
public:
    void Init();

    // Gives the name under which the template is now known.
    std::string RegisterCell(const Template& cell);

    // Throws for a name that has no template.
    Ref<UICoverflowCellBase> CreateCell(const std::string& cellName, Ref<Object> owner);

private:
    std::map<std::string, Template> dicTemplates;
    std::map<std::string, std::vector<Ref<UICoverflowCellBase>>> dicPools;
};

}  // namespace solvanta::CoverFlow
