// Shows due reminders through the desktop's notification service, and does nothing where there is none.
#pragma once

#include "platform/Notifications.h"

struct DBusConnection;
struct DBusPendingCall;

namespace solvanta::platform {

class DBusNotifications final : public Notifications {
public:
    // The address of the user's session bus; empty when there is none.
    static std::string SessionBus();

    DBusNotifications(const Clock& clock, std::string busAddress)
        : Notifications(clock), busAddress(std::move(busAddress)) {}
    ~DBusNotifications() override;

    void Poll() override;

private:
    void Show(const Notification& notification, const NotificationChannel& channel) override;
    void WithdrawShown() override;
    void CloseAnswered();
    bool Connect();

    std::string busAddress;
    DBusConnection* bus = nullptr;
    // The service's answer to each of these names what it shows.
    std::vector<DBusPendingCall*> shown;
    // Those to close as soon as the service has named them: a player may come back before it has.
    std::vector<DBusPendingCall*> withdrawn;
};

}  // namespace solvanta::platform
