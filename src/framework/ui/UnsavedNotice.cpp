/*
 * Compares the current save failure with the one last told, every frame, and on a change swaps the
 * wording and restarts the timed display. While a failure lasts, Update chooses what shows: the
 * words if they are up and have a free place, else the sign if it has one, else neither. An open
 * panel suspends that choice. Banner and sign are switched through the parent of the first entry
 * in each list, so neither list may be empty.
 */
#include "framework/ui/UnsavedNotice.h"

#include <algorithm>

#include "engine/Prelude.h"
#include "engine/ui/KeepClear.h"
#include "framework/ui/BackButtonHandler.h"

namespace solvanta {

using platform::WriteFault;

namespace {

struct Wording {
    const char* object;
    WriteFault fault;
};

// Each place and the panel must hold a child by each of these names, since ShowReason switches
// them all and leaves on only the one that matches.
constexpr Wording Wordings[] = {{"DiskFull", WriteFault::DiskFull},
                                {"NotAllowed", WriteFault::NotAllowed},
                                {"DeviceFault", WriteFault::DeviceFault},
                                {"OtherFault", WriteFault::Other}};

}  // namespace

void UnsavedNotice::Bind(Binder& bind) {
    bind.Field("places", places);
    bind.Field("signs", signs);
    bind.Field("panel", panel);
    bind.Handler("TapSign", &UnsavedNotice::TapSign);
    bind.Handler("HideWords", &UnsavedNotice::HideWords);
}

void UnsavedNotice::Update() {
    const std::optional<platform::FileError> unsaved = Service<platform::Files>().Unsaved();
    const std::optional<WriteFault> fault =
        unsaved ? std::optional(platform::WriteFaultOf(*unsaved)) : std::nullopt;
    // Without this comparison the timer would restart every frame and the words would never step
    // aside.
    if (fault != told) {
        told = fault;
        if (!fault) return Hide();
        ShowReason(*fault);
        ShowWords();
    }
    if (!told || panel->IsActiveSelf()) return;

    // The screen beneath changes at any moment, so the places are checked again every frame.
    Object& banner = *places.front()->Parent();
    Object& sign = *signs.front()->Parent();
    const std::vector<Rect> seen = KeepClear::AreasBeside(Self());
    // Place runs only while the words are up, and the sign looks for a place only when the words
    // found none or have stepped aside.
    const bool wordsShown = wordsUp && Place(places, seen);
    banner.SetActive(wordsShown);
    sign.SetActive(!wordsShown && Place(signs, seen));
}

void UnsavedNotice::Hide() {
    stepping.Stop();
    wordsUp = false;
    places.front()->Parent()->SetActive(false);
    signs.front()->Parent()->SetActive(false);
    HideWords();
}

bool UnsavedNotice::Place(const std::vector<Ref<Object>>& candidates, const std::vector<Rect>& seen) {
    const auto isFree = [&seen](const Object& place) {
        return KeepClear::HidesNone(place.WorldRect(), seen);
    };
    // The place already shown is tried first, so the notice does not jump about: with the second
    // place shown, it stays there even when the first becomes free again.
    Ref<Object> chosen;
    for (const Ref<Object>& place : candidates) {
        if (place->IsActiveSelf() && isFree(*place)) chosen = place;
    }
    for (const Ref<Object>& place : candidates) {
        if (!chosen && isFree(*place)) chosen = place;
    }
    // With nothing chosen, no place matches and all of them are switched off.
    for (const Ref<Object>& place : candidates) place->SetActive(place == chosen);
    return static_cast<bool>(chosen);
}

void UnsavedNotice::ShowReason(WriteFault fault) {
    const auto showIn = [fault](const Object& holder) {
        for (const Wording& wording : Wordings)
            holder.Find(wording.object)->SetActive(wording.fault == fault);
    };
    for (const Ref<Object>& place : places) showIn(*place);
    showIn(*panel);
}

void UnsavedNotice::ShowWords() {
    // An earlier wait must end first, or it would cut the new showing short: words shown again
    // after 3 seconds would vanish at 5 instead of 8.
    stepping.Stop();
    stepping = StartRoutine(StepAside());
}

// The sign brings the words back for a while; where none of their places is free, they open on the panel,
// which the player closes, as a popup that the player asked for.
void UnsavedNotice::TapSign() {
    // This only asks whether a place is free and switches nothing; the next Update does the
    // placing.
    const std::vector<Rect> seen = KeepClear::AreasBeside(Self());
    const bool anyFree = std::ranges::any_of(
        places, [&seen](const Ref<Object>& place) { return KeepClear::HidesNone(place->WorldRect(), seen); });
    if (anyFree) return ShowWords();
    stepping.Stop();
    wordsUp = false;
    places.front()->Parent()->SetActive(false);
    signs.front()->Parent()->SetActive(false);
    panel->SetActive(true);
    // The back button closes the panel through the same method as its own button, and HideWords
    // takes this registration away again.
    BackButtonHandler::Instance()->RegisterEvent({this, &UnsavedNotice::HideWords});
}

void UnsavedNotice::HideWords() {
    panel->SetActive(false);
    if (BackButtonHandler::HasInstance())
        BackButtonHandler::Instance()->RemoveEvent({this, &UnsavedNotice::HideWords});
}

Routine UnsavedNotice::StepAside() {
    wordsUp = true;
    co_await Seconds(WordsSeconds);
    wordsUp = false;
}

SOLVANTA_COMPONENT(UnsavedNotice);

}  // namespace solvanta
