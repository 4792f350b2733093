// What the stand-in store has on offer, and the receipts that it writes.
#pragma once

#include "platform/Store.h"

namespace solvanta::standin::StoreCatalogue {

// Priced from the game tables, in the currency of the setting "store_currency" (USD, EUR, GBP or JPY). An id
// that is not in the tables is unavailable.
std::vector<platform::Product> List(const std::vector<std::string>& ids);

// Signed with the setting "store_signing_key", and as unique as a real one.
std::string WriteReceipt(const platform::Product& product);

}  // namespace solvanta::standin::StoreCatalogue
