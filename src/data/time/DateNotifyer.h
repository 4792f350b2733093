// Components that tell, once, whether today (UTC) has reached the date in their template: "2026-11-27".
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace solvanta {

class DateNotifyer : public Component {
public:
    std::string expireDate;

    // Notifies and is true from that day on. An unreadable date is logged and never reached.
    bool CheckDay();
    void Notify();

    void AddListener(Action<> action) { listener = std::move(action); }
    void RemoveListener() { listener = nullptr; }

    void Bind(Binder& bind) override;

protected:
    explicit DateNotifyer(const char* notice) : notice(notice) {}

private:
    void Start() override { CheckDay(); }

    const char* notice;
    Action<> listener;
};

class StartDateNotifyer final : public DateNotifyer {
public:
    StartDateNotifyer() : DateNotifyer(" ToDay is that day") {}
};

class ExpireDateNotifyer final : public DateNotifyer {
public:
    ExpireDateNotifyer() : DateNotifyer("Expire Day") {}
};

}  // namespace solvanta
