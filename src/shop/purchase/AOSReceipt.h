// A store receipt, unpacked from its layers of JSON within JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Record.h"

namespace solvanta {

struct NewReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
    RECORD_FIELDS(Store, TransactionID, Payload)
};

struct Payload {
    std::string json;
    std::string signature;
    std::vector<std::string> skuDetails;
    bool isPurchaseHistorySupported = false;
    RECORD_FIELDS(json, signature, skuDetails, isPurchaseHistorySupported)
};

struct PayLoadJson {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string developerPayload;
    std::string purchaseToken;
    RECORD_FIELDS(orderId, packageName, productId, purchaseTime, purchaseState, developerPayload,
                  purchaseToken)
};

struct SKUDetails {
    std::string skuDetailsToken;
    std::string productId;
    std::string type;
    std::string price;
    int64_t price_amount_micros = 0;
    std::string price_currency_code;
    std::string title;
    std::string description;
    RECORD_FIELDS(skuDetailsToken, productId, type, price, price_amount_micros, price_currency_code, title,
                  description)
};

// The purchase as it is reported to the server.
struct ReceiptSignedData : PayLoadJson {
    // Escaped as a URL query value.
    std::string Json() const;
};

// Each layer is absent when it, or one around it, is unreadable.
struct AOSReceipt {
    explicit AOSReceipt(std::string_view receipt);

    std::optional<ReceiptSignedData> GetSignedData() const;

    // Drops two backslashes before a digit, and triples a backslash after white space.
    static void ConvertEscapeCharacter(std::string& text);

    std::optional<NewReceipt> newReceipt;
    std::optional<Payload> payload;
    std::optional<PayLoadJson> payLoadJson;
    std::optional<SKUDetails> skuDetails;
};

}  // namespace solvanta
