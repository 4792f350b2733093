// Keeps the cover flow's cards for reuse.
#pragma once

#include "framework/core/Singleton.h"

namespace solvanta::CoverFlow {

class CellPoolService : public Singleton<CellPoolService> {
public:
    void Init() {}  // WAITING
};

}  // namespace solvanta::CoverFlow
