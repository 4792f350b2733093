#include "platform/Notifications.h"

namespace solvanta::platform {

int Notifications::Schedule(Notification notification) {
    scheduled.push_back(std::move(notification));
    return ++lastId;
}

void Notifications::CancelAll() {
    scheduled.clear();
    WithdrawShown();
}

void Notifications::Poll() {
    const TimePoint now = clock.UtcNow();
    const auto isDue = [now](const Notification& notification) { return notification.due <= now; };
    // Many fall due together only after the machine slept or its clock jumped; a pile of stale
    // reminders says nothing that the newest of them does not.
    const Notification* newest = nullptr;
    const NotificationChannel* itsChannel = nullptr;
    for (const Notification& notification : scheduled) {
        const auto channel = channels.find(notification.channel);
        if (!isDue(notification) || channel == channels.end()) continue;
        if (newest && notification.due < newest->due) continue;
        newest = &notification;
        itsChannel = &channel->second;
    }
    if (newest) Show(*newest, *itsChannel);
    std::erase_if(scheduled, isDue);
}

}  // namespace solvanta::platform
