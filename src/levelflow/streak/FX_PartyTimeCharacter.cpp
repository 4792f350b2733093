/*
 * Swaps the regular character for an animated one that rises into view and plays the win or loss
 * of a streak step. Both entry points reset the scene through init, read the step from WinStreak
 * and start Announce if it is above 0.
 */
#include "levelflow/streak/FX_PartyTimeCharacter.h"

#include "engine/Prelude.h"
#include "levelflow/streak/WinStreak.h"

namespace solvanta {
namespace {

constexpr float RiseSeconds = 0.4f;

}  // namespace

void FX_PartyTimeCharacter::Bind(Binder& bind) {
    bind.Field("fx_character", fx_character);
    bind.Field("OldCharacter", OldCharacter);
    bind.Field("hiddenPosition", hiddenPosition);
    bind.Field("shownY", shownY);
}

void FX_PartyTimeCharacter::init() {
    OldCharacter->SetActive(true);
    fx_character->Self().SetActive(false);
    // Back to the hidden spot, so a repeated show rises from there again.
    fx_character->Self().position = hiddenPosition;
}

bool FX_PartyTimeCharacter::PlayOnHasBooster() {
    init();
    const int step = WinStreak::Step();
    if (step <= 0) return false;
    StartRoutine(Announce("PartyTime_ItemA" + std::to_string(step), "kd_sfx_party_time_get_item"));
    return true;
}

void FX_PartyTimeCharacter::PlayOnLossBooster() {
    init();
    // Taking the step also clears it, so a loss is announced once.
    const int step = WinStreak::TakeLostStep();
    if (step > 0)
        StartRoutine(Announce("PartyTime_ItemB" + std::to_string(step), "kd_sfx_party_time_get_lose"));
}

// The strings are taken by value because the routine outlives the caller's temporaries. For a win
// at step 3 it sets "PartyTime_ItemA3_Start", and after the rise "PartyTime_ItemA3".
Routine FX_PartyTimeCharacter::Announce(std::string trigger, std::string sound) {
    OldCharacter->SetActive(false);
    fx_character->Self().SetActive(true);
    fx_character->SetFlag(trigger + "_Start");
    tween::MoveY(fx_character->Self(), shownY, RiseSeconds).SetEase(Ease::OutCirc);
    co_await Seconds(RiseSeconds);

    AudioController::Play(sound);
    co_await NextFrame();
    fx_character->SetFlag(trigger);
}

SOLVANTA_COMPONENT(FX_PartyTimeCharacter);

}  // namespace solvanta
