// Requests that the protocol knows and the game never sends.
#pragma once

#include "data/levels/LevelInfo.h"
#include "data/network/NetMessage.h"

namespace solvanta::TWGFramework::Network {

// newLevelData stands beside the result fields, so the record builds on Net_ResultBase and has no
// data value to test.
struct Net_CheckLevelVersion_Result : Net_ResultBase {
    LevelInfo newLevelData;
    RECORD_FIELDS_AFTER(Net_ResultBase, newLevelData)
};

struct Net_CheckLevelVersion {
    static constexpr NetRoute Route{"Net_CheckLevelVersion", "/level/version",
                                    Enum_NetMessageType::check_level_version};
    using Reply = Net_CheckLevelVersion_Result;

    int gid = 0;
    // A string here, while the game_level_version of Net_LoadNewLevels is an integer.
    std::string level_version;
    RECORD_FIELDS(gid, level_version)
};

struct Net_TestMessage_Result : Net_ResultBase {
    std::string test_result_value;
    RECORD_FIELDS_AFTER(Net_ResultBase, test_result_value)
};

struct Net_TestMessage {
    static constexpr NetRoute Route{"Net_TestMessage", "/test/test", Enum_NetMessageType::test_message};
    using Reply = Net_TestMessage_Result;

    std::string test_value;
    RECORD_FIELDS(test_value)
};

// Goes to the same path as Net_TestMessage but under its own name and message type. Its field is
// called value instead of test_value, and its reply has no text to bring back.
struct Net_SendData {
    static constexpr NetRoute Route{"Net_SendData", "/test/test", Enum_NetMessageType::send_data};
    using Reply = Net_ResultBase;

    std::string value;
    RECORD_FIELDS(value)
};

}  // namespace solvanta::TWGFramework::Network
