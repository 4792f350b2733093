/*
 * Gives the failure reason as text; the names must stay in the order of PurchaseFailure.
 */
#include "shop/purchase/IAPModule.h"

#include "services/core/EnumName.h"

namespace solvanta::IAPModule {

std::string IAPFailResult::GetReason() const {
    return EnumName(reason,
                    {"Cancelled", "Declined", "NotConnected", "NotListed", "Busy", "UnreadableReceipt"});
}

}  // namespace solvanta::IAPModule
