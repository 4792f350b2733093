// The ids of the sounds that the board and level play share.
#pragma once

namespace solvanta::SoundCommon {

// Music and jingles.
inline constexpr char INGAME_BGM[] = "bgm_qxr_ingame";
// Has the same id as INGAME_BGM, as does the treasure track below. PlayBGM with
// ignoreAlreadyPlaying therefore leaves the music running when the level changes from one of these
// constants to another, because the check goes by id.
inline constexpr char INGAME_BGM_2[] = "bgm_qxr_ingame";
inline constexpr char INGAME_BGM_TREASURE[] = "bgm_qxr_ingame";
inline constexpr char INGAME_OUTFOMOVE[] = "bgm_qxr_in_out_of_moves";
inline constexpr char INGAME_CLEAR_POPUP[] = "bgm_qxr_in_popup_clear";
inline constexpr char INGAME_FAIL_POPUP[] = "bgm_qxr_in_popup_fail";
// The prefix is only part of the id. Whether the music or the effect switch applies depends on
// which AudioManager function the caller uses.
inline constexpr char INGAME_START_POPUP[] = "sfx_qxr_in_start_popup";
inline constexpr char LOBBY_BGM[] = "bgm_qxr_lobby";
// The three lobby constants share an id too, but not the level's. Level music that is playing does
// not hold back the lobby track under ignoreAlreadyPlaying.
inline constexpr char LOBBY_BGM_2[] = "bgm_qxr_lobby";
inline constexpr char LOBBY_BGM_TREASURE[] = "bgm_qxr_lobby";

// Blocks and specials.
inline constexpr char INGAME_BLOCK_MATCH[] = "sfx_qxr_in_block_match_pop";
inline constexpr char INGAME_CREATE_SPECIAL[] = "sfx_qxr_in_special_block_creation";
inline constexpr char INGAME_ROCKET_ACTIVE[] = "sfx_qxr_in_rocket_active";
inline constexpr char INGAME_ROCKET_SHOOT[] = "sfx_qxr_in_rocket_shoot";
inline constexpr char INGAME_ROCKET_X_ROCKET_SHOOT[] = "sfx_qxr_in_rocket_double_shoot";
// The id names the rocket first and the constant names TNT first, so a text search for one order
// misses the other.
inline constexpr char INGAME_TNT_X_ROCKET_SHOOT[] = "sfx_qxr_in_rocket_tnt_shoot";
inline constexpr char INGAME_TNT_SHOOT[] = "sfx_qxr_in_tnt_shoot";
inline constexpr char INGAME_TNT_X_TNT_SHOOT[] = "sfx_qxr_in_tnt_tnt_shoot";
// The spelling "lazer" belongs to the id. Changing it here alone would ask AudioController for a
// different sound.
inline constexpr char INGAME_UFO_LINE_LOOP[] = "sfx_qxr_in_ufo_lazer_loop";
inline constexpr char INGAME_UFO_X_UFO_SHOOT[] = "sfx_qxr_in_ufo_ufo_shoot";

// Obstacles and covers.
inline constexpr char INGAME_OBSTACLE_BRINGDOWN[] = "sfx_qxr_in_bringmode_cheeze";
inline constexpr char INGAME_OBSTACLE_CHOCOLATE[] = "sfx_qxr_in_ob_chocolate_box";
inline constexpr char INGAME_OBSTACLE_BUBBLE[] = "sfx_qxr_in_ob_bubble_pop";
inline constexpr char INGAME_OBSTACLE_SALT[] = "sfx_qxr_in_ob_salt_bottle";
inline constexpr char INGAME_OBSTACLE_JAM[] = "sfx_qxr_in_ob_jam_bottle";
inline constexpr char INGAME_OBSTACLE_POPCORN[] = "sfx_qxr_in_ob_popcorn_pop";
inline constexpr char INGAME_OBSTACLE_TOAST[] = "sfx_qxr_in_ob_toast_machine";
// The id speaks of an ice tile, not a cube; search by the constant to find its uses.
inline constexpr char INGAME_OBSTACLE_ICECUBE[] = "sfx_qxr_in_ob_ice_tile";
inline constexpr char INGAME_OBSTACLE_JELLY_ADD[] = "sfx_qxr_in_ob_jelly_tile";
// This id is also the beginning of the next one, so a plain text replacement of it would change
// both.
inline constexpr char INGAME_OBSTACLE_CAN[] = "sfx_qxr_in_ob_can";
inline constexpr char INGAME_OBSTACLE_CAN_SHOWCASE[] = "sfx_qxr_in_ob_can_break";
inline constexpr char INGAME_OBSTACLE_DOME_CLOSE[] = "sfx_qxr_in_ob_dome_plate_close";
inline constexpr char INGAME_OBSTACLE_DOME_COLLECT[] = "sfx_qxr_in_ob_dome_plate_collect";
inline constexpr char INGAME_OBSTACLE_DOME_OPEN[] = "sfx_qxr_in_ob_dome_plate_open";
inline constexpr char INGAME_OBSTACLE_PUMPKIN[] = "sfx_qxr_in_ob_pumpkin";

// Items and goals.
inline constexpr char INGAME_ITEM_PUCH_GUN[] = "sfx_qxr_in_item_punch_gun";
inline constexpr char INGAME_ITEM_DART[] = "sfx_qxr_in_item_dart";
inline constexpr char INGAME_ITEM_SHUFFLE[] = "sfx_qxr_in_item_shuffle";
inline constexpr char INGAME_COLLECT_DONE[] = "sfx_qxr_ui_ob_collect_goal";
inline constexpr char INGAME_COLLECT_GOAL[] = "sfx_qxr_ui_ob_collect_in";

// Buttons and popups.
inline constexpr char BUTTON_CLICK[] = "sfx_qxr_ui_button_click";
// The close button and the closing popup have separate ids. With ignoreAlreadyPlaying, one does
// not hold back the other.
inline constexpr char BUTTON_CLOSE_CLICK[] = "sfx_qxr_ui_button_close";
inline constexpr char POPUP_CLOSE[] = "sfx_qxr_ui_popup_close";
inline constexpr char POPUP_OPEN[] = "sfx_qxr_ui_popup_open";

// The start and the end of a level.
inline constexpr char FINALE_MOVE_COUNT[] = "sfx_qxr_in_moves counter";
// This id has "ingame" where LEVEL_CLEAR below has "in". Ids cannot be put together from one
// common prefix, so each is written out in full.
inline constexpr char START_BOOSTER[] = "sfx_qxr_ingame_item_start_booster";
inline constexpr char LEVEL_CLEAR[] = "sfx_qxr_in_text_level_clear";

// Rewards and events.
inline constexpr char Icon_Move[] = "sfx_qxr_ui level movement";
// Underscores throughout, while the id of Icon_Move contains spaces. Copy the ids exactly, as
// neither form can be derived from the other.
inline constexpr char Icon_Move_Crystal[] = "sfx_qxr_lobby_ui_crystal_level_ball";
inline constexpr char OPEN__QUEST_PRESENT[] = "sfx_qxr_quest_get_reward_gift_box_open";
inline constexpr char GET_COIN_UI[] = "sfx_qxr_ui_get_coin_ui_in";
inline constexpr char GET_LIFE_UI[] = "sfx_qxr_ui_get_life_ui_in";
// The coin and life ids end in "_ui_in" and this one only in "_in", so it does not follow their
// pattern.
inline constexpr char GET_MEDAL_UI[] = "sfx_qxr_ui_get_medal_in";
inline constexpr char LEAGUE_PROMOTION[] = "sfx_qxr_lobby_league_promotion";
inline constexpr char LEAGUE_DEMOTION[] = "sfx_qxr_lobby_league_demotion";
inline constexpr char LEAGUE_STAY[] = "sfx_qxr_lobby_league_stay";
// The four trophy ids differ only in the material, and the caller has to choose among the
// constants.
inline constexpr char GOLD_TROPHY_CLEAR[] = "sfx_qxr_in_clear_popup_gold_trophy";
inline constexpr char SILVER_TROPHY_CLEAR[] = "sfx_qxr_in_clear_popup_silver_trophy";
inline constexpr char BRONZE_TROPHY_CLEAR[] = "sfx_qxr_in_clear_popup_bronze_trophy";
inline constexpr char CRYSTAL_TROPHY_CLEAR[] = "sfx_qxr_in_clear_popup_crystal_trophy";
inline constexpr char INGAME_CRYSTAL_MODE_START[] = "sfx_qxr_ingame_crystal_mode_start";
// The three ONE_CLEAR ids speak of booster and party popups instead, so searching the sounds for
// the constant's name finds nothing.
inline constexpr char ONE_CLEAR_HAT_ON[] = "sfx_qxr_booster_popup_start";
inline constexpr char ONE_CLEAR_HAT_OFF[] = "sfx_qxr_booster_popup_fail";
inline constexpr char ONE_CLEAR_STEP_UP[] = "sfx_qxr_party_popup_booster_up";
inline constexpr char GACHA_MACHINE[] = "sfx_qxr_gacha_machine";
inline constexpr char GACHA_BALL_OPEN[] = "sfx_qxr_gacha_ball_open";
// Has its own id, apart from LEVEL_CLEAR, so an ignoreAlreadyPlaying check on one takes no notice
// of the other.
inline constexpr char LEVEL_SUPER_CLEAR[] = "sfx_qxr_in_text_super_clear";

// The shuffle notice is silent.
inline constexpr char SHUFFLE_TIME[] = "";

}  // namespace solvanta::SoundCommon
