// The running sale.
#pragma once

#include <optional>

#include "framework/core/Singleton.h"
#include "shop/sale/SaleSpec.h"

namespace solvanta {

class SaleSystem : public Singleton<SaleSystem> {
public:
    void InitSaleSystem(const std::optional<SaleSpec>&) {}  // WAITING
    bool IsAbleToShowSale() const { return false; }         // WAITING
    int GetSalePlayCount() const { return 0; }              // WAITING
};

}  // namespace solvanta
