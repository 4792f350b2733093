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
    for (const Notification& notification : scheduled) {
        if (!isDue(notification)) continue;
        const auto channel = channels.find(notification.channel);
        if (channel != channels.end()) Show(notification, channel->second);
    }
    std::erase_if(scheduled, isDue);
}

}  // namespace solvanta::platform
