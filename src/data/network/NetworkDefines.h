// The fixed values of the game server's protocol.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace solvanta {

// Several requests send a neighbour's value; the server goes by their paths.
enum class Enum_NetMessageType {
    ping = 99,
    check_version = 100,
    auth_device = 101,
    login = 102,
    check_level_version = 103,
    send_data = 104,
    test_message = 105,
    game_play_start = 106,
    game_play_end = 107,
    game_play_end_extra_coins = 108,
    tutorial_state_update = 109,
    episode_progress_info = 300,
    switch_episode = 301,
    select_episode_slot = 302,
    episode_clear = 303,
    episode_startend = 304,
    ingame_item_purchase = 305,
    ingame_item_use = 306,
    ad_reward = 307,
    purchase_jewel = 500,
    purchase_package = 501,
    use_jewel = 502,
    level_load = 503,
    load_new_levels = 504,
    load_piggy_bank = 505,
    ad_view = 506,
    episode_special_progress_info = 507,
    load_stm_info = 508,
    get_stm_reward = 509,
    sale_free = 510,
};

const char* ToString(Enum_NetMessageType type);

namespace TWGFramework::Network {

enum class Enum_NetErrorCode {
    Ok = 0,
    IndexError = 1,
    NotEnoughCoin = 2,
    UnauthorizedError = 401,
    // The server lost the account that the request names, with no copy left. The request stays for later,
    // as it does for any trouble that is the server's, so that the device keeps what it holds.
    AccountLost = 410,
    QuennetError = 442,
    FatalError = 444,
    JsonParseFailed = 99999,  // The client's own, for a reply that it cannot read.
};

namespace NetworkDefines {

// The setting "server_url", followed by "/api".
std::string NET_SERVER_ADDR();

constexpr int NET_StartIndex = 15234;
constexpr int NET_DefaultRetryCount = 0;
constexpr int NET_CONTINUS_FAIL_COUNT_MAX = 3;
constexpr int NET_DEFAULT_TIMEOUT = 5;  // Seconds, connecting included.

// The largest reply, a window of 300 levels, is about 240 KB, and would be 330 KB were every level as long as
// the longest. A longer one is refused before it is read, like any reply that cannot be read.
constexpr size_t NET_MAX_REPLY_BYTES = 2 << 20;
constexpr const char* NET_MUST_SEND_MESSAGES_FILE = "MustSendMessages.dat";
constexpr const char* NET_MUST_SEND_MESSAGES_TYPE_LIST_FILE = "MustSendMessagesType.dat";

// The whole game played offline leaves 160 KB of requests waiting, and 7 KB of their names. Longer files are
// set aside unread, like damaged ones.
constexpr uintmax_t NET_MAX_MUST_SEND_MESSAGES_BYTES = 4 << 20;
constexpr uintmax_t NET_MAX_MUST_SEND_MESSAGES_TYPE_LIST_BYTES = 256 << 10;

}  // namespace NetworkDefines
}  // namespace TWGFramework::Network
}  // namespace solvanta
