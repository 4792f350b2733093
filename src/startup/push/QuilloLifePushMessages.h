// This game's reminders. The data hub schedules them afresh whenever it saves.
#pragma once

#include "framework/core/Singleton.h"

namespace solvanta {

// WAITING: only what the data hub calls.
class QuilloLifePushMessages : public Singleton<QuilloLifePushMessages> {
public:
    void InitLocalPushNotification() {}
    void SetAllNotifications() {}

private:
    void OnAppQuit() override {}
};

}  // namespace solvanta
