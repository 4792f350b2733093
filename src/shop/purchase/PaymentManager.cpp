// WAITING: only what the server messages call.
#include "shop/purchase/PaymentManager.h"

#include "data/DataManager.h"

namespace solvanta {

int PaymentManager::SpendJewel(int jewel) {
    return DataManager::MyInfo().SpendCash(jewel);
}

}  // namespace solvanta
