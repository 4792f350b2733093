// A receipt from the store.

#include "fuzz/Fuzz.h"
#include "shop/purchase/AOSReceipt.h"

void solvanta::fuzz::Fuzz(std::string_view input) {
    const AOSReceipt receipt(input);
    if (const std::optional<ReceiptSignedData> data = receipt.GetSignedData()) {
        Require(receipt.payload.has_value(), "signed data comes with its signature");
        Require(data->Json().find_first_of("\"& ") == std::string::npos, "signed data is escaped");
    }
    // The escaping also runs on the raw input, whether or not it held a receipt; nothing is
    // checked afterwards, so only a crash counts.
    std::string text(input);
    AOSReceipt::ConvertEscapeCharacter(text);
}
