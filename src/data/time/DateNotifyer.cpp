/*
 * Compares the UTC clock with the template's date and, once that is reached, logs the notice and
 * calls the listener.
 */
#include "data/time/DateNotifyer.h"

#include "data/time/Now.h"
#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/Log.h"

namespace solvanta {

SOLVANTA_COMPONENT(StartDateNotifyer);
SOLVANTA_COMPONENT(ExpireDateNotifyer);

void DateNotifyer::Bind(Binder& bind) {
    bind.Field("expireDate", expireDate);
}

bool DateNotifyer::CheckDay() {
    const std::optional<platform::TimePoint> date = ParseDate(expireDate, "%Y-%m-%d");
    if (!date) Log::Error("Not a date : " + expireDate);
    if (!date || Service<platform::Clock>().UtcNow() < *date) return false;
    Notify();
    return true;
}

void DateNotifyer::Notify() {
    Log::Info(notice);
    // The listener is emptied before the call, so one that the handler adds is kept for a later
    // Notify.
    std::exchange(listener, nullptr)();
}

}  // namespace solvanta
