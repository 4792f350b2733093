// The player's piggy bank as the server keeps it. Despite the names, the amounts are jewels.
#pragma once

#include "platform/Record.h"

namespace solvanta {

struct PiggyBankData {
    bool isLoaded = false;
    int code = 0;
    int pid = 0;
    int piggyNum = 0;  // The bank's size, which picks its store product.
    int piggyEachCoin = 0;
    int piggyNeedCoin = 0;
    int piggySavedCoin = 0;
    float piggyDiscountRate = 0;
    RECORD_FIELDS(isLoaded, code, pid, piggyNum, piggyEachCoin, piggyNeedCoin, piggySavedCoin,
                  piggyDiscountRate)
};

}  // namespace solvanta
