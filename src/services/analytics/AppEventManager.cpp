// WAITING: only what the server messages call.
#include "services/analytics/AppEventManager.h"

#include "engine/core/RunState.h"

namespace solvanta::AppEventManager {

bool& MobileAnalyticsInitialized() {
    struct Flag {
        bool isSet = false;
    };
    return RunState<Flag>().isSet;
}

void AppEvent_LEVEL_STARTED(int, int) {}
void AppEvent_INITIAL_LAUNCH_FUNNEL(std::string_view) {}
void AppEvent_INITIAL_LAUNCH_FUNNEL_OBJ(std::string_view) {}
void AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType) {}
void AppEvent_OBJ_INSTALLED(int, int) {}
void AppEvent_OBJECT_CHANGE(int, bool, int) {}
void AppEvent_EpisodeShare(int) {}
void AppEvent_Start_Item_Used(int, std::string_view, int, int) {}
void AppEvent_Ingame_Item_Used(std::string_view, int, int) {}

}  // namespace solvanta::AppEventManager
