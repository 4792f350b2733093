/*
 * Gives message types their text names and builds the base address of the game server from a
 * stored setting.
 */
#include "data/network/NetworkDefines.h"

#include "engine/Engine.h"
#include "platform/Settings.h"

namespace solvanta {

const char* ToString(Enum_NetMessageType type) {
    using enum Enum_NetMessageType;
    // There is no default case, so compilers that warn about unhandled enumerators can point at a
    // new message type that has no name yet.
    switch (type) {
        case ping: return "ping";
        case check_version: return "check_version";
        case auth_device: return "auth_device";
        case login: return "login";
        case check_level_version: return "check_level_version";
        case send_data: return "send_data";
        case test_message: return "test_message";
        case game_play_start: return "game_play_start";
        case game_play_end: return "game_play_end";
        case game_play_end_extra_coins: return "game_play_end_extra_coins";
        case tutorial_state_update: return "tutorial_state_update";
        case episode_progress_info: return "episode_progress_info";
        case switch_episode: return "switch_episode";
        case select_episode_slot: return "select_episode_slot";
        case episode_clear: return "episode_clear";
        case episode_startend: return "episode_startend";
        case ingame_item_purchase: return "ingame_item_purchase";
        case ingame_item_use: return "ingame_item_use";
        case ad_reward: return "ad_reward";
        case purchase_jewel: return "purchase_jewel";
        case purchase_package: return "purchase_package";
        case use_jewel: return "use_jewel";
        case level_load: return "level_load";
        case load_new_levels: return "load_new_levels";
        case load_piggy_bank: return "load_piggy_bank";
        case ad_view: return "ad_view";
        case episode_special_progress_info: return "episode_special_progress_info";
        case load_stm_info: return "load_stm_info";
        case get_stm_reward: return "get_stm_reward";
        case sale_free: return "sale_free";
    }
    // Reached by a number cast to the enum that matches no enumerator, such as 200; without this
    // line the function would end without a value.
    return "unknown";
}

std::string TWGFramework::Network::NetworkDefines::NET_SERVER_ADDR() {
    // The setting is read on each call and not kept, so a caller that stores the result keeps the
    // old host after a change.
    const std::string host = Service<platform::Settings>().Get("server_url");
    // Avoids a doubled slash: "host" and "host/" both give "host/api". One trailing slash is
    // allowed for, so "host//" gives "host//api".
    return host + (host.ends_with('/') ? "api" : "/api");
}

}  // namespace solvanta
