/*
 * Unpacks a store receipt one layer at a time, each parse feeding on a string field of the layer
 * before it. GetSignedData then joins the two innermost layers into the record that is reported.
 */
#include "shop/purchase/AOSReceipt.h"

#include "platform/RecordJson.h"
#include "platform/Url.h"

namespace solvanta {

using platform::FromJsonText;

std::string ReceiptSignedData::Json() const {
    return platform::EscapeUrl(platform::ToJsonText(*this));
}

AOSReceipt::AOSReceipt(std::string_view receipt) : newReceipt(FromJsonText<NewReceipt>(receipt)) {
    if (newReceipt) payload = FromJsonText<Payload>(newReceipt->Payload);
    if (!payload) return;
    payLoadJson = FromJsonText<PayLoadJson>(payload->json);
    // Only the first entry is read, and an empty list leaves skuDetails absent, so GetSignedData
    // returns nothing.
    if (!payload->skuDetails.empty()) skuDetails = FromJsonText<SKUDetails>(payload->skuDetails.front());
}

std::optional<ReceiptSignedData> AOSReceipt::GetSignedData() const {
    if (!payLoadJson || !skuDetails) return std::nullopt;
    // Starts as a copy of the purchase layer; the product id then comes from the SKU details.
    ReceiptSignedData data{*payLoadJson};
    data.productId = skuDetails->productId;
    data.developerPayload.clear();
    return data;
}

void AOSReceipt::ConvertEscapeCharacter(std::string& text) {
    const auto at = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (at(i) == '\\' && at(i + 1) == '\\' && std::isdigit(at(i + 2))) text.erase(i, 2);
    }
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (std::isspace(at(i)) && at(i + 1) == '\\') text.insert(i + 1, 2, '\\');
    }
}

}  // namespace solvanta
