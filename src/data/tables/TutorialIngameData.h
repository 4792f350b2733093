// One step of a level's tutorial.
#pragma once

#include <string>

#include "platform/Record.h"

namespace solvanta {

struct TutorialIngameData {
    int location = 0;
    int gid = 0;
    int order = 0;
    std::string text_key;
    // A number, unlike the four members after it, which hold their positions as text that is
    // neither split nor checked here.
    int text_location = 0;
    std::string coordination;
    std::string touch_position;
    std::string finger_position;
    std::string booster_position;
    // Held as an int, so values other than 0 and 1 fit too.
    int is_action = 0;
    int character_index = 0;
    int item_id = 0;
    double start_delay = 0;
    RECORD_FIELDS(location, gid, order, text_key, text_location, coordination, touch_position,
                  finger_position, booster_position, is_action, character_index, item_id, start_delay)
};

}  // namespace solvanta
