// What the stand-ins share: like the SDKs that they stand for, they never answer inside the call that asks.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "platform/Http.h"

namespace solvanta::standin {

template <class Interface>
class StandIn : public Interface {
public:
    void Poll() override {
        std::multimap<double, std::function<void()>> due;
        while (!answers.empty() && answers.begin()->first <= Time::Now())
            due.insert(answers.extract(answers.begin()));
        for (const auto& [time, answer] : due) Guarded(answer);
    }

protected:
    void Later(std::function<void()> answer, double seconds = 0) {
        answers.emplace(Time::Now() + seconds, std::move(answer));
    }

    static bool IsOnline() { return solvanta::Service<platform::Http>().IsReachable(); }

private:
    std::multimap<double, std::function<void()>> answers;
};

}  // namespace solvanta::standin
