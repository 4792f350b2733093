// The way of a real-money purchase from its buy button to the player's records: the store, the report to the
// server, the credit. A selling popup only says what is particular to it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/popup/PopupBase.h"
#include "shop/purchase/Enum_PurchaseType.h"
#include "shop/purchase/IAPModule.h"

namespace solvanta {

struct PackageContents;

// The steps run whatever has become of the popup, so they must not rely on it.
struct Purchase {
    struct Logging {
        LogType paid = LogType::Error;
        bool cancelled = true;
        bool unsentReport = true;
    };

    std::string productID;
    Enum_PurchaseType type = Enum_PurchaseType::package;

    std::function<void(const IAPModule::IAPSuccessResult&)> beforeReport;
    // Once the server has confirmed, or the report is waiting to be sent again.
    std::function<void()> credit;
    // After a cancelled, refused or credited purchase alike.
    std::function<void()> onEnd;
    // Closes once the report has been answered; it stays when the player backs out of the store.
    Ref<PopupBase> popupToClose;
    Logging logging;

    // The loading blocker is up until the purchase has ended.
    void Start() const;
};

// Offline, replaces the popup with the connection-lost popup and is true.
bool LeaveIfOffline(PopupBase& popup);

// Gives the jewels and the goods, and shows the new amounts in the top bar.
void CreditPackage(int jewels, const PackageContents& goods);

// What the packs and the piggy bank do before their report, and note when they pay out.
void AttributePackPurchase(const IAPModule::IAPSuccessResult& result);
void GiveClientSideReward(int jewels, const PackageContents& goods);

}  // namespace solvanta
