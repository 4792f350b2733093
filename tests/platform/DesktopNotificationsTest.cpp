// The reminders on a desktop: through its notification service, and nowhere when there is none.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "platform/ManualClock.h"
#include "platform/desktop/DBusNotifications.h"
#include "support/Folders.h"

namespace solvanta::platform {
namespace {

using namespace std::chrono_literals;

// The one channel that the tests register. A reminder sent to "1001" has no channel, and the
// service is expected to hear nothing of it.
constexpr char Channel[] = "1003";
constexpr char Product[] = "Lorimesh:Solvanta Life";
const DesktopIdentity Identity{"file:///opt/game/share/icons/game%20icon.png", "game"};

// See notification_service.py.
class NotificationService {
public:
    // The service's first line of output is its address, so it must be read before NextCall may
    // take lines for calls. There is no client to poll yet, hence the null.
    NotificationService() {
        const auto script = test::SourceFolder() / "tests/platform/notification_service.py";
        output = popen(fmt::format("/usr/bin/python3 '{}' < /dev/null", script.string()).c_str(), "r");
        address = NextLine(nullptr, 10s);
    }
    // pclose waits for the script to end. Where a test has both, the client is declared after the
    // service and so is destroyed before this runs.
    ~NotificationService() { pclose(output); }

    // What the service heard next, while the client goes on with its frames. Empty when it heard nothing.
    std::string NextCall(Notifications& client, std::chrono::milliseconds patience = 5s) {
        return NextLine(&client, patience);
    }

    std::string address;

private:
    // Returns the first whole line in heard and reads more only while there is none. A turn polls
    // the client once and then waits at most 10 ms for output, so the client keeps running
    // meanwhile. What follows the newline stays for the next call: two lines that arrive in one
    // read are returned by two calls.
    std::string NextLine(Notifications* client, std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (heard.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            if (client) client->Poll();
            pollfd readable{.fd = fileno(output), .events = POLLIN};
            char letters[256];
            // The pipe is read by its descriptor and not through the FILE, whose own buffer could
            // hold lines that poll cannot see.
            if (poll(&readable, 1, 10) > 0) {
                const ssize_t count = read(readable.fd, letters, sizeof letters);
                // Zero is the end of the output and a negative count an error. Either ends the
                // wait early, and a line without its newline counts as nothing heard.
                if (count <= 0) break;
                heard.append(letters, count);
            }
        }
        const size_t end = heard.find('\n');
        if (end == std::string::npos) return "";
        std::string line = heard.substr(0, end);
        heard.erase(0, end + 1);
        return line;
    }

    FILE* output;
    std::string heard;
};

Notification Reminder(std::string text, TimePoint due, std::string channel = Channel) {
    return {.title = Product, .text = std::move(text), .due = due, .channel = std::move(channel)};
}

// What the service hears of a reminder: always with the game's icon and desktop entry.
std::string Shown(std::string_view text, int id) {
    return fmt::format(R"(["Notify", "{0}", "{1}", "{2}", "{0}", "{3}", {4}])", Product, Identity.icon,
                       Identity.entry, text, id);
}

TEST(DesktopNotifications, ShowWhenDueAndGoWhenThePlayerIsBack) {
    NotificationService service;
    ASSERT_TRUE(service.address.starts_with("unix:"));
    ManualClock clock(TimePoint{} + 1000h);
    DBusNotifications desktop(clock, service.address, Identity);
    desktop.RegisterChannel({Channel, Product, "SolvantaLife push notification"});
    desktop.Schedule(Reminder("A life is back", clock.UtcNow() + 600s));
    desktop.Schedule(Reminder("On no channel", clock.UtcNow() + 600s, "1001"));
    desktop.Schedule(Reminder("Come back tomorrow", clock.UtcNow() + 24h));

    EXPECT_EQ(service.NextCall(desktop, 300ms), "") << "Not yet due.";
    // One second past the 600 at which the first two reminders fall due.
    clock.Advance(601);
    EXPECT_EQ(service.NextCall(desktop), Shown("A life is back", 1));
    // The reminder on channel 1001 was due as well and has gone without a call, so only tomorrow's
    // is left.
    EXPECT_EQ(desktop.Scheduled().size(), 1u);

    // Even one that the service has not yet named by the time the player returns.
    desktop.CancelAll();
    EXPECT_EQ(service.NextCall(desktop), R"(["CloseNotification", 1])");
    desktop.Schedule(Reminder("A life is back", clock.UtcNow()));
    desktop.Poll();
    desktop.CancelAll();
    EXPECT_EQ(service.NextCall(desktop), Shown("A life is back", 2));
    EXPECT_EQ(service.NextCall(desktop), R"(["CloseNotification", 2])");

    // Tomorrow's reminder would be due by now. Silence shows that CancelAll dropped what was
    // scheduled as well as closing what was shown.
    clock.Advance(24 * 3600);
    EXPECT_EQ(service.NextCall(desktop, 300ms), "");
}

// Back from a week's sleep, the player sees the week's reminder, not a pile of every day's.
TEST(DesktopNotifications, OnlyTheNewestOfThoseDueTogetherShows) {
    NotificationService service;
    ManualClock clock(TimePoint{} + 1000h);
    DBusNotifications desktop(clock, service.address, Identity);
    desktop.RegisterChannel({Channel, Product, ""});
    desktop.Schedule(Reminder("A life is back", clock.UtcNow() + 600s));
    // Scheduled from the latest to the earliest, so that the newest has to be found by its due
    // time and not by its place in the order of scheduling.
    for (int day = 7; day >= 1; --day) {
        desktop.Schedule(Reminder(fmt::format("Day {}", day), clock.UtcNow() + day * 24h));
    }
    // Due a second before the clock stops and so later than Day 7, yet without a channel it must
    // not take that day's place.
    desktop.Schedule(Reminder("On no channel", clock.UtcNow() + 8 * 24h - 1s, "1001"));

    clock.Advance(8 * 24 * 3600);
    EXPECT_EQ(service.NextCall(desktop), Shown("Day 7", 1));
    EXPECT_EQ(service.NextCall(desktop, 300ms), "");
    EXPECT_TRUE(desktop.Scheduled().empty());
}

// Neither address leads to a service. The reminder is due at once, so a single Poll has to drop
// it, and CancelAll must then cope with nothing shown.
TEST(DesktopNotifications, WithoutAServiceTheyAreDroppedWhenDue) {
    for (const char* address : {"", "unix:path=/nonexistent/bus"}) {
        ManualClock clock(TimePoint{} + 1000h);
        DBusNotifications desktop(clock, address, Identity);
        desktop.RegisterChannel({Channel, Product, ""});
        desktop.Schedule(Reminder("A life is back", clock.UtcNow()));
        desktop.Poll();
        EXPECT_TRUE(desktop.Scheduled().empty()) << address;
        desktop.CancelAll();
    }
}

}  // namespace
}  // namespace solvanta::platform
