// Keeps the game's reminders until they fall due. It lasts only as long as the run, and by itself shows
// nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace solvanta::platform {

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    TimePoint due;
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;  // One on a channel that was never registered is not shown.
};

class Notifications : public Service {
public:
    explicit Notifications(const Clock& clock) : clock(clock) {}

    void RegisterChannel(NotificationChannel channel) { channels[channel.id] = channel; }
    // Returns an id that is unique in this run.
    int Schedule(Notification notification);
    // Those that show already too.
    void CancelAll();
    const std::vector<Notification>& Scheduled() const { return scheduled; }

    // Shows the one due last of those that are due; the others are dropped.
    void Poll() override;

private:
    virtual void Show(const Notification&, const NotificationChannel&) {}
    virtual void WithdrawShown() {}

    const Clock& clock;
    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> scheduled;
    int lastId = 0;
};

}  // namespace solvanta::platform
