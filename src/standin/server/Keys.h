// The secrets that the stand-ins share. They are made on first use and kept in the server's data folder.
#pragma once

#include <string>

#include "platform/Files.h"

namespace solvanta::standin {

struct Keys {
    // The stand-in store signs the purchase data of its receipts with this (platform::Sign): the JSON text
    // with the keys orderId, packageName, productId, purchaseTime, purchaseState, developerPayload ("") and
    // purchaseToken, in that order and without spaces, which is how the game reports it.
    std::string storeSigningKey;
    std::string storePublicKey;
    std::string analyticsApiKey;
    std::string crossPromotionKey;

    static Keys LoadOrCreate(const platform::Path& dataFolder);
};

// Takes as long for a near miss as for a wild guess.
bool IsSameKey(const std::string& given, const std::string& key);

}  // namespace solvanta::standin
