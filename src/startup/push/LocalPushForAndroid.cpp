/*
 * Turns a reminder's delay into a point in UTC time and hands it, with its texts, icons and
 * channel, to the notification service.
 */
#include "startup/push/LocalPushForAndroid.h"

#include "engine/Engine.h"
#include "platform/Notifications.h"

namespace solvanta {

using platform::Notifications;

void LocalPushForAndroid::ClearAllNotifications() {
    Service<Notifications>().CancelAll();
}

void LocalPushForAndroid::CreateNotificationChannel(std::string ChannelID, std::string Title,
                                                    std::string Desc) {
    Service<Notifications>().RegisterChannel(
        {ChannelID, Title, Desc, platform::NotificationChannel::Importance::High});
}

int LocalPushForAndroid::SetNotification(std::string title, std::string msg, int addSeconds,
                                         std::string smallIcon, std::string largeIcon,
                                         std::string channelID) {
    // The delay counts from this call: 1800 asked for at 12:00 UTC falls due at 12:30.
    const platform::TimePoint due = Service<platform::Clock>().UtcNow() + std::chrono::seconds(addSeconds);
    return Service<Notifications>().Schedule({title, msg, due, smallIcon, largeIcon, channelID});
}

}  // namespace solvanta
