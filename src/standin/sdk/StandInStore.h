// A store whose purchase sheet says that it is a test. Connecting needs the network. Like a real one, it
// keeps a paid purchase, between runs too, until the game has completed it.
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "platform/Store.h"
#include "standin/sdk/StandIn.h"

namespace solvanta::standin {

class TestScreen;

class StandInStore final : public StandIn<platform::Store> {
public:
    // Failures for tests.
    std::optional<platform::StoreFailure> connectionFailure;
    bool declinesPayment = false;
    std::function<void(std::string& receipt)> tamper;

    void Connect(const std::vector<std::string>& consumableIds, Listener newListener) override;
    const std::vector<platform::Product>& Products() const override { return products; }
    void Buy(std::string_view productId) override;
    void Complete(const platform::Product& purchased) override;

    size_t UnfinishedCount() const;

private:
    platform::Product Find(std::string_view id) const;
    void Pay(platform::Product product);
    void Deliver(const platform::Product& product);
    void Refuse(const platform::Product& product, platform::PurchaseFailure reason);

    Listener listener;
    std::vector<platform::Product> products;
    Ref<TestScreen> sheet;
};

}  // namespace solvanta::standin
