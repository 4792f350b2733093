// The notifications that wait while the game is in the background.

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "framework/text/LocalizationText.h"
#include "platform/Notifications.h"
#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

using platform::Notification;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int Day = 86400;

// Stands in for the desktop and keeps the texts of the notifications that are due. Withdrawing
// empties the list, so shown holds only what the player would still see.
class Desktop final : public platform::Notifications {
public:
    using Notifications::Notifications;

    std::vector<std::string> shown;

private:
    void Show(const Notification& notification, const platform::NotificationChannel&) override {
        shown.push_back(notification.text);
    }
    void WithdrawShown() override { shown.clear(); }
};

class Reminders : public LobbyTest {
protected:
    Reminders() {
        // Runs when the game's services are put together and swaps in the Desktop above. The
        // services own it; the fixture keeps only a pointer, which is null until then.
        options.adjustServices = [this](platform::Services& services) {
            desktop = &services.Add<platform::Notifications, Desktop>(services.Get<platform::Clock>());
        };
    }

    // Gives the seconds from now until each notification is due, in the order of the schedule.
    // Rounding takes away the fractions, so whole days can be compared exactly.
    std::vector<int> Delays() {
        std::vector<int> seconds;
        for (const Notification& notification : desktop->Scheduled()) {
            EXPECT_FALSE(notification.text.starts_with("LocalPush_")) << "A key without a text.";
            seconds.push_back(
                std::chrono::round<std::chrono::seconds>(notification.due - App().Clock().UtcNow()).count());
        }
        return seconds;
    }

    Desktop* desktop = nullptr;
};

TEST_F(Reminders, NoneOnTheTitleScreenAndSevenAtFullLives) {
    Drive("expect Start \n focus off");
    EXPECT_THAT(Delays(), IsEmpty());
    Drive("focus on \n lobby \n focus off");
    EXPECT_THAT(Delays(), ElementsAre(Day, 2 * Day, 3 * Day, 4 * Day, 5 * Day, 6 * Day, 7 * Day));
}

TEST_F(Reminders, TwoMoreWithoutLivesAndAllGoneOnReturning) {
    EnterLobby();
    LifeInfo& lives = DataManager::UserInfo().lifeData;
    lives.life_count = 0;
    lives.remainTime = 600;
    // Comes after the life count and the time are set, so that the 600 seconds run from now.
    lives.UpdateLastDate();
    Drive("focus off");
    const std::vector<int> delays = Delays();
    // Seven daily reminders and two for the lives make 9. The size is asserted because the next
    // lines index into the list.
    ASSERT_THAT(delays, SizeIs(9));
    EXPECT_NEAR(delays[0], 600, 1);
    // 7800 is 600 + 7200, two hours after the first life is back.
    EXPECT_NEAR(delays[1], 7800, 1);

    // One second past the first due time, so only the first reminder has come up.
    Drive("skip 601 \n wait 0.1");
    EXPECT_THAT(desktop->shown, ElementsAre(LocalizationText::GetText("LocalPush_Life1")));
    Drive("focus on");
    EXPECT_THAT(desktop->shown, IsEmpty());
    EXPECT_THAT(Delays(), IsEmpty());

    Drive("focus off");
    // Seven daily ones and the one remaining life reminder make 8.
    EXPECT_THAT(Delays(), SizeIs(8)) << "One life is back by now.";
}

}  // namespace
}  // namespace solvanta::test
