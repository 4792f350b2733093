// Shows due reminders through the desktop's notification service, and does nothing where there is none.
#pragma once

#include <string>

#include "platform/Notifications.h"

struct DBusConnection;
struct DBusPendingCall;

namespace solvanta::platform {

// How the desktop knows the game: the icon beside each reminder, and the name of the desktop entry by
// which they are grouped with the game.
struct DesktopIdentity {
    std::string icon;  // A file:// address or a name from the icon theme.
    std::string entry;
};

class DBusNotifications final : public Notifications {
public:
    // The address of the user's session bus; empty when there is none.
    static std::string SessionBus();

    DBusNotifications(const Clock& clock, std::string busAddress, DesktopIdentity identity)
        : Notifications(clock), busAddress(std::move(busAddress)), identity(std::move(identity)) {}
    ~DBusNotifications() override;

    void Poll() override;

private:
    void Show(const Notification& notification, const NotificationChannel& channel) override;
    void WithdrawShown() override;
    void CloseAnswered();
    bool Connect();

    std::string busAddress;
    DesktopIdentity identity;
    DBusConnection* bus = nullptr;
    // The service's answer to each of these names what it shows.
    std::vector<DBusPendingCall*> shown;
    // Those to close as soon as the service has named them: a player may come back before it has.
    std::vector<DBusPendingCall*> withdrawn;
};

}  // namespace solvanta::platform
