#include "standin/server/api/Call.h"

#include <algorithm>

#include "standin/server/Router.h"

namespace solvanta::standin {

int Call::Int(std::string_view key, int min, int max) const {
    const int64_t value = body[key].AsInt64(INT64_MIN);
    if (!body[key].IsInteger() || value < min || value > max) RefuseField(key);
    return static_cast<int>(value);
}

bool Call::Flag(std::string_view key) const {
    if (!body[key].IsBool()) RefuseField(key);
    return body[key].AsBool();
}

const std::string& Call::Text(std::string_view key) const {
    if (!body[key].IsString()) RefuseField(key);
    return body[key].AsString();
}

void Call::RefuseField(std::string_view key) const {
    throw Refusal(Status::Hopeless, "Bad " + std::string(key));
}

void Call::Declined(Decline reason) {
    reply.Set("result", false);
    reply.Set("error", static_cast<int>(reason));
}

bool Call::Allow(bool condition, Decline reason) {
    if (condition || isReplay) return true;
    Declined(reason);
    return false;
}

bool Call::Charge(int& balance, int price) {
    if (!Allow(balance >= price, Decline::NotEnoughFunds)) return false;
    balance = std::max(balance - price, 0);
    return true;
}

}  // namespace solvanta::standin
