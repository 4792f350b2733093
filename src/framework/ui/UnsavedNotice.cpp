#include "framework/ui/UnsavedNotice.h"

#include "engine/Prelude.h"

namespace solvanta {

using platform::WriteFault;

void UnsavedNotice::Bind(Binder& bind) {
    bind.Field("banner", banner);
    bind.Field("sign", sign);
    bind.Field("diskFull", diskFull);
    bind.Field("notAllowed", notAllowed);
    bind.Field("deviceFault", deviceFault);
    bind.Field("otherFault", otherFault);
    bind.Handler("ShowWords", &UnsavedNotice::ShowWords);
}

void UnsavedNotice::Update() {
    const std::optional<platform::FileError> unsaved = Service<platform::Files>().Unsaved();
    const std::optional<WriteFault> fault =
        unsaved ? std::optional(platform::WriteFaultOf(*unsaved)) : std::nullopt;
    if (fault == told) return;
    told = fault;
    if (!fault) {
        stepping.Stop();
        banner->SetActive(false);
        sign->SetActive(false);
        return;
    }
    ShowReason(*fault);
    ShowWords();
}

void UnsavedNotice::ShowReason(WriteFault fault) {
    diskFull->SetActive(fault == WriteFault::DiskFull);
    notAllowed->SetActive(fault == WriteFault::NotAllowed);
    deviceFault->SetActive(fault == WriteFault::DeviceFault);
    otherFault->SetActive(fault == WriteFault::Other);
}

void UnsavedNotice::ShowWords() {
    stepping.Stop();
    stepping = StartRoutine(StepAside());
}

// The words lie over the bottom of the screen, where a board or a popup keeps what it asks for: they may only
// stay long enough to be read.
Routine UnsavedNotice::StepAside() {
    sign->SetActive(false);
    banner->SetActive(true);
    co_await Seconds(WordsSeconds);
    banner->SetActive(false);
    sign->SetActive(true);
}

SOLVANTA_COMPONENT(UnsavedNotice);

}  // namespace solvanta
