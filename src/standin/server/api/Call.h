// One message of the game API on its way through its handler, and the lists of those handlers.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "standin/server/Backend.h"

namespace solvanta::standin {

// The `error` of a reply that declines a well-formed request.
enum class Decline { NotNow = 1, NotEnoughFunds = 2 };

struct Call {
    Backend& backend;
    const Tables& tables;
    const platform::Json& body;
    const std::string& origin;
    Account& account;
    int64_t now;

    // Sent from the game's cache. The player already has its effect, so it is never declined.
    bool isReplay;

    platform::Json reply;

    // Each refuses the request as hopeless when the field is missing, of another type or out of range.
    int Int(std::string_view key, int min = 0, int max = INT_MAX) const;
    bool Flag(std::string_view key) const;
    const std::string& Text(std::string_view key) const;
    [[noreturn]] void RefuseField(std::string_view key) const;

    void Answer(platform::Json data) { reply.Set("data", std::move(data)); }
    void Declined(Decline reason);

    // Each declines the request when it gives false.
    bool Allow(bool condition, Decline reason = Decline::NotNow);
    bool Charge(int& balance, int price);

    void Grant(int code, int count) { account.Grant(Good{code, count}, now); }
    void GrantGoodsOf(const platform::Json& row) { account.Grant(GoodsOf(row), now); }
};

struct Message {
    enum Delivery { BestEffort, MustSend };

    std::string path;
    Delivery delivery;
    void (*handle)(Call&);

    // Tells a request that cannot have been applied before, however much it looks like one that was.
    bool (*isSurelyNew)(const Call&) = nullptr;
};

std::vector<Message> LoginMessages();
std::vector<Message> LevelMessages();
std::vector<Message> EpisodeMessages();
std::vector<Message> ShopMessages();
std::vector<Message> EventMessages();

}  // namespace solvanta::standin
